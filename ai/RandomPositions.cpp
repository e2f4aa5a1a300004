#include "ai/RandomPositions.h"

#include <random>

#include "core/CardSets.h"
#include "core/PlayRules.h"
#include "core/Seats.h"

namespace quor {

namespace {

// Uniform enough for picking test positions, and the same everywhere (the
// standard distributions are not).
int Below(std::mt19937_64& rng, int n) {
    return static_cast<int>(rng() % static_cast<std::uint64_t>(n));
}

// The slot of a random legal card of the place due.
int RandomLegalSlot(const TGameState& g, std::mt19937_64& rng) {
    const int place = PlaceOfTrickPosition(g.TrickLeader, g.TrickPos);
    int choices[13];
    int n = 0;
    for (int slot = 1; slot <= 13; ++slot)
        if (!g.Hands[place][slot].IsNone() && (g.TrickPos == 1 || !IsWrongCard(g, place, slot)))
            choices[n++] = slot;
    return choices[Below(rng, n)];
}

} // namespace

SearchPosition RandomSearchPosition(std::uint64_t seed, int trickNo, int position) {
    std::mt19937_64 rng(seed);
    int deck[52];
    for (int k = 0; k < 52; ++k) deck[k] = k + 1;
    for (int k = 51; k > 0; --k) std::swap(deck[k], deck[Below(rng, k + 1)]);

    const int contract = 1 + Below(rng, 35);
    const int declarer = 1 + Below(rng, 4);
    TGameState g;
    g.Trump = TrumpOfContract(contract);
    for (int place = 1; place <= 4; ++place) {
        for (int slot = 1; slot <= 13; ++slot) {
            const CardCode c = CardOfDeckNumber(deck[(place - 1) * 13 + slot - 1]);
            g.Hands[place][slot] = c;
            g.HandRanks[place][slot] = static_cast<Byte>(RankValue(c));
            g.HandTags[place][slot] = 0;
        }
        SortHand(g, place);
    }
    g.TrickLeader = static_cast<Byte>(NextSeat(declarer));
    g.TrickPos = 1;
    // Whole tricks, then the cards of the trick in progress.
    for (int card = 1; card < 4 * (trickNo - 1) + position; ++card)
        PlaySlotAndGather(g, RandomLegalSlot(g, rng));

    const int p = PlaceOfTrickPosition(g.TrickLeader, position);
    const int ownTeam = TeamOf(p);
    const int declaringTeam = TeamOf(declarer);
    SearchPosition s;
    for (int i = 1; i <= 4; ++i) {
        const int place = PlaceAfter(p, i - 1);
        s.hands[i].codes = g.Hands[place];
        s.hands[i].ranks = g.HandRanks[place];
    }
    s.trick = g.TrickCards;
    s.trickRanks = g.TrickRanks;
    s.position = position;
    s.ownPile = g.TakenTricks[ownTeam];
    s.otherPile = g.TakenTricks[3 - ownTeam];
    s.oddTricks = g.TricksWon[declaringTeam];
    s.evenTricks = g.TricksWon[3 - declaringTeam];
    s.side = ownTeam == declaringTeam ? 1 : 2;
    s.trump = g.Trump;
    s.contract = contract;
    s.trickNo = trickNo;
    return s;
}

std::vector<BenchPosition> SearchBenchPositions() {
    // Early tricks cost the literal search the most; the later ones show the
    // table and the play to the end of the deal.
    struct Group {
        int trickNo;
        int position;
        int count;
    };
    static constexpr Group kGroups[] = {
        {1, 1, 2}, {1, 3, 2}, {4, 2, 2},  {7, 1, 2},  {7, 4, 2},  {8, 1, 2},  {8, 3, 2},
        {9, 1, 3}, {9, 2, 3}, {10, 2, 3}, {10, 4, 3}, {11, 1, 4}, {12, 3, 4},
    };
    std::vector<BenchPosition> positions;
    std::uint64_t seed = 20240601;
    for (const Group& g : kGroups)
        for (int i = 0; i < g.count; ++i)
            positions.push_back({g.trickNo, g.position, RandomSearchPosition(seed++, g.trickNo, g.position)});
    return positions;
}

} // namespace quor
