/*
 * Seats played by the expert search, sharing one search object between calls and cards. Each
 * expert decision draws its own seed from random_, so a fixed seed repeats the same choices only
 * when the decisions come in the same order.
 */
#include "ai/expert/ExpertPlayers.h"

#include "ai/BiddingDecision.h"
#include "ai/expert/ExpertBidding.h"
#include "ai/expert/ExpertPlay.h"

namespace quor {

ExpertPlayers::ExpertPlayers(std::optional<std::uint64_t> seed, bool expertCalls)
    : random_(seed ? *seed : std::random_device{}()), expertCalls_(expertCalls) {}

int ExpertPlayers::BiddingDecision(const TGameState& g, int seat) {
    // This path draws nothing from random_, so it leaves the seeds of later decisions unchanged.
    if (!expertCalls_) return ::quor::BiddingDecision(g, seat);
    const std::uint64_t decisionSeed = random_();
    return ExpertBiddingDecision(g, seat, decisionSeed, search_);
}

int ExpertPlayers::PlayDecision(const TGameState& g, int place, IThinkingObserver* observer) {
    const std::uint64_t decisionSeed = random_();
    return ExpertPlayDecision(g, place, decisionSeed, search_, observer).slot;
}

} // namespace quor
