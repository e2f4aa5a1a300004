#pragma once
// The computer players of a match table: one team's seats play one level and
// the other team's the other, each timed on its own.

#include <array>
#include <chrono>
#include <ctime>
#include <vector>

#include "core/ComputerPlayers.h"
#include "core/Seats.h"

namespace quor::cli {

// Each decision's time on the clock and the processor time of its thread:
// on a shared machine the clock also counts the time other programs had the
// core, the processor time only the decision's own work.
struct DecisionTimes {
    std::vector<double> callMs, callCpuMs;
    std::vector<double> cardMs, cardCpuMs;
};

class TeamPlayers : public IComputerPlayers {
  public:
    // team1 plays West and East, team2 North and South.
    TeamPlayers(IComputerPlayers& team1, IComputerPlayers& team2) : players_{&team1, &team2} {}

    int BiddingDecision(const TGameState& g, int seat) override {
        const auto start = Clock::now();
        const double cpuStart = ThreadCpuMs();
        const int call = players_[TeamOf(seat) - 1]->BiddingDecision(g, seat);
        times[TeamOf(seat) - 1].callMs.push_back(MsSince(start));
        times[TeamOf(seat) - 1].callCpuMs.push_back(ThreadCpuMs() - cpuStart);
        return call;
    }
    int PlayDecision(const TGameState& g, int place, IThinkingObserver* observer) override {
        // The declarer plays the dummy's cards: the place's team decides.
        const auto start = Clock::now();
        const double cpuStart = ThreadCpuMs();
        const int slot = players_[TeamOf(place) - 1]->PlayDecision(g, place, observer);
        times[TeamOf(place) - 1].cardMs.push_back(MsSince(start));
        times[TeamOf(place) - 1].cardCpuMs.push_back(ThreadCpuMs() - cpuStart);
        return slot;
    }

    std::array<DecisionTimes, 2> times;

  private:
    using Clock = std::chrono::steady_clock;
    static double MsSince(Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    static double ThreadCpuMs() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
    }
    std::array<IComputerPlayers*, 2> players_;
};

} // namespace quor::cli
