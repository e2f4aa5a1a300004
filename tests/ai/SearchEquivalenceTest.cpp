// The fast search against the literal one on positions from random deals:
// the same row and the same number of nodes, at every trick and every
// position in the trick; and its parts against the plain computations.

#include <gtest/gtest.h>

#include <random>

#include "ai/CompactHands.h"
#include "ai/FastSearch.h"
#include "ai/IncrementalScore.h"
#include "ai/LiteralSearch.h"
#include "ai/QuickEstimate.h"
#include "ai/RandomPositions.h"
#include "core/CardSets.h"
#include "core/DealScore.h"
#include "core/Seats.h"

namespace quor {
namespace {

// Early tricks cost the literal search the most. The debug build with the
// sanitizers runs three tenths of the positions.
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
constexpr int kScale = 10;
#else
constexpr int kScale = 3;
#endif

int PositionsPerPlace(int trickNo) {
    if (trickNo <= 7) return 4 * kScale;
    if (trickNo == 8) return 2 * kScale;
    if (trickNo <= 10) return 4 * kScale;
    return 15 * kScale;
}

class SearchEquivalence : public ::testing::TestWithParam<int> {};

TEST_P(SearchEquivalence, FastSearchGivesTheLiteralRowAndNodeCount) {
    const int trickNo = GetParam();
    FastSearch fast;
    int compared = 0;
    for (int position = 1; position <= 4; ++position)
        for (int i = 0; i < PositionsPerPlace(trickNo); ++i) {
            const std::uint64_t seed = 100000ull * trickNo + 1000ull * position + i;
            SearchPosition pos = RandomSearchPosition(seed, trickNo, position);
            // Side codes 3 and 4 stand for the same sides as 1 and 2.
            if (i % 5 == 4) pos.side += 2;
            const SearchResult literal = LiteralSearchRoot(pos);
            const SearchResult fastResult = fast.Root(pos);
            ASSERT_EQ(fastResult.row, literal.row)
                << "trick " << trickNo << " position " << position << " seed " << seed;
            ASSERT_EQ(fastResult.nodes, literal.nodes) << "trick " << trickNo << " position " << position;
            ++compared;
        }
    EXPECT_EQ(compared, 4 * PositionsPerPlace(trickNo));
}

INSTANTIATE_TEST_SUITE_P(EveryTrick, SearchEquivalence, ::testing::Range(1, 14),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Trick" + std::to_string(info.param);
                         });

TEST(SearchParts, QuickEstimateAgreesOnRandomTrickStarts) {
    FastSearch fast;
    for (int trickNo = 2; trickNo <= 13; ++trickNo)
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            SearchPosition pos = RandomSearchPosition(seed * 31 + trickNo, trickNo, 1);
            pos.side = 1 + static_cast<int>(seed % 4);
            ASSERT_EQ(fast.QuickEstimate(pos), QuickEstimate(LiteralRootPosition(pos)))
                << "trick " << trickNo << " seed " << seed;
        }
}

// The lowest and the highest card of every suit at once, against the suits
// one by one, on random card sets with empty and full suits among them.
TEST(SearchParts, LowestAndHighestOfEachSuit) {
    std::mt19937_64 rng(11);
    for (int round = 0; round < 2000; ++round) {
        CardSet cards = 0;
        for (int s = 0; s < 4; ++s) {
            const int kind = static_cast<int>(rng() % 4); // empty, full, one card, random
            const SuitMask m = kind == 0   ? SuitMask{0}
                               : kind == 1 ? SuitMask{0x3FFE}
                               : kind == 2 ? RankBit(1 + static_cast<int>(rng() % 13))
                                           : static_cast<SuitMask>(rng() & 0x3FFE);
            cards |= InSuit(m, s);
        }
        CardSet lowest = 0;
        CardSet highest = 0;
        for (int s = 0; s < 4; ++s) {
            lowest |= InSuit(LowestBit(SuitOf(cards, s)), s);
            highest |= InSuit(HighestBit(SuitOf(cards, s)), s);
        }
        ASSERT_EQ(LowestOfEachSuit(cards), lowest) << std::hex << cards;
        ASSERT_EQ(HighestOfEachSuit(cards), highest) << std::hex << cards;
    }
}

// Random piles, every contract, every split of the tricks: the value read off
// the piles' card sets is DealScore's result with the declaring pile first.
TEST(SearchParts, IncrementalScoreIsTheDealScore) {
    std::mt19937_64 rng(7);
    int withCrowns = 0;
    int withManyAces = 0;
    for (int round = 0; round < 3000; ++round) {
        const int contract = 1 + static_cast<int>(rng() % 35);
        const char trump = TrumpOfContract(contract);
        const ScoreRules rules(contract, trump == kNoTrump);
        CardList declaring;
        CardList defending;
        ClearCardList(declaring);
        ClearCardList(defending);
        PileParts declaringParts;
        PileParts defendingParts;
        // High cards go to a pile more often than low ones, so that crowns
        // and three or four aces in one pile come up.
        for (int k = 52; k >= 1; --k) {
            const CardCode c = CardOfDeckNumber(k);
            const int draw = static_cast<int>(rng() % (k > 36 ? 5 : 3));
            const int pile = k > 36 ? (draw < 2 ? 0 : draw < 4 ? 1 : 2) : draw;
            if (pile == 2) continue;
            const CardSet bit = CardBit(SuitIndexOf(c.suit, trump), RankValue(c));
            AppendToList(pile == 0 ? declaring : defending, c);
            (pile == 0 ? declaringParts : defendingParts).AddCards(bit, rules);
        }
        withCrowns += (declaringParts.Crowns(rules) > 0 || defendingParts.Crowns(rules) > 0) ? 1 : 0;
        withManyAces += (declaringParts.Aces() >= 3 || defendingParts.Aces() >= 3) ? 1 : 0;
        int declaringTricks = static_cast<int>(rng() % 14);
        int defendingTricks = static_cast<int>(rng() % (14 - declaringTricks));
        // Now and then counts past the score's tables, as only a malformed
        // position could bring: worked out instead of looked up.
        if (round % 50 == 49) (round % 100 == 99 ? declaringTricks : defendingTricks) += 14;
        ASSERT_EQ(OddValue(rules, declaringParts, defendingParts, declaringTricks, defendingTricks),
                  DealScore(declaring, defending, 1, contract, declaringTricks, defendingTricks).result)
            << "round " << round;
        ASSERT_EQ(-OddValue(rules, declaringParts, defendingParts, declaringTricks, defendingTricks),
                  DealScore(defending, declaring, 2, contract, defendingTricks, declaringTricks).result);
    }
    EXPECT_GT(withCrowns, 300);
    EXPECT_GT(withManyAces, 300);
}

// Every length of the run from the ace in every suit, in a trump and the
// no-trump contract, with the next rank down in the other pile: the crown
// table against DealScore.
TEST(SearchParts, IncrementalScoreCountsEveryCrownLength) {
    for (const int contract : {3, 4, 10}) {
        const char trump = TrumpOfContract(contract);
        const ScoreRules rules(contract, trump == kNoTrump);
        for (const char suit : SuitOrder(trump))
            for (int run = 0; run <= 13; ++run) {
                CardList declaring;
                CardList defending;
                ClearCardList(declaring);
                ClearCardList(defending);
                PileParts declaringParts;
                PileParts defendingParts;
                for (int rank = 13; rank >= 1; --rank) {
                    const bool inRun = rank > 13 - run;
                    if (!inRun && rank != 13 - run) continue;
                    const CardCode c{RankCharOfValue(rank), suit};
                    AppendToList(inRun ? declaring : defending, c);
                    (inRun ? declaringParts : defendingParts)
                        .AddCards(CardBit(SuitIndexOf(suit, trump), rank), rules);
                }
                ASSERT_EQ(OddValue(rules, declaringParts, defendingParts, 7, 6),
                          DealScore(declaring, defending, 1, contract, 7, 6).result)
                    << "contract " << contract << " suit " << suit << " run " << run;
            }
    }
}

} // namespace
} // namespace quor
