#pragma once
// The seams of a table run by quor-cli: a player record kept in memory
// across series, and the timing of the computer's card decisions.

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/ComputerPlayers.h"
#include "core/OfflineSeams.h"
#include "core/SeriesServices.h"
#include "core/Table.h"
#include "core/TableLink.h"
#include "tools/cli/CliTableView.h"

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

// A table whose four places the given players play, with the companion's
// silent seams and a simulated player's record in memory.
class ComputerTable {
  public:
    ComputerTable(IComputerPlayers& players, std::optional<std::uint64_t> seed)
        : table_(TableSeams{view_, link_, players, records_, online_}, seed) {
        table_.Settings().AnimateCards = false;
    }
    Table& Get() { return table_; }
    // Sits the computer down at the player's own place and starts a series.
    void StartSeries() {
        SeriesStart start;
        start.playerSlot = 1;
        start.computerAtOwnSeat = true;
        table_.StartSeries(start);
    }

  private:
    CliTableView view_;
    OfflineLink link_;
    MemoryPlayerRecord records_{"Computer"};
    OfflineServices online_;
    Table table_;
};

} // namespace quor::cli
