/*
 * Scores a deal from the two sides' taken cards, kept as one 16-bit rank mask per suit.
 * DealScoreOfRanks gives each side trick points, the defenders a penalty when the contract fails,
 * slam bonuses, honours (trump honours, or aces at no trump) and crowns, then the difference;
 * DealScore first folds card lists into masks with RanksOfPile.
 */
#include "core/DealScore.h"

#include <algorithm>
#include <bit>

#include "core/CardSets.h"
#include "core/Seats.h"

namespace quor {

namespace {

constexpr int kNoTrumpIndex = 4;

// Strain index 0..3 of a suit character, -1 for anything else.
int SuitIndex(char suit) {
    for (int i = 0; i < 4; ++i)
        if (kStrainChars[i] == suit) return i;
    return -1;
}

constexpr std::uint16_t RankBit(int rank) {
    return static_cast<std::uint16_t>(1u << rank);
}
constexpr std::uint16_t kTrumpHonours =
    RankBit(9) | RankBit(10) | RankBit(11) | RankBit(12) | RankBit(13); // ten, jack, queen, king, ace

// Length of the run of top cards from the ace down; a crown needs 3 or more.
int CrownLength(std::uint16_t ranks) {
    int n = 0;
    // Counts down from the ace while bits stay set. Example: ace, king, queen, jack give 4; ace,
    // king give 2, which is no crown and returns 0.
    for (int r = 13; r >= 1 && (ranks & RankBit(r)); --r) ++n;
    return n >= 3 ? n : 0;
}

struct PileCounts {
    int aces = 0;
    int trumpHonours = 0;
};

PileCounts CountsOf(const PileRanks& pile, int trumpIndex) {
    PileCounts counts;
    for (int s = 0; s < 4; ++s) counts.aces += (pile.bySuit[s] & RankBit(13)) ? 1 : 0;
    if (trumpIndex != kNoTrumpIndex)
        counts.trumpHonours = std::popcount(static_cast<unsigned>(pile.bySuit[trumpIndex] & kTrumpHonours));
    return counts;
}

int Koronki(const PileRanks& pile, int aces, int trumpIndex) {
    const bool noTrump = trumpIndex == kNoTrumpIndex;
    int points = 0;
    for (int s = 0; s < 4; ++s) {
        const int n = CrownLength(pile.bySuit[s]);
        if (n == 0) continue;
        const int k = (noTrump || s == trumpIndex) ? 2 : 1;
        // Each card beyond two adds 500, doubled in trumps or at no trump. Example: ace-king-queen
        // of a plain suit scores 500; ace to jack of trumps scores 2 * 500 * 2 = 2000.
        points += k * 500 * (n - 2);
    }
    if (aces == 3) points += noTrump ? 1000 : 500;
    if (aces == 4) points += noTrump ? 2000 : 1000;
    return points;
}

} // namespace

void PileRanks::Add(CardCode c) {
    const int s = SuitIndex(c.suit);
    const int r = RankValue(c);
    // Empty "##" entries have no suit index and rank 0, so they set no bit.
    if (s >= 0 && r >= 1) bySuit[s] |= RankBit(r);
}

PileRanks RanksOfPile(const CardList& pile) {
    PileRanks ranks;
    for (const CardCode& c : pile) ranks.Add(c);
    return ranks;
}

void SortPile(CardList& pile, char trump) {
    const std::array<char, 4> order = SuitOrder(trump);
    auto key = [&order](CardCode c) {
        const auto it = std::find(order.begin(), order.end(), c.suit);
        if (c.IsNone() || it == order.end()) return 1000; // empty entries last
        // 16 exceeds the top rank 13, so each suit's keys stay below the next suit's; empty
        // entries key 1000 and the stable sort keeps them last.
        return static_cast<int>(it - order.begin()) * 16 + RankValue(c);
    };
    std::stable_sort(pile.begin(), pile.end(), [&key](CardCode a, CardCode b) { return key(a) < key(b); });
}

DealScoreResult DealScoreOfRanks(const PileRanks& pile1, const PileRanks& pile2, int declaringPile,
                                 int contract, int tricks1, int tricks2) {
    const int level = BidLevel(contract);
    const int trickValue = 10 * level;  // t
    const int honourUnit = 250 * level; // u
    const int needed = 6 + level;       // m
    // A code divisible by 5 is no trump, else its remainder less 1 is the strain index: contract 7
    // gives index 1.
    const int trumpIndex = contract % 5 == 0 ? kNoTrumpIndex : contract % 5 - 1;

    DealScoreResult r;
    ScoreItems& declaring = declaringPile == 1 ? r.side1 : r.side2;
    ScoreItems& defending = declaringPile == 1 ? r.side2 : r.side1;
    const int declaringTricks = declaringPile == 1 ? tricks1 : tricks2;

    r.side1.Tricks = tricks1 * trickValue;
    r.side2.Tricks = tricks2 * trickValue;

    // Example: level 2 needs 8 tricks at 20 each; taking 6 gives the defenders 2 * 20 * 100 =
    // 4000.
    if (declaringTricks < needed) defending.Penalty = (needed - declaringTricks) * trickValue * 100;

    if (level == 6 && declaringTricks >= 12) declaring.Slams += 5000;
    if (level == 7 && declaringTricks == 13) declaring.Slams += 10000;
    // These two bonuses come on top of any slam-contract bonus: a level 6 contract made with 13
    // tricks earns 5000 + 2000.
    if (declaringTricks == 12) declaring.Slams += 1000;
    if (declaringTricks == 13) declaring.Slams += 2000;
    if (level == 6 && declaringTricks < 12) defending.Slams += 5000;
    if (level == 7 && declaringTricks < 13) defending.Slams += 10000;

    const PileCounts c1 = CountsOf(pile1, trumpIndex);
    const PileCounts c2 = CountsOf(pile2, trumpIndex);
    // With a trump suit only the side holding more trump honours scores, count * 10 * t; equal
    // counts score nothing.
    if (trumpIndex != kNoTrumpIndex) {
        if (c1.trumpHonours > c2.trumpHonours) r.side1.Oners = c1.trumpHonours * trickValue * 10;
        if (c2.trumpHonours > c1.trumpHonours) r.side2.Oners = c2.trumpHonours * trickValue * 10;
    } else if (c1.aces != c2.aces) {
        if (c1.aces > c2.aces)
            r.side1.Oners = c1.aces * honourUnit;
        else
            r.side2.Oners = c2.aces * honourUnit;
    } else {
        // Equal aces: the side that took seven tricks or more scores its own.
        if (tricks1 >= 7) r.side1.Oners = c1.aces * honourUnit;
        if (tricks2 >= 7) r.side2.Oners = c2.aces * honourUnit;
    }

    // Crowns and the ace bonus count for both sides, whatever the strain.
    r.side1.Koronki = Koronki(pile1, c1.aces, trumpIndex);
    r.side2.Koronki = Koronki(pile2, c2.aces, trumpIndex);

    r.result = r.side1.All() - r.side2.All();
    return r;
}

DealScoreResult DealScore(const CardList& pile1, const CardList& pile2, int declaringPile, int contract,
                          int tricks1, int tricks2) {
    return DealScoreOfRanks(RanksOfPile(pile1), RanksOfPile(pile2), declaringPile, contract, tricks1,
                            tricks2);
}

} // namespace quor
