#pragma once
// The values of the general score sheet ("General score").

#include <string>

#include "core/GameState.h"

namespace quor {

struct TCount {
    std::string Count_KonAll; // "General number of game:"
    std::string Count_KonCur; // "Number of round in a current cycle:"
    std::string Count_ScoBeg; // "The initial score:"
    std::string Count_ScoCur; // "The current score:"
    std::string Count_ScoAll; // "The general score:"
    std::string Count_ReiBeg; // "The initial rating:"
    std::string Count_ReiCur; // "The current rating:"
};

// What the sheet needs besides the game state: the rated account's numbers
// and, at a tournament table, the entry's score and rating.
struct ScoreSheetContext {
    int accountCycleDeals = 0;
    double accountRating = 0.0;
    int entryScore = 0;
    double entryRating = 0.0;
};

TCount FillScoreSheet(const TGameState& g, const ScoreSheetContext& context);
// A round number in a cycle of `length` deals: n mod length, or length when that is 0.
int RoundInCycle(int n, int length);

} // namespace quor
