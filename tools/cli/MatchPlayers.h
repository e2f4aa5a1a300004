#pragma once
// The computer players of a match table: one team's seats play one level and
// the other team's the other, each timed on its own.

#include <array>
#include <chrono>
#include <vector>

#include "core/ComputerPlayers.h"
#include "core/Seats.h"

namespace quor::cli {

struct DecisionTimes {
    std::vector<double> callMs;
    std::vector<double> cardMs;
};

class TeamPlayers : public IComputerPlayers {
  public:
    // team1 plays West and East, team2 North and South.
    TeamPlayers(IComputerPlayers& team1, IComputerPlayers& team2) : players_{&team1, &team2} {}

    int BiddingDecision(const TGameState& g, int seat) override {
        const auto start = Clock::now();
        const int call = players_[TeamOf(seat) - 1]->BiddingDecision(g, seat);
        times[TeamOf(seat) - 1].callMs.push_back(MsSince(start));
        return call;
    }
    int PlayDecision(const TGameState& g, int place, IThinkingObserver* observer) override {
        // The declarer plays the dummy's cards: the place's team decides.
        const auto start = Clock::now();
        const int slot = players_[TeamOf(place) - 1]->PlayDecision(g, place, observer);
        times[TeamOf(place) - 1].cardMs.push_back(MsSince(start));
        return slot;
    }

    std::array<DecisionTimes, 2> times;

  private:
    using Clock = std::chrono::steady_clock;
    static double MsSince(Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    std::array<IComputerPlayers*, 2> players_;
};

} // namespace quor::cli
