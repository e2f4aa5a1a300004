// The deal score from two 52-entry piles, as the literal search and the
// tricks window value a position, against the parts the fast search keeps.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "ai/CompactHands.h"
#include "ai/IncrementalScore.h"
#include "core/CardSets.h"
#include "core/DealScore.h"
#include "core/Seats.h"

namespace quor {
namespace {

// One scoring problem shared by both benchmarks: a contract in 1..35, two piles that together hold
// all 52 cards, and each pile's tricks, which always sum to 13.
struct ScoreCase {
    int contract;
    CardList pile1;
    CardList pile2;
    int tricks1;
    int tricks2;
};

// Whole deals split at random between the two piles, with the tricks to match.
std::vector<ScoreCase> Cases() {
    // A fixed seed, so every run and both benchmarks score the same 256 cases.
    std::mt19937_64 rng(11);
    std::vector<ScoreCase> cases;
    for (int i = 0; i < 256; ++i) {
        ScoreCase c;
        c.contract = 1 + static_cast<int>(rng() % 35);
        ClearCardList(c.pile1);
        ClearCardList(c.pile2);
        c.tricks1 = static_cast<int>(rng() % 14);
        c.tricks2 = 13 - c.tricks1;
        // Pile 1 holds four cards per trick it took, and left1 counts its places still open.
        int left1 = 4 * c.tricks1;
        for (int k = 1; k <= 52; ++k) {
            // Card k joins pile 1 with chance left1 / (53 - k), the open places over the cards
            // still to place, so pile 1 ends with exactly 4 * tricks1 cards: with tricks1 = 13 the
            // draw is always below left1, and with 0 it never is.
            const bool first = static_cast<int>(rng() % static_cast<std::uint64_t>(53 - k)) < left1;
            AppendToList(first ? c.pile1 : c.pile2, CardOfDeckNumber(k));
            left1 -= first ? 1 : 0;
        }
        cases.push_back(c);
    }
    return cases;
}

void BM_DealScore(benchmark::State& state) {
    const std::vector<ScoreCase> cases = Cases();
    std::size_t i = 0;
    for (auto _ : state) {
        // The index wraps modulo the case count, so successive iterations cycle through all 256
        // cases.
        const ScoreCase& c = cases[i++ % cases.size()];
        benchmark::DoNotOptimize(DealScore(c.pile1, c.pile2, 1, c.contract, c.tricks1, c.tricks2).result);
    }
}
BENCHMARK(BM_DealScore);

void BM_IncrementalScore(benchmark::State& state) {
    struct Parts {
        ScoreRules rules;
        PileParts pile1;
        PileParts pile2;
        int tricks1;
        int tricks2;
    };
    std::vector<Parts> parts;
    for (const ScoreCase& c : Cases()) {
        const char trump = TrumpOfContract(c.contract);
        // The piles become PileParts before timing starts, with empty codes skipped, so the loop
        // times only OddValue on prebuilt parts.
        Parts p{ScoreRules(c.contract, trump == kNoTrump), {}, {}, c.tricks1, c.tricks2};
        for (const CardCode& card : c.pile1)
            if (!card.IsNone())
                p.pile1.AddCards(CardBit(SuitIndexOf(card.suit, trump), RankValue(card)), p.rules);
        for (const CardCode& card : c.pile2)
            if (!card.IsNone())
                p.pile2.AddCards(CardBit(SuitIndexOf(card.suit, trump), RankValue(card)), p.rules);
        parts.push_back(p);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const Parts& p = parts[i++ % parts.size()];
        benchmark::DoNotOptimize(OddValue(p.rules, p.pile1, p.pile2, p.tricks1, p.tricks2));
    }
}
BENCHMARK(BM_IncrementalScore);

} // namespace
} // namespace quor
