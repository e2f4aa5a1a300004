/*
 * Keeps the player records of one game folder, along with the state a series carries from one call
 * to the next. ReadRecordLine notes the roster entry a series starts from. AppendHistory plans the
 * history record, prepares the roster that will follow it and journals both when both are due.
 * FinishSeriesRecord then writes that roster and removes the journal, so the calls are meant to
 * come in that order. Failures become notices, which are held from construction until a sink is
 * set; the writable flags set by CheckRosterAtStart decide whether a roster is journaled and how
 * it is written.
 */
#include "storage/GameFolderRecords.h"

#include "core/Text1251.h"
#include "storage/RosterFormat.h"

namespace quor {
namespace {

// Strips leading and trailing blanks only; a text made only of blanks gives an empty string.
std::string TrimmedCopy(std::string_view text) {
    const std::size_t b = text.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    return std::string(text.substr(b, text.find_last_not_of(' ') - b + 1));
}

// The checks run in this order, so a tournament table counts as a tournament even when it is also
// a network table or rated.
GameKind KindOf(const TGameState& g) {
    if (g.IsTournamentTable()) return GameKind::Tournament;
    if (g.IsNetworkTable()) return GameKind::Network;
    if (g.AccountMode == kAccountRated) return GameKind::Account;
    return GameKind::Local;
}

} // namespace

GameFolderRecords::GameFolderRecords(std::filesystem::path gameFolder)
    : folder_(std::move(gameFolder)), clock_([] { return std::time(nullptr); }) {
    // Each path the journal could not complete is sorted by its folder: one inside History counts
    // as a failed history write, anything else as a failed roster write.
    for (const std::filesystem::path& failed : CompleteJournal(folder_).failed) {
        const bool history = failed.parent_path().filename() == "History";
        heldNotices_.push_back(StorageNotice{
            history ? StorageNoticeKind::HistoryWriteFailed : StorageNoticeKind::RosterWriteFailed, failed});
    }
}

void GameFolderRecords::SetNoticeSink(std::function<void(const StorageNotice&)> sink) {
    sink_ = std::move(sink);
    // An empty sink keeps the held notices for a later call; the first real sink receives them
    // once, in the order they were found.
    if (!sink_) return;
    for (const StorageNotice& notice : heldNotices_) sink_(notice);
    heldNotices_.clear();
}

std::filesystem::path GameFolderRecords::RosterPath(bool networkRoster) const {
    return folder_ / (networkRoster ? kNetworkRosterName : kLocalRosterName);
}

void GameFolderRecords::Notify(StorageNoticeKind kind, const std::filesystem::path& path) {
    if (sink_) sink_(StorageNotice{kind, path});
}

WriteOutcome GameFolderRecords::Write(bool networkRoster, const Lines& lines) {
    // Index 1 holds the network roster's flag and index 0 the local one, as CheckRosterAtStart set
    // them.
    const WriteOutcome outcome =
        WriteRoster(RosterPath(networkRoster), lines, writable_[networkRoster ? 1 : 0]);
    if (outcome == WriteOutcome::Failed)
        Notify(StorageNoticeKind::RosterWriteFailed, RosterPath(networkRoster));
    return outcome;
}

std::optional<std::string> GameFolderRecords::ReadRecordLine(int slot, bool networkRoster,
                                                             std::string& path) {
    // The path is filled in even when no line is returned.
    path = RosterPath(networkRoster).string();
    std::optional<std::string> line;
    // Slot is 1-based: slot 3 reads the third line, while a slot of 0 or one past the last line
    // gives nullopt.
    if (const std::optional<std::string> bytes = ReadWholeFile(path, kMaxRosterBytes); bytes && slot >= 1) {
        Lines lines = SplitLines(*bytes);
        // An entry whose fields do not hold what they may cannot start a series.
        if (static_cast<std::size_t>(slot) <= lines.size() && EntryFieldsOk(lines[slot - 1]))
            line = std::move(lines[slot - 1]);
    }
    // Only a usable line replaces the series entry; on nullopt the entry from an earlier read
    // stays as it was.
    if (line) {
        seriesSlot_ = slot;
        seriesName_ = FieldAt(*line, 1, kNameWidth);
        seriesPasswordCode_ = FieldAt(*line, 45, 3 * kPasswordLength);
    }
    return line;
}

void GameFolderRecords::OpenHistoryRecord() {
    seriesSlot_ = 0;
    seriesName_.clear();
    seriesPasswordCode_.clear();
    // Dropping the pending roster keeps a series end from writing a roster prepared for an earlier
    // series.
    pendingRoster_.reset();
}

std::string GameFolderRecords::SeriesName(const TGameState& g) const {
    // The stored name is used only while the player still sits on the slot it was read from;
    // otherwise the player's own name is formatted as a roster name field.
    if (g.PlayerSlot >= 1 && g.PlayerSlot <= kRosterEntries && seriesSlot_ == g.PlayerSlot)
        return seriesName_;
    return RosterNameField(g.PlayerName);
}

void GameFolderRecords::AppendHistory(const TGameState& g, const SeriesSummary& s) {
    HisStr record;
    record.Ac = KindOf(g);
    if (g.IsLocalTable()) {
        record.HName = TrimmedCopy(SeriesName(g));
    } else {
        // The human players, from the own place round the table.
        std::string names;
        for (int place = 4; place >= 1; --place) {
            const std::string name = TrimmedCopy(g.PlaceNames[place]);
            // Empty places and places named "PC" are left out; for example, names A at place 4 and
            // B at place 2 give "A/B".
            if (name.empty() || name == "PC") continue;
            names += (names.empty() ? "" : "/") + name;
        }
        record.HName = Utf8ToCp1251Lossy(names).substr(0, kHistoryNameWidth);
    }
    record.HKon = s.deals;
    record.HRes = s.balance;
    record.HRei = s.rating;

    // History and roster go to the disk through the journal: a kill between
    // the two writes is completed by the next start.
    const HistoryAppendPlan plan = PlanHistoryAppend(folder_, {record}, clock_());
    // The roster is prepared here so the journal holds the same lines the series end will write;
    // tables that RosterFollows rejects get none.
    pendingRoster_ = RosterFollows(g) ? PrepareRoster(g, s) : std::nullopt;
    std::vector<JournalFile> journal;
    if (!plan.bytes.empty())
        journal.push_back(JournalFile{"History/" + plan.target.path.filename().string(), plan.bytes});
    // A roster last checked as not writable stays out of the journal.
    if (pendingRoster_ && writable_[pendingRoster_->network ? 1 : 0]) {
        Lines sealed = pendingRoster_->lines;
        SealRoster(sealed);
        journal.push_back(
            JournalFile{pendingRoster_->network ? kNetworkRosterName : kLocalRosterName, JoinLines(sealed)});
    }
    // Without the journal (it could not be written) the two writes still follow in order.
    if (journal.size() == 2) WriteJournal(folder_, journal);
    lastHistory_ = WriteHistoryPlan(folder_, plan);
    // The notice names the file the plan targeted.
    if (!lastHistory_->written) Notify(StorageNoticeKind::HistoryWriteFailed, lastHistory_->path);
}

bool GameFolderRecords::RosterFollows(const TGameState& g) const {
    // The series end books the roster after the history exactly for these.
    return g.AccountMode <= 2 && !g.IsTournamentTable() && g.PlayerSlot >= 1 && g.PlayerSlot <= 6;
}

std::optional<GameFolderRecords::PendingRoster> GameFolderRecords::PrepareRoster(const TGameState& g,
                                                                                 const SeriesSummary& s) {
    const bool network = s.networkRoster;
    // An unreadable roster gives nullopt, and FinishSeriesRecord reports it.
    std::optional<Lines> lines = ReadRoster(RosterPath(network));
    if (!lines) return std::nullopt;
    // The stored password code is reused only for the entry the series was read from; any other
    // player gets the code of the password set for a new player.
    const bool fromRoster = g.PlayerSlot <= kRosterEntries && seriesSlot_ == g.PlayerSlot;
    const std::string passwordCode = fromRoster ? seriesPasswordCode_ : PasswordCode(newPlayerPassword_);
    const std::string entry = EntryLine(SeriesName(g), s.rating, s.dealNo, s.newTotal, passwordCode);
    // The old entry at the player's slot is removed before the new entry is inserted by its new
    // total; the insert's result is kept as the top-ten outcome.
    RemoveEntry(*lines, g.PlayerSlot);
    PendingRoster pending;
    pending.network = network;
    pending.topTen = InsertEntry(*lines, entry, s.newTotal);
    pending.lines = std::move(*lines);
    return pending;
}

void GameFolderRecords::RecordDealStatistics(const TGameState& g) {
    // Nothing is recorded for a deal with no contract or with a declarer place outside 1 to 4; the
    // place is turned into a seat through SeatAtPlace.
    if (g.Contract == 0 || g.Declarer < 1 || g.Declarer > 4) return;
    const StatisticsWrite outcome =
        quor::RecordDealStatistics(folder_, g.SeatAtPlace[g.Declarer], g.DealWinSign, g.DealMargin);
    if (outcome == StatisticsWrite::Unreadable)
        Notify(StorageNoticeKind::StatisticsUnreadable, folder_ / kStatisticsFileName);
    if (outcome == StatisticsWrite::Failed)
        Notify(StorageNoticeKind::StatisticsWriteFailed, folder_ / kStatisticsFileName);
}

int GameFolderRecords::FinishSeriesRecord(const TGameState& g, const SeriesSummary& s) {
    // The account's series go to the service, a tournament's to the tournament.
    result_ = TopTenResult{};
    if (g.PlayerSlot < kFirstRosterSlot || g.PlayerSlot > kNewPlayerSlot) return 0;
    // The pending roster is taken and cleared, so a second call cannot write it again.
    std::optional<PendingRoster> pending = std::move(pendingRoster_);
    pendingRoster_.reset();
    // The roster is prepared afresh when AppendHistory left none, or left one for the other
    // roster.
    if (!pending || pending->network != s.networkRoster) pending = PrepareRoster(g, s);
    // An unreadable roster is reported, the journal is removed all the same, and the call gives 0.
    if (!pending) {
        Notify(StorageNoticeKind::RosterUnreadable, RosterPath(s.networkRoster));
        RemoveJournal(folder_);
        return 0;
    }
    if (pending->topTen) result_ = *pending->topTen;
    Write(pending->network, pending->lines);
    // Written or reported: the journal has done its work.
    RemoveJournal(folder_);
    // The place from InsertEntry, or 0 when it gave no top-ten result.
    return pending->topTen ? pending->topTen->ResultPlace : 0;
}

void GameFolderRecords::RemovePlayer(int slot, bool networkRoster) {
    // Slots outside 1 to kRosterEntries are ignored.
    if (slot < 1 || slot > kRosterEntries) return;
    std::optional<Lines> lines = ReadRoster(RosterPath(networkRoster));
    if (!lines) {
        Notify(StorageNoticeKind::RosterUnreadable, RosterPath(networkRoster));
        return;
    }
    RemoveEntry(*lines, slot);
    Write(networkRoster, *lines);
}

RosterStartCheck GameFolderRecords::CheckRosterAtStart(bool networkRoster) {
    RosterStartCheck check = quor::CheckRosterAtStart(RosterPath(networkRoster));
    // The flag holds until the next check and steers both Write and whether AppendHistory journals
    // that roster.
    writable_[networkRoster ? 1 : 0] = check.writable;
    return check;
}

StatisticsVerification GameFolderRecords::VerifyStatistics() {
    StatisticsVerification v;
    v.status = quor::VerifyStatistics(folder_);
    // statisticsReported_ records whether the last status failed, so only the call that first sees
    // a failure reports it; for example, the sequence Valid, bad, bad, Valid, bad reports on the
    // second and fifth calls.
    v.report = v.status != StatisticsStatus::Valid && !statisticsReported_;
    statisticsReported_ = v.status != StatisticsStatus::Valid;
    return v;
}

ChangeNameOutcome GameFolderRecords::ChangeName(int slot, std::string_view name, std::string_view password,
                                                int* newSlot) {
    // Callers see the unchanged slot whenever the entry does not move.
    if (newSlot) *newSlot = slot;
    // The slot after the last roster entry is the new player: only the password is kept here, and
    // no roster is read or written.
    if (slot == kRosterEntries + 1) {
        // Not in the roster yet: the series end writes the entry with these.
        newPlayerPassword_ = std::string(password);
        return ChangeNameOutcome::Changed;
    }
    // Name changes work on the local roster only.
    std::optional<Lines> lines = ReadRoster(RosterPath(false));
    if (!lines) return ChangeNameOutcome::Unreadable;
    int placed = 0;
    // placed receives the line the renamed entry ends up on.
    if (!ChangeEntryName(*lines, slot, name, PasswordCode(password), &placed))
        return ChangeNameOutcome::NoEntry;
    switch (Write(false, *lines)) {
    case WriteOutcome::Written:
        if (newSlot) *newSlot = placed;
        // A running series that started from this entry follows it to its new line, and its name
        // and password code are re-read from there.
        if (seriesSlot_ == slot) {
            seriesSlot_ = placed;
            seriesName_ = FieldAt((*lines)[placed - 1], 1, kNameWidth);
            seriesPasswordCode_ = FieldAt((*lines)[placed - 1], 45, 3 * kPasswordLength);
        }
        return ChangeNameOutcome::Changed;
    // A skipped write leaves both newSlot and the series entry unchanged.
    case WriteOutcome::Skipped:
        return ChangeNameOutcome::Skipped;
    case WriteOutcome::Failed:
        break;
    }
    return ChangeNameOutcome::WriteFailed;
}

} // namespace quor
