#pragma once
// The player records of a game folder: the rosters "Quor.clb" and "Quor.net",
// the history files under "History" and the statistics file "Quor.sta". The
// table calls it through IPlayerRecords; the dialogs read its results.

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SeriesServices.h"
#include "storage/HistoryFile.h"
#include "storage/RosterEdits.h"
#include "storage/RosterFile.h"
#include "storage/SeriesJournal.h"
#include "storage/StatisticsFile.h"

namespace quor {

enum class StorageNoticeKind {
    RosterWriteFailed,     // "Error of disk writing!"
    RosterUnreadable,      // the input/output error of a roster that cannot be read
    HistoryWriteFailed,    // "Cann`t save history!"
    StatisticsWriteFailed, // the statistics of the deal were not recorded
    StatisticsUnreadable,
};

struct StorageNotice {
    StorageNoticeKind kind;
    std::filesystem::path path;
};

struct StatisticsVerification {
    StatisticsStatus status = StatisticsStatus::Valid;
    // True the first time a failing status is seen (again after the file was valid):
    // show "Statistics file is invalid!" then, and not on every paint.
    bool report = false;
};

enum class ChangeNameOutcome { Changed, NoEntry, Unreadable, Skipped, WriteFailed };

class GameFolderRecords : public IPlayerRecords {
  public:
    // Completes the end of a series that a kill cut off (see SeriesJournal);
    // what could not be written is reported once the notice sink is set.
    explicit GameFolderRecords(std::filesystem::path gameFolder);

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path RosterPath(bool networkRoster) const;

    // IPlayerRecords.
    std::optional<std::string> ReadRecordLine(int slot, bool networkRoster, std::string& path) override;
    // A new series: forgets the entry the last one started from.
    void OpenHistoryRecord() override;
    void AppendHistory(const TGameState& g, const SeriesSummary& s) override;
    void RecordDealStatistics(const TGameState& g) override;
    int FinishSeriesRecord(const TGameState& g, const SeriesSummary& s) override;
    void RemovePlayer(int slot, bool networkRoster) override;

    // The first paint: checks one roster and remembers whether it may be written.
    RosterStartCheck CheckRosterAtStart(bool networkRoster);
    StatisticsVerification VerifyStatistics();

    // The password a new player (slot 6) chose in the welcome dialog, code page 1251.
    void SetNewPlayerPassword(std::string_view password) { newPlayerPassword_ = std::string(password); }
    // "To change a name" on the local roster: name and password in code page 1251.
    // When the entry is the one the running series started from, the series
    // goes on under the new name (and ends on the entry's new line, given in
    // `newSlot`); a new player's series (slot 6) takes the new name and
    // password for the entry it will write.
    ChangeNameOutcome ChangeName(int slot, std::string_view name, std::string_view password,
                                 int* newSlot = nullptr);

    // Where failures go: the window shows them in its notice box.
    void SetNoticeSink(std::function<void(const StorageNotice&)> sink);
    // The clock of the history records; the system clock unless set.
    void SetClock(std::function<std::time_t()> clock) { clock_ = std::move(clock); }

    // ResultPlace and ResultScore of the last series (0 and 0 unless it completed a game),
    // for the end-of-game dialog.
    const TopTenResult& Result() const { return result_; }
    // The history file the last series went to.
    const std::optional<HistoryAppendResult>& LastHistory() const { return lastHistory_; }

  private:
    void Notify(StorageNoticeKind kind, const std::filesystem::path& path);
    WriteOutcome Write(bool networkRoster, const Lines& lines);
    std::string SeriesName(const TGameState& g) const;

    std::filesystem::path folder_;
    bool writable_[2] = {true, true}; // local, network
    std::function<void(const StorageNotice&)> sink_;
    std::function<std::time_t()> clock_;
    std::string newPlayerPassword_;
    // The roster a series end will write, prepared with its history record.
    struct PendingRoster {
        bool network = false;
        Lines lines;
        std::optional<TopTenResult> topTen;
    };
    std::optional<PendingRoster> PrepareRoster(const TGameState& g, const SeriesSummary& s);
    bool RosterFollows(const TGameState& g) const;

    std::vector<StorageNotice> heldNotices_;
    std::optional<PendingRoster> pendingRoster_;
    // The entry the running series started from: its name and password code.
    int seriesSlot_ = 0;
    std::string seriesName_;
    std::string seriesPasswordCode_;
    TopTenResult result_;
    std::optional<HistoryAppendResult> lastHistory_;
    bool statisticsReported_ = false;
};

} // namespace quor
