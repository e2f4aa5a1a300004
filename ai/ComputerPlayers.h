#pragma once
// The computer players of a table: the bidding and the card choice, with the
// one random source of their decisions.

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "ai/PlayDecision.h"
#include "core/ComputerPlayers.h"

namespace quor {

class FastSearch;

// The seed of a table's computer players derived from the table's own seed, so
// that one number repeats a whole series wherever it is played.
inline std::optional<std::uint64_t> PlayerSeedOf(std::optional<std::uint64_t> tableSeed) {
    if (!tableSeed) return std::nullopt;
    return *tableSeed ^ 0x9E3779B97F4A7C15ull;
}

class ComputerPlayers : public IComputerPlayers {
  public:
    // seed: nullopt seeds from std::random_device; tools and tests give one so
    // that a run can be repeated. workers: threads for the samples of a card
    // choice, 0 for one per core (at most 2). The choice is the same either way.
    explicit ComputerPlayers(std::optional<std::uint64_t> seed = std::nullopt, int workers = 0);
    ~ComputerPlayers() override;
    ComputerPlayers(const ComputerPlayers&) = delete;
    ComputerPlayers& operator=(const ComputerPlayers&) = delete;

    int BiddingDecision(const TGameState& g, int seat) override;
    int PlayDecision(const TGameState& g, int place, IThinkingObserver* observer) override;
    // The same choice with its totals.
    PlayChoice ChoosePlay(const TGameState& g, int place, IThinkingObserver* observer);

  private:
    std::mt19937_64 random_;
    int workers_;
    // Created at the first card choice: each holds a position table of its own.
    std::vector<std::unique_ptr<FastSearch>> searches_;
    std::vector<SearchFunction> functions_;
};

} // namespace quor
