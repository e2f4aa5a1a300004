/*
 * Gives bidding to the bidding function and card play to PlayDecision. Search objects are built on
 * the first card choice, and each card decision takes one draw from the seeded generator.
 */
#include "ai/ComputerPlayers.h"

#include <algorithm>
#include <thread>

#include "ai/BiddingDecision.h"
#include "ai/FastSearch.h"

namespace quor {

namespace {

constexpr int kMostWorkers = 2;

std::uint64_t SeedFromDevice() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// A positive request is capped at kMostWorkers. Zero or less uses the core count clamped to 1..2,
// which also covers hardware_concurrency reporting 0.
int WorkersFor(int asked) {
    if (asked > 0) return std::min(asked, kMostWorkers);
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, kMostWorkers);
}

} // namespace

ComputerPlayers::ComputerPlayers(std::optional<std::uint64_t> seed, int workers)
    : random_(seed ? *seed : SeedFromDevice()), workers_(WorkersFor(workers)) {}

ComputerPlayers::~ComputerPlayers() = default;

int ComputerPlayers::BiddingDecision(const TGameState& g, int seat) {
    return ::quor::BiddingDecision(g, seat);
}

int ComputerPlayers::PlayDecision(const TGameState& g, int place, IThinkingObserver* observer) {
    return ChoosePlay(g, place, observer).slot;
}

// Each function holds a raw pointer into searches_, so both vectors are filled together once and
// must live as long as each other.
PlayChoice ComputerPlayers::ChoosePlay(const TGameState& g, int place, IThinkingObserver* observer) {
    if (searches_.empty())
        for (int k = 0; k < workers_; ++k) {
            searches_.push_back(std::make_unique<FastSearch>());
            FastSearch* search = searches_.back().get();
            functions_.push_back([search](const SearchPosition& pos) { return search->Root(pos); });
        }
    // One draw per decision, so that a seeded table repeats its play.
    const std::uint64_t decisionSeed = random_();
    return ::quor::PlayDecision(g, place, decisionSeed, functions_, observer);
}

} // namespace quor
