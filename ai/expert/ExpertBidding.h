#pragma once
// The expert's call: the unseen cards are dealt many times consistently with
// the calls made so far and each candidate call is valued by the play of the
// contract it would leave standing. The classic call stands unless another
// bid's mean beats it clearly.

#include <cstdint>
#include <vector>

#include "ai/expert/ExpertSearch.h"
#include "core/GameState.h"

namespace quor {

// The calls worth valuing: the pass and the cheapest bid of every suit
// above the highest bid so far.
std::vector<int> CandidateCalls(const TGameState& g);

// The call of the seat (a bid code or the pass). The same seed gives the same call.
int ExpertBiddingDecision(const TGameState& g, int seat, std::uint64_t seed, ExpertSearch& search);

} // namespace quor
