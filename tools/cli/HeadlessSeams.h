#pragma once
// The seams of a table run by quor-cli: a player record kept in memory
// across series, and the timing of the computer's card decisions.

#include <chrono>
#include <vector>

#include "core/ComputerPlayers.h"
#include "core/OfflineSeams.h"
#include "core/SeriesServices.h"
#include "core/TableLink.h"

namespace quor::cli {

// One roster entry held in memory: a simulated player who comes back to the
// table after every completed cycle keeps deals, score and rating.
class MemoryPlayerRecord : public IPlayerRecords {
  public:
    explicit MemoryPlayerRecord(std::string name) { totals_.name = std::move(name); }
    std::optional<std::string> ReadRecordLine(int slot, bool networkRoster, std::string& path) override;
    void OpenHistoryRecord() override {}
    void AppendHistory(const TGameState&, const SeriesSummary&) override {}
    void RecordDealStatistics(const TGameState&) override {}
    int FinishSeriesRecord(const TGameState& g, const SeriesSummary& s) override;
    void RemovePlayer(int, bool) override {}

  private:
    PlayerTotals totals_;
};

// Times every card decision of the wrapped players, by trick number.
class TimedPlayers : public IComputerPlayers {
  public:
    struct Sample {
        int trick;
        double ms;
    };
    explicit TimedPlayers(IComputerPlayers& inner) : inner_(inner) {}
    int BiddingDecision(const TGameState& g, int seat) override { return inner_.BiddingDecision(g, seat); }
    int PlayDecision(const TGameState& g, int place, IThinkingObserver* observer) override {
        const auto start = std::chrono::steady_clock::now();
        const int slot = inner_.PlayDecision(g, place, observer);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        samples.push_back(Sample{g.TrickNo, took.count()});
        return slot;
    }
    std::vector<Sample> samples;

  private:
    IComputerPlayers& inner_;
};

} // namespace quor::cli
