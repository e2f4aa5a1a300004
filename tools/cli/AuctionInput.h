#pragma once
// The auction of a command's input, written into a game state call by call
// with the checks of a real table.

#include <vector>

#include "core/GameState.h"

namespace quor::cli {

// Writes the calls from the first caller on; a call after the auction closed
// or a bid not above the highest bid is an input error. Returns the seat due next.
int ReplayAuction(TGameState& g, int first, const std::vector<int>& calls);

} // namespace quor::cli
