#pragma once
// The points of a deal from the two piles of taken cards.

#include <array>
#include <cstdint>

#include "core/GameState.h"

namespace quor {

struct ScoreItems {
    int Tricks = 0;
    int Penalty = 0;
    int Oners = 0;
    int Koronki = 0;
    int Slams = 0;
    int All() const { return Tricks + Penalty + Oners + Koronki + Slams; }
    bool operator==(const ScoreItems&) const = default;
};

struct DealScoreResult {
    ScoreItems side1; // pile 1's side
    ScoreItems side2; // pile 2's side
    int result = 0;   // side1.All() - side2.All()
};

// Piles hold taken cards from the front in any order, "##" after them.
// declaringPile is 1 or 2; contract 1..35; tricks of pile 1's and pile 2's side.
DealScoreResult DealScore(const CardList& pile1, const CardList& pile2, int declaringPile, int contract,
                          int tricks1, int tricks2);

// Orders a pile as SortHand orders a hand, taken cards packed at the front.
void SortPile(CardList& pile, char trump);

// The same score from the rank sets of the two piles, for callers that keep
// their piles as sets (the search values many positions per second).
// bySuit[strain index 0 spades, 1 clubs, 2 diamonds, 3 hearts] has bit r set
// when the pile holds the card of rank value r (1..13) of that suit.
struct PileRanks {
    std::array<std::uint16_t, 4> bySuit{};
    void Add(CardCode c);
    bool operator==(const PileRanks&) const = default;
};
PileRanks RanksOfPile(const CardList& pile);
DealScoreResult DealScoreOfRanks(const PileRanks& pile1, const PileRanks& pile2, int declaringPile,
                                 int contract, int tricks1, int tricks2);

} // namespace quor
