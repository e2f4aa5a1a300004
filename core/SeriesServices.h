#pragma once
// The steps of a series that belong to the files and the online services:
// the player's record at the start, the statistics after every local deal, and
// the history, roster and online settlement at the end.

#include <optional>
#include <string>

#include "core/GameState.h"

namespace quor {

struct PlayerTotals {
    std::string name; // code page 1251, padded to 20 characters
    double rating = 0.0;
    int deals = 0;
    int score = 0;
};

struct SeriesSummary {
    int balance = 0;    // DealBalance
    int deals = 0;      // SeriesDeals
    int dealNo = 0;     // DealNo after the series
    int newTotal = 0;   // NewTotal
    double rating = 0.; // the rating the player's record now carries
    bool networkRoster = false;
};

struct TourneyResult {
    int score = 0;
    double rating = 0.0;
};

class IPlayerRecords {
  public:
    virtual ~IPlayerRecords() = default;
    // Line `slot` (1..5) of "Quor.clb", or of "Quor.net" at a network table; nullopt when it
    // cannot be read. `path` receives the file's path for the error message.
    virtual std::optional<std::string> ReadRecordLine(int slot, bool networkRoster, std::string& path) = 0;
    virtual void OpenHistoryRecord() = 0;
    virtual void AppendHistory(const TGameState& g, const SeriesSummary& s) = 0;
    virtual void RecordDealStatistics(const TGameState& g) = 0;
    // Rewrites the player's entry; returns the top-ten place reached (0 none).
    virtual int FinishSeriesRecord(const TGameState& g, const SeriesSummary& s) = 0;
    // Removes the entry of a player who left an unfinished series.
    virtual void RemovePlayer(int slot, bool networkRoster) = 0;
};

class IOnlineServices {
  public:
    virtual ~IOnlineServices() = default;
    // The account's stored record (slot 7); deals 0 for an account without deals.
    virtual PlayerTotals AccountTotals() = 0;
    // The tournament entry (slot 8).
    virtual PlayerTotals TourneyEntry() = 0;
    // The account's deals of its running cycle (rated mode).
    virtual int AccountCycleDeals() = 0;
    virtual double AccountRating() = 0;
    // Rated settlement of a series; true when it closed the account's cycle.
    virtual bool SettleRatingSeries(int balance, int newTotal) = 0;
    virtual void ShowWorldResultAward() = 0;
    virtual void SendResults12(const TGameState& g, const SeriesSummary& s) = 0;
    virtual void SendDealStatistics(const TGameState& g) = 0;
    // The tournament's numbers after a server-table series, for its history
    // record: the score won (the new score less the score when the lobby
    // opened) and the new rating; nullopt when the service does not answer.
    virtual std::optional<TourneyResult> ReadTourneyResult() = 0;
    virtual void OpenTournamentWindow() = 0;
};

} // namespace quor
