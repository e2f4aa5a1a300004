/*
 * Exercises game-folder storage the way the table drives it. The fixture writes the initial files
 * into a temporary folder and builds GameFolderRecords over it. It then checks the local roster
 * bytes, history records, statistics counters and notices that result. PlaySeries repeats the
 * table's order of calls: open the history record, read the slot's roster line, derive the summary
 * from those start totals, append history, then finish the series record. Notices are collected by
 * kind through the sink, and the clock is pinned. The free-standing tests at the end check how the
 * default game folder is chosen.
 */
#include <gtest/gtest.h>

#include "StorageTestFolder.h"
#include "core/PlayerRecord.h"
#include "core/Rating.h"
#include "core/Text1251.h"
#include "storage/GameFolder.h"
#include "storage/GameFolderRecords.h"
#include "storage/InitialFiles.h"
#include "storage/RosterFormat.h"

namespace quor {
namespace {

using testing::FileBytes;
using testing::PutFile;
using testing::TempFolder;

// A game folder with its initial files and the records over it, as the table uses them.
class GameFolderTest : public ::testing::Test {
  protected:
    // g is declared before records, so it is constructed first and g.Path() is valid here; the
    // initial files are written only after records exists.
    GameFolderTest() : records(g.Path()) {
        WriteInitialFiles(g.Path());
        // Only the notice kind is kept, so tests compare whole vectors of kinds, and an empty
        // vector means nothing was reported.
        records.SetNoticeSink([this](const StorageNotice& n) { notices.push_back(n.kind); });
        // A fixed clock keeps the times written into history records the same on every run.
        records.SetClock([] { return std::time_t{1700000000}; });
    }

    std::filesystem::path Clb() const { return g.Path() / kLocalRosterName; }
    Lines Roster() const { return SplitLines(FileBytes(Clb())); }

    // A series as the table plays it: start (history record, roster line), end.
    int PlaySeries(int slot, int deals, int balance, const char* newName = "") {
        TGameState state;
        state.PlayerSlot = static_cast<Byte>(slot);
        state.PlayerName = newName;
        records.OpenHistoryRecord();
        PlayerTotals start;
        // Only slots 1 to 5 have a roster entry to read; slot 6 is a new player, so start keeps
        // its default totals, which give 300/200/4 = 0.375 for a first series of 4 deals worth
        // 300.
        if (slot <= 5) {
            std::string path;
            const std::optional<std::string> line = records.ReadRecordLine(slot, false, path);
            // The out parameter names the file that was read even when the line is found, and here
            // it must be the local roster.
            EXPECT_EQ(path, Clb().string());
            const std::optional<PlayerTotals> parsed = line ? ParsePlayerRecordLine(*line) : std::nullopt;
            EXPECT_TRUE(parsed);
            if (parsed) start = *parsed;
        }
        SeriesSummary s;
        s.balance = balance;
        s.deals = deals;
        // dealNo and newTotal are running totals: an entry at 4 deals and 300 that plays 4 deals
        // at -100 ends with dealNo 8 and newTotal 200, and its rating 200/200/8 = 0.125.
        s.dealNo = start.deals + deals;
        s.newTotal = start.score + balance;
        s.rating = NewRating(s.dealNo, balance, start.rating, start.deals);
        records.AppendHistory(state, s);
        return records.FinishSeriesRecord(state, s);
    }

    TempFolder g;
    GameFolderRecords records;
    std::vector<StorageNoticeKind> notices;
};

TEST_F(GameFolderTest, InitialFilesAreValidAndNeverOverwritten) {
    for (const char* name : {kLocalRosterName, kNetworkRosterName}) {
        const RosterStartCheck check = CheckRosterAtStart(g.Path() / name);
        EXPECT_EQ(check.outcome, RosterStartOutcome::Ok) << name;
        EXPECT_TRUE(check.layoutOk);
    }
    EXPECT_EQ(records.VerifyStatistics().status, StatisticsStatus::Valid);
    // The local and network rosters are written with different contents.
    EXPECT_NE(FileBytes(Clb()), FileBytes(g.Path() / kNetworkRosterName));

    // WriteInitialFiles fills in only what is missing: the replaced roster stays as it is, and
    // only the removed statistics file is written again.
    PutFile(Clb(), "kept as it is");
    std::filesystem::remove(g.Path() / kStatisticsFileName);
    const InitialFilesResult again = WriteInitialFiles(g.Path());
    ASSERT_EQ(again.written.size(), 1u);
    EXPECT_EQ(again.written[0].filename(), kStatisticsFileName);
    EXPECT_EQ(FileBytes(Clb()), "kept as it is");
    // A roster path that does not exist is reported as Missing, not as a failed layout.
    EXPECT_EQ(CheckRosterAtStart(g.Path() / "Quor.none").outcome, RosterStartOutcome::Missing);
}

TEST_F(GameFolderTest, ANewPlayerTakesLine1AndComesBackWithNameAndPassword) {
    records.SetNewPlayerPassword(Utf8ToCp1251Lossy("ключ"));
    EXPECT_EQ(PlaySeries(6, 4, 300, "Ольга"), 0);
    const std::string cpName = Utf8ToCp1251Lossy("Ольга");
    const std::string first = EntryLine(cpName, 0.375, 4, 300, PasswordCode(Utf8ToCp1251Lossy("ключ")));
    EXPECT_EQ(Roster()[0], first);
    EXPECT_EQ(records.CheckRosterAtStart(false).outcome, RosterStartOutcome::Ok);

    // Next time from slot 1: same name and password code, the rating weighed over 8 deals.
    records.SetNewPlayerPassword("other");
    PlaySeries(1, 4, -100);
    EXPECT_EQ(Roster()[0], EntryLine(cpName, 0.125, 8, 200, PasswordCode(Utf8ToCp1251Lossy("ключ"))));
    EXPECT_EQ(DecodePassword(FieldAt(Roster()[0], 45, 15)), Utf8ToCp1251Lossy("ключ"));
    EXPECT_TRUE(notices.empty());
}

TEST_F(GameFolderTest, ACompletedGameEntersTheTopTenAndRestartsTheScore) {
    // Reaching 36 + 4 = 40 deals completes the cycle, and the total 1000 + 1000 = 2000 is compared
    // against the shipped top ten.
    PlaySeries(6, 36, 1000, "Pilot");
    const Lines before = Roster();
    // The shipped top ten starts 2480, 2115, 1790: 2000 is third.
    EXPECT_EQ(PlaySeries(1, 4, 1000), 3);
    EXPECT_EQ(records.Result().ResultPlace, 3);
    EXPECT_EQ(records.Result().ResultScore, 2000);
    const Lines after = Roster();
    // The third place sits at index 7, so the earlier third entry moves down to index 8.
    EXPECT_EQ(after[7], "Pilot                 2000");
    EXPECT_EQ(after[8], before[7]);
    // After the cycle the entry shows 40 deals and a score restarted at 0.
    EXPECT_EQ(FieldAt(after[0], 31, 14), "     40      0");
    EXPECT_EQ(records.CheckRosterAtStart(false).outcome, RosterStartOutcome::Ok);
}

TEST_F(GameFolderTest, AHighRatingIsStoredAs99_99) {
    // One deal worth 100.3 x 200 points.
    PlaySeries(6, 1, 20060, "Lucky");
    // The rating of 100.3 is stored as 99,99 with a comma decimal, in a field of the same width.
    EXPECT_EQ(FieldAt(Roster()[0], 21, 10), " 99,990000");
}

TEST_F(GameFolderTest, ASeriesBelowMinus99999KeepsTheFileValid) {
    // The running score reaches -90000 - 33456 = -123456 after 39 deals, but the score field keeps
    // 6 characters, so it is stored as -99999 and the line stays 59 characters long.
    PlaySeries(6, 20, -90000, "Unlucky");
    PlaySeries(1, 19, -33456); // the cycle stands at -123456 after 39 deals
    Lines lines = Roster();
    EXPECT_EQ(lines[0].size(), 59u);
    EXPECT_EQ(FieldAt(lines[0], 39, 6), "-99999");
    const RosterStartCheck check = records.CheckRosterAtStart(false);
    EXPECT_EQ(check.outcome, RosterStartOutcome::Ok);
    EXPECT_TRUE(check.layoutOk);
    // The program still starts a series from the entry.
    std::string path;
    const std::optional<std::string> line = records.ReadRecordLine(1, false, path);
    ASSERT_TRUE(line);
    EXPECT_EQ(ParsePlayerRecordLine(*line)->score, -99999);

    // Completing the cycle that low enters no top ten, and the result keeps the true score.
    EXPECT_EQ(PlaySeries(1, 1, -50000), 0);
    EXPECT_EQ(records.Result().ResultScore, -149999);
    EXPECT_TRUE(RosterLayoutOk(Roster()));
    EXPECT_EQ(records.CheckRosterAtStart(false).outcome, RosterStartOutcome::Ok);
}

TEST_F(GameFolderTest, EverySeriesLeavesAHistoryRecord) {
    PlaySeries(6, 4, -340, "Вера");
    ASSERT_TRUE(records.LastHistory());
    EXPECT_TRUE(records.LastHistory()->written);
    // The first series in a fresh folder creates history file number 0001 under History.
    EXPECT_EQ(records.LastHistory()->path, g.Path() / "History" / "Quor_I0001.hst");
    std::vector<HistoryRow> rows = ReadHistoryRows(g.Path(), 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Player, "Вера");
    EXPECT_EQ(rows[0].Games, "4");
    EXPECT_EQ(rows[0].Result, "-340");
    // Names pass through as written, and the rating is rounded to two decimals with a comma.
    EXPECT_EQ(rows[0].Rating, "-0,43"); // -340 / 200 / 4 = -0.425: two decimals
    EXPECT_EQ(rows[0].Kind, GameKind::Local);

    // A network table records the human players by place, 4 first.
    TGameState net;
    net.NetGame = 1;
    net.NetRole = 1;
    net.PlaceNames[4] = "Host";
    net.PlaceNames[3] = "PC";
    net.PlaceNames[2] = "Guest";
    net.PlaceNames[1] = "PC  ";
    records.AppendHistory(net, SeriesSummary{120, 4, 4, 120, 0.15, true});
    rows = ReadHistoryRows(g.Path(), 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].Player, "Host/Guest");
    EXPECT_EQ(rows[1].Kind, GameKind::Network);
}

TEST_F(GameFolderTest, DealStatisticsFollowTheDeclarerSeat) {
    TGameState state;
    state.Contract = 12;
    state.Declarer = 1;
    state.DealWinSign = '-';
    state.DealMargin = 120;
    // Each deal with a contract adds to the counters of the declarer's seat and margin; a contract
    // of 0 adds nothing.
    records.RecordDealStatistics(state);
    state.Declarer = 4;
    state.DealWinSign = '+';
    state.DealMargin = 90;
    records.RecordDealStatistics(state);
    state.Contract = 0; // thrown in: not a deal of the statistics
    records.RecordDealStatistics(state);
    EXPECT_EQ(ReadStatistics(g.Path()), (StatisticsCounters{0, 120, 1, 0, 0, 0, 90, 0, 1}));
    EXPECT_EQ(records.VerifyStatistics().status, StatisticsStatus::Valid);
}

TEST_F(GameFolderTest, AnInvalidStatisticsFileIsReportedOnce) {
    // This content is invalid: the first check reports it, and repeated checks return report false
    // while it stays failing.
    PutFile(g.Path() / kStatisticsFileName, "1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n8208\r\n");
    StatisticsVerification v = records.VerifyStatistics();
    EXPECT_EQ(v.status, StatisticsStatus::Invalid);
    EXPECT_TRUE(v.report);
    EXPECT_FALSE(records.VerifyStatistics().report);
    std::filesystem::remove(g.Path() / kStatisticsFileName);
    // A missing file is not reported again right after an invalid one; report becomes true only
    // when a check fails after a valid one.
    v = records.VerifyStatistics();
    EXPECT_EQ(v.status, StatisticsStatus::Missing);
    EXPECT_FALSE(v.report);
    PutFile(g.Path() / kStatisticsFileName, StatisticsText({}));
    EXPECT_FALSE(records.VerifyStatistics().report);
    std::filesystem::remove(g.Path() / kStatisticsFileName);
    EXPECT_TRUE(records.VerifyStatistics().report); // failing again after it was valid
}

TEST_F(GameFolderTest, LeavingASeriesCostsTheEntry) {
    PlaySeries(6, 4, 100, "First");
    PlaySeries(6, 4, 50, "Second");
    // Removing slot 1 shifts the later entries up and leaves an empty entry behind them.
    records.RemovePlayer(1, false);
    EXPECT_EQ(FieldAt(Roster()[0], 1, 6), "Second");
    EXPECT_EQ(Roster()[1], EmptyEntry());
    records.RemovePlayer(6, false); // a new player has no entry yet
    EXPECT_EQ(FieldAt(Roster()[0], 1, 6), "Second");
    EXPECT_EQ(records.CheckRosterAtStart(false).outcome, RosterStartOutcome::Ok);
}

TEST_F(GameFolderTest, ChangingANameRewritesTheLocalRoster) {
    PlaySeries(6, 4, 100, "Before");
    // ChangeName rewrites the name, padded to 20 characters, and the password code of the entry;
    // an empty slot gives NoEntry.
    EXPECT_EQ(records.ChangeName(1, "After", "pw"), ChangeNameOutcome::Changed);
    EXPECT_EQ(FieldAt(Roster()[0], 1, 20), PaddedRight("After", 20));
    EXPECT_EQ(DecodePassword(FieldAt(Roster()[0], 45, 15)), "pw");
    EXPECT_EQ(records.ChangeName(2, "Nobody", "pw"), ChangeNameOutcome::NoEntry);
    EXPECT_EQ(records.CheckRosterAtStart(false).outcome, RosterStartOutcome::Ok);
}

TEST_F(GameFolderTest, ANameChangedDuringASeriesIsTheNameItEndsWith) {
    PlaySeries(6, 4, 100, "Alpha");
    // With equal ratings the entry written last goes above the other one.
    PlaySeries(6, 4, 100, "Beta"); // the same rating: Beta goes first, Alpha is line 2
    ASSERT_EQ(FieldAt(Roster()[1], 1, 5), "Alpha");

    // Alpha starts a series and renames itself; with its tie it moves up to line 1.
    TGameState state;
    state.PlayerSlot = 2;
    records.OpenHistoryRecord();
    std::string path;
    const std::optional<PlayerTotals> start = ParsePlayerRecordLine(*records.ReadRecordLine(2, false, path));
    ASSERT_TRUE(start);
    int newSlot = 0;
    EXPECT_EQ(records.ChangeName(2, "Gamma", "new", &newSlot), ChangeNameOutcome::Changed);
    EXPECT_EQ(newSlot, 1);
    state.PlayerSlot = static_cast<Byte>(newSlot);
    SeriesSummary s;
    s.deals = 4;
    s.balance = -300;
    s.dealNo = start->deals + 4;
    s.newTotal = start->score - 300;
    s.rating = NewRating(s.dealNo, s.balance, start->rating, start->deals);
    records.FinishSeriesRecord(state, s);

    const Lines roster = Roster();
    EXPECT_EQ(FieldAt(roster[0], 1, 4), "Beta");
    EXPECT_EQ(FieldAt(roster[1], 1, 20), PaddedRight("Gamma", 20));
    EXPECT_EQ(DecodePassword(FieldAt(roster[1], 45, 15)), "new");
    EXPECT_EQ(roster[2], EmptyEntry());

    // A new player's series takes the new password for the entry it writes.
    EXPECT_EQ(records.ChangeName(6, "Delta", "dd", &newSlot), ChangeNameOutcome::Changed);
    EXPECT_EQ(newSlot, 6);
    PlaySeries(6, 4, 900, "Delta");
    EXPECT_EQ(FieldAt(Roster()[0], 1, 5), "Delta");
    EXPECT_EQ(DecodePassword(FieldAt(Roster()[0], 45, 15)), "dd");
}

TEST_F(GameFolderTest, AWriteFailureIsReportedAndTheSeriesStillEnds) {
    PlaySeries(6, 36, 3000, "Pilot");
    const std::string before = FileBytes(Clb());
    // A folder standing at the ".new" path blocks the roster write, so a RosterWriteFailed notice
    // is sent and the file keeps its old bytes.
    std::filesystem::create_directories(Clb().string() + ".new");
    // The place is still reached in memory for the end-of-game dialog.
    EXPECT_EQ(PlaySeries(1, 4, 0), 1);
    EXPECT_EQ(notices, std::vector<StorageNoticeKind>{StorageNoticeKind::RosterWriteFailed});
    EXPECT_EQ(FileBytes(Clb()), before);
}

TEST_F(GameFolderTest, ARosterFoundNotWritableAtStartIsNotWritten) {
    PlaySeries(6, 4, 100, "Pilot");
    // Once the start check finds the roster unwritable, later series, removals and renames leave
    // it untouched and send no notice; ChangeName returns Skipped.
    testing::UnwritableFile locked(Clb());
    if (!locked.Done()) GTEST_SKIP() << "this file system cannot make the file unwritable";
    const RosterStartCheck check = records.CheckRosterAtStart(false);
    EXPECT_EQ(check.outcome, RosterStartOutcome::Ok);
    EXPECT_FALSE(check.writable);
    const std::string before = FileBytes(Clb());
    PlaySeries(1, 4, 100);
    records.RemovePlayer(1, false);
    EXPECT_EQ(records.ChangeName(1, "Other", ""), ChangeNameOutcome::Skipped);
    EXPECT_EQ(FileBytes(Clb()), before);
    EXPECT_TRUE(notices.empty());
    // The network roster was not found unwritable: its writes go on.
    EXPECT_TRUE(records.CheckRosterAtStart(true).writable);
}

TEST_F(GameFolderTest, RosterWritesCanBeSkipped) {
    const std::string before = FileBytes(Clb());
    // WriteRoster with false as the last argument writes nothing and returns Skipped; a path
    // inside a missing folder returns Failed.
    EXPECT_EQ(WriteRoster(Clb(), InitialRoster(true), false), WriteOutcome::Skipped);
    EXPECT_EQ(FileBytes(Clb()), before);
    EXPECT_EQ(WriteRoster(g.Path() / "missing" / "Quor.clb", InitialRoster(false)), WriteOutcome::Failed);
}

TEST_F(GameFolderTest, AMissingRosterIsReportedAtTheSeriesEnd) {
    std::filesystem::remove(Clb());
    std::string path;
    // The read fails but still reports the path it tried.
    EXPECT_FALSE(records.ReadRecordLine(1, false, path));
    EXPECT_EQ(path, Clb().string());
    TGameState state;
    state.PlayerSlot = 6;
    // Finishing without a roster returns place 0, sends RosterUnreadable once and does not create
    // the file.
    EXPECT_EQ(records.FinishSeriesRecord(state, SeriesSummary{0, 4, 4, 0, 0.0, false}), 0);
    EXPECT_EQ(notices, std::vector<StorageNoticeKind>{StorageNoticeKind::RosterUnreadable});
    EXPECT_FALSE(std::filesystem::exists(Clb()));
}

TEST(GameFolder, TheExecutableFolderWhenWritableElseTheUserDataFolder) {
    TempFolder g;
    // A folder that exists and can be written is used as is; otherwise the per-user path ends in
    // quor/game.
    EXPECT_EQ(DefaultGameFolder(g.Path()), g.Path());
    const std::filesystem::path elsewhere = DefaultGameFolder(g.Path() / "not there");
    EXPECT_EQ(elsewhere.filename(), "game");
    EXPECT_EQ(elsewhere.parent_path().filename(), "quor");
}

// An installed prefix is recognised by share/quor beside bin/; its game
// folder is per user even though root may write to bin/.
TEST(GameFolder, AnInstalledGameKeepsItsFilesPerUser) {
    TempFolder prefix;
    const std::filesystem::path bin = prefix.Path() / "bin";
    std::filesystem::create_directories(bin);
    // Without share/quor beside it, a folder named bin has no installed data folder and is used as
    // a portable game folder.
    EXPECT_EQ(InstalledDataFolder(bin), std::filesystem::path());
    EXPECT_EQ(DefaultGameFolder(bin), bin); // a portable folder that happens to be called bin

    std::filesystem::create_directories(prefix.Path() / "share" / "quor");
    EXPECT_EQ(InstalledDataFolder(bin), prefix.Path() / "share" / "quor");
    const std::filesystem::path folder = DefaultGameFolder(bin);
    EXPECT_NE(folder, bin);
    EXPECT_EQ(folder.filename(), "game");
    EXPECT_EQ(folder.parent_path().filename(), "quor");

    // share/quor beside a folder not called bin is no install.
    std::filesystem::create_directories(prefix.Path() / "games");
    EXPECT_EQ(InstalledDataFolder(prefix.Path() / "games"), std::filesystem::path());
}

} // namespace
} // namespace quor
