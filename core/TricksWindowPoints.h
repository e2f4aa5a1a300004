#pragma once
// The points the tricks window shows for both teams: the deal score of the
// piles taken so far, with the parts that are not settled yet left at 0.

#include "core/DealScore.h"
#include "core/GameState.h"

namespace quor {

// side1 is team 1 (places 1 and 3), side2 team 2. All items are 0 without a
// contract. Oners stay 0 until all five trump honours (all four aces at no
// trump) lie in the piles; Tricks, Penalty and Slams stay 0 while any place
// still holds cards.
DealScoreResult TricksWindowPoints(const TGameState& g);

} // namespace quor
