#pragma once
// The expert level's players: its own card play, and the classic calls or
// its own. One generator draws a seed per decision, so a seeded table
// repeats every decision.

#include <cstdint>
#include <optional>
#include <random>

#include "ai/expert/ExpertSearch.h"
#include "core/ComputerPlayers.h"

namespace quor {

class ExpertPlayers : public IComputerPlayers {
  public:
    // seed: nullopt seeds from std::random_device. expertCalls: the calls
    // valued on simulated layouts; false bids as the classic level.
    explicit ExpertPlayers(std::optional<std::uint64_t> seed = std::nullopt, bool expertCalls = false);

    int BiddingDecision(const TGameState& g, int seat) override;
    int PlayDecision(const TGameState& g, int place, IThinkingObserver* observer) override;
    std::size_t TableBytes() const { return search_.MemoryBytes(); }

  private:
    std::mt19937_64 random_;
    bool expertCalls_;
    ExpertSearch search_;
};

} // namespace quor
