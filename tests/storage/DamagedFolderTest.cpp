// A game folder damaged by hand, by a kill or by a hostile peer: every case
// must be refused or completed without a crash and without losing a record.

#include <gtest/gtest.h>

#include <chrono>

#include "StorageTestFolder.h"
#include "core/PlayerRecord.h"
#include "core/Rating.h"
#include "storage/GameFolderRecords.h"
#include "storage/HistoryFile.h"
#include "storage/InitialFiles.h"
#include "storage/RosterFormat.h"
#include "storage/SeriesJournal.h"
#include "storage/Settings.h"

namespace quor {
namespace {

using testing::FileBytes;
using testing::PutFile;
using testing::TempFolder;

// The series end as the table runs it; `cutAfterHistory` stops where a kill would.
struct SeriesEnd {
    explicit SeriesEnd(const std::filesystem::path& folder) : records(folder) {
        records.SetNoticeSink([this](const StorageNotice& n) { notices.push_back(n.kind); });
        records.SetClock([] { return std::time_t{1700000000}; });
    }
    void Play(int slot, int deals, int balance, const std::string& name, bool cutAfterHistory = false) {
        TGameState g;
        g.PlayerSlot = static_cast<Byte>(slot);
        g.PlayerName = name;
        records.OpenHistoryRecord();
        PlayerTotals start;
        if (slot <= 5) {
            std::string path;
            const std::optional<std::string> line = records.ReadRecordLine(slot, false, path);
            ASSERT_TRUE(line);
            start = ParsePlayerRecordLine(*line).value_or(PlayerTotals{});
        }
        SeriesSummary s;
        s.balance = balance;
        s.deals = deals;
        s.dealNo = start.deals + deals;
        s.newTotal = start.score + balance;
        s.rating = NewRating(s.dealNo, balance, start.rating, start.deals);
        records.AppendHistory(g, s);
        if (!cutAfterHistory) records.FinishSeriesRecord(g, s);
    }
    GameFolderRecords records;
    std::vector<StorageNoticeKind> notices;
};

Lines SealedInitialRoster() {
    Lines lines = InitialRoster(false);
    lines[0] = EntryLine("Member", 1.25, 12, 300, PasswordCode("pw"));
    SealRoster(lines);
    return lines;
}

TEST(DamagedFolder, AFolderInPlaceOfAFileIsRefusedNotThrown) {
    TempFolder g;
    WriteInitialFiles(g.Path());
    for (const char* name : {"Quor.sta", "Quor.clb", "Quor.net", "Quor.ini", "History/Quor_I0001.hst"}) {
        std::filesystem::remove(g.Path() / name);
        std::filesystem::create_directories(g.Path() / name);
    }
    EXPECT_FALSE(ReadWholeFile(g.Path() / "Quor.clb"));
    EXPECT_EQ(LoadSettings(g.Path() / "Quor.ini"), DefaultSettings());
    EXPECT_EQ(SaveSettings(g.Path() / "Quor.ini", DefaultSettings(), false), SaveResult::Failed);
    EXPECT_EQ(CheckRosterAtStart(g.Path() / "Quor.clb").outcome, RosterStartOutcome::Incorrect);
    EXPECT_EQ(CheckRosterAtStart(g.Path() / "Quor.net").outcome, RosterStartOutcome::Incorrect);
    EXPECT_EQ(VerifyStatistics(g.Path()), StatisticsStatus::Missing);
    EXPECT_EQ(RecordDealStatistics(g.Path(), 1, '+', 40), StatisticsWrite::Unreadable);
    EXPECT_FALSE(VerifyHistoryFile(g.Path(), 1).intact);
    EXPECT_TRUE(ListHistoryFiles(g.Path()).empty());

    // The history folder in the way is kept aside; the record goes to a file of its own.
    const HistoryAppendResult appended =
        AppendHistory(g.Path(), {HisStr{"Ann", 4, 100, 0.5, GameKind::Local}}, 1700000000);
    EXPECT_TRUE(appended.written);
    ASSERT_TRUE(appended.movedAside);
    EXPECT_TRUE(std::filesystem::is_directory(*appended.movedAside));
    EXPECT_EQ(VerifyHistoryFile(g.Path(), 1).records, 1);
}

TEST(DamagedFolder, EntryFieldsOutOfRangeAreRefusedEvenWithMatchingChecksums) {
    const Lines good = SealedInitialRoster();
    ASSERT_EQ(CheckRosterText(JoinLines(good)).outcome, RosterStartOutcome::Ok);
    struct Case {
        const char* what;
        int line, pos;
        std::string text;
    };
    const Case cases[] = {
        {"negative deals", 1, 31, "     -5"},
        {"deals not a number", 1, 31, "   1x2 "},
        {"rating beyond 99.99", 1, 21, "999,000000"},
        {"rating of letters", 1, 21, "  abc,defg"},
        {"score not a number", 1, 39, "  --12"},
        {"password code out of range", 1, 45, "999"},
        {"control character in a name", 1, 3, "\x01"},
        {"blank name", 1, 1, std::string(20, ' ')},
        {"top-ten score not a number", 6, 21, "  12a4"},
        {"control character in a top-ten name", 7, 2, "\t"},
    };
    for (const Case& c : cases) {
        Lines lines = good;
        lines[c.line - 1].replace(c.pos - 1, c.text.size(), c.text);
        SealRoster(lines);
        EXPECT_TRUE(RosterChecksumsMatch(lines)) << c.what;
        EXPECT_EQ(CheckRosterText(JoinLines(lines)).outcome, RosterStartOutcome::Incorrect) << c.what;
    }

    // A series never starts from such an entry: the table gets no line and reports it.
    TempFolder g;
    Lines negative = good;
    negative[0].replace(30, 7, "     -5");
    ASSERT_EQ(WriteRoster(g.Path() / kLocalRosterName, negative), WriteOutcome::Written);
    GameFolderRecords records(g.Path());
    std::string path;
    EXPECT_FALSE(records.ReadRecordLine(1, false, path));
    ASSERT_EQ(WriteRoster(g.Path() / kLocalRosterName, good), WriteOutcome::Written);
    EXPECT_TRUE(records.ReadRecordLine(1, false, path));
}

TEST(DamagedFolder, ANameWithALineEndNeverSplitsTheRoster) {
    for (const char* name : {"Ann\nBob", "Ann\rBob", "Ann\x01", " ", "", "123456789012345678901"})
        EXPECT_FALSE(ValidRosterNameUtf8(name)) << name;
    for (const char* name : {"Ann Bob", "Ольга", "12345678901234567890"})
        EXPECT_TRUE(ValidRosterNameUtf8(name));

    // Whatever reaches the records, the roster stays one that the next start accepts.
    TempFolder g;
    WriteInitialFiles(g.Path());
    SeriesEnd end(g.Path());
    end.Play(6, 4, 200, "Ann\nBob");
    EXPECT_EQ(CheckRosterAtStart(g.Path() / kLocalRosterName).outcome, RosterStartOutcome::Ok);
    EXPECT_EQ(FieldAt(SplitLines(FileBytes(g.Path() / kLocalRosterName))[0], 1, 20),
              PaddedRight("Ann Bob", 20));
    EXPECT_EQ(VerifyHistoryFile(g.Path(), 1).records, 1);
    EXPECT_EQ(end.records.ChangeName(1, "Eve\nMallory", "pw"), ChangeNameOutcome::WriteFailed);
    EXPECT_EQ(CheckRosterAtStart(g.Path() / kLocalRosterName).outcome, RosterStartOutcome::Ok);

    // A value of the settings cannot shift the lines of its file either.
    TSettings s = DefaultSettings();
    s.PlayerName = "Ann\r\nBob";
    EXPECT_EQ(SettingsLines(s).size(), 35u);
    EXPECT_EQ(SplitLines(JoinLines(SettingsLines(s))).size(), 35u);
}

TEST(DamagedFolder, AHugeRosterLineIsRefusedWithoutOverflow) {
    Lines lines = SealedInitialRoster();
    lines[0] += std::string(10u << 20, 'z'); // 10 MB
    const RosterSums sums = RosterChecksums(lines);
    EXPECT_GT(sums.c1, 1200000000LL);
    EXPECT_EQ(CheckRosterText(JoinLines(lines)).outcome, RosterStartOutcome::Incorrect);
    TempFolder g;
    PutFile(g.Path() / kLocalRosterName, JoinLines(lines));
    EXPECT_EQ(CheckRosterAtStart(g.Path() / kLocalRosterName).outcome, RosterStartOutcome::Incorrect);
}

TEST(DamagedFolder, HugeOrHostileSettingsKeepTheirDefaultsAndReadQuickly) {
    TSettings wanted = DefaultSettings();
    wanted.FontNames[0] = "DejaVu Sans";
    wanted.PeerAddress = "10.0.0.7";
    wanted.PeerPort = "4000";
    wanted.PlayerName = "Pilot";
    wanted.OnlineNick = "Nick";
    Lines lines = SettingsLines(wanted);
    ASSERT_EQ(ParseSettings(lines), wanted);

    // The value each line sets.
    const auto valueOf = [](const TSettings& s, int line) {
        return line == 10   ? s.FontNames[0]
               : line == 19 ? s.PeerAddress
               : line == 20 ? s.PeerPort
               : line == 24 ? s.PlayerName
                            : s.OnlineNick;
    };
    struct Case {
        int line;
        std::string text;
    };
    const Case cases[] = {{10, std::string(2u << 20, 'F')},
                          {10, std::string(65, 'F')},
                          {10, "Font\tName"},
                          {19, std::string(300, '1')},
                          {20, "99999"},
                          {20, "port"},
                          {24, std::string(21, 'N')},
                          {24, "Name\x02"},
                          {27, "Nick\x7F"}};
    for (const Case& c : cases) {
        Lines hostile = lines;
        hostile[c.line - 1] = c.text;
        const TSettings s = ParseSettings(hostile);
        EXPECT_EQ(valueOf(s, c.line), valueOf(DefaultSettings(), c.line)) << c.line;
        for (int other : {10, 19, 20, 24, 27}) {
            if (other == c.line) continue;
            EXPECT_EQ(valueOf(s, other), valueOf(wanted, other)) << c.line << " " << other;
        }
    }

    TempFolder g;
    lines[9] = std::string(2u << 20, 'F');
    PutFile(g.Path() / "Quor.ini", JoinLines(lines));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(LoadSettings(g.Path() / "Quor.ini"), DefaultSettings());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(DamagedFolder, AnEmptyFileLeftByACutOffFirstStartIsReplaced) {
    TempFolder g;
    PutFile(g.Path() / kLocalRosterName, "");
    PutFile(g.Path() / kStatisticsFileName, "");
    PutFile(g.Path() / (std::string(kNetworkRosterName) + ".new"), "half a roster"); // a temporary file
    const InitialFilesResult initial = WriteInitialFiles(g.Path());
    EXPECT_EQ(initial.written.size(), 3u);
    EXPECT_TRUE(initial.failed.empty());
    for (const char* name : {kLocalRosterName, kNetworkRosterName})
        EXPECT_EQ(CheckRosterAtStart(g.Path() / name).outcome, RosterStartOutcome::Ok) << name;
    EXPECT_EQ(VerifyStatistics(g.Path()), StatisticsStatus::Valid);
    EXPECT_FALSE(std::filesystem::exists(g.Path() / (std::string(kNetworkRosterName) + ".new")));

    // A file with content is never touched.
    PutFile(g.Path() / kStatisticsFileName, "0\r\n");
    EXPECT_TRUE(WriteInitialFiles(g.Path()).written.empty());
    EXPECT_EQ(FileBytes(g.Path() / kStatisticsFileName), "0\r\n");
}

TEST(DamagedFolder, AStaleTemporaryFileThatNamesTheFileItselfIsNotWrittenThrough) {
    // A kill between the link of a new file and the removal of its temporary
    // leaves two names of one file; a later write must still replace the
    // file whole, never rewrite it in place.
    TempFolder g;
    const std::filesystem::path clb = g.Path() / kLocalRosterName, temporary = clb.string() + ".new";
    PutFile(clb, "old roster");
    std::filesystem::create_hard_link(clb, temporary);
    struct stat before {};
    ASSERT_EQ(::stat(clb.c_str(), &before), 0);
    ASSERT_TRUE(WriteWholeFile(clb, "new roster"));
    struct stat after {};
    ASSERT_EQ(::stat(clb.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(FileBytes(clb), "new roster");
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

TEST(DamagedFolder, AKillBetweenHistoryAndRosterIsCompletedByTheNextStart) {
    TempFolder g;
    WriteInitialFiles(g.Path());
    const std::string rosterBefore = FileBytes(g.Path() / kLocalRosterName);
    {
        SeriesEnd cut(g.Path());
        cut.Play(6, 4, 300, "Ann", /*cutAfterHistory=*/true);
        EXPECT_EQ(VerifyHistoryFile(g.Path(), 1).records, 1);
        EXPECT_EQ(FileBytes(g.Path() / kLocalRosterName), rosterBefore);
        EXPECT_TRUE(std::filesystem::exists(g.Path() / kJournalFileName));
    }
    // The next start writes what the journal holds, once.
    SeriesEnd next(g.Path());
    EXPECT_FALSE(std::filesystem::exists(g.Path() / kJournalFileName));
    EXPECT_TRUE(next.notices.empty());
    const Lines roster = SplitLines(FileBytes(g.Path() / kLocalRosterName));
    EXPECT_EQ(FieldAt(roster[0], 1, 3), "Ann");
    EXPECT_EQ(CheckRosterAtStart(g.Path() / kLocalRosterName).outcome, RosterStartOutcome::Ok);
    EXPECT_EQ(VerifyHistoryFile(g.Path(), 1).records, 1);

    // A finished series leaves no journal; the next one builds on it.
    next.Play(1, 4, 100, "");
    EXPECT_FALSE(std::filesystem::exists(g.Path() / kJournalFileName));
    EXPECT_EQ(VerifyHistoryFile(g.Path(), 1).records, 2);
    EXPECT_EQ(FieldAt(SplitLines(FileBytes(g.Path() / kLocalRosterName))[0], 31, 7), "      8");
}

TEST(DamagedFolder, AJournalThatIsNotWholeOrNamesOtherFilesWritesNothing) {
    const std::string roster = JoinLines(SealedInitialRoster());
    const std::string whole = JournalText({{"Quor.clb", roster}, {"History/Quor_I0001.hst", "x"}});
    ASSERT_TRUE(ParseJournal(whole));
    std::string flipped = whole;
    flipped[40] ^= 1;
    const std::string cases[] = {whole.substr(0, whole.size() - 3),
                                 flipped,
                                 JournalText({{"../Quor.clb", roster}}),
                                 JournalText({{"Quor.ini", roster}}),
                                 JournalText({{"History/Quor_I0000.hst", "x"}}),
                                 ""};
    for (const std::string& text : cases) {
        EXPECT_FALSE(ParseJournal(text)) << text.size();
        TempFolder g;
        PutFile(g.Path() / kJournalFileName, text);
        const JournalReplay replay = CompleteJournal(g.Path());
        EXPECT_TRUE(replay.damaged);
        EXPECT_FALSE(std::filesystem::exists(g.Path() / kLocalRosterName));
        EXPECT_FALSE(std::filesystem::exists(g.Path().parent_path() / kLocalRosterName));
        EXPECT_TRUE(std::filesystem::exists(g.Path() / (std::string(kJournalFileName) + ".bad")));
    }
}

TEST(DamagedFolder, AStoredChecksumFieldIsCheckedNotTrusted) {
    TempFolder g;
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(
            AppendHistory(g.Path(), {HisStr{"Ann", 4, 100 + i, 0.5, GameKind::Local}}, 1700000000).written);
    std::string text = FileBytes(HistoryFilePath(g.Path(), 1));
    // One digit of the first record's stored S1, the characters before it untouched.
    text[99] = text[99] == '9' ? '8' : static_cast<char>(text[99] + 1);
    PutFile(HistoryFilePath(g.Path(), 1), text);
    EXPECT_FALSE(VerifyHistoryFile(g.Path(), 1).intact);

    // The next series keeps the damaged file aside whole and starts a file that passes its own check.
    const HistoryAppendResult next =
        AppendHistory(g.Path(), {HisStr{"Bob", 4, 50, 0.5, GameKind::Local}}, 1700000000);
    EXPECT_TRUE(next.written);
    ASSERT_TRUE(next.movedAside);
    EXPECT_EQ(FileBytes(*next.movedAside), text);
    EXPECT_EQ(VerifyHistoryFile(g.Path(), 1).records, 1);
    EXPECT_EQ(AppendHistory(g.Path(), {HisStr{"Eve", 4, 50, 0.5, GameKind::Local}}, 1700000000).movedAside,
              std::nullopt);
    EXPECT_EQ(VerifyHistoryFile(g.Path(), 1).records, 2);
}

TEST(DamagedFolder, ARosterThatIsASymbolicLinkStaysALink) {
    TempFolder g;
    WriteInitialFiles(g.Path());
    std::filesystem::create_directories(g.Path() / "kept");
    std::filesystem::rename(g.Path() / kLocalRosterName, g.Path() / "kept" / kLocalRosterName);
    std::filesystem::create_symlink(std::filesystem::path("kept") / kLocalRosterName,
                                    g.Path() / kLocalRosterName);
    SeriesEnd end(g.Path());
    end.Play(6, 4, 200, "Ann");
    EXPECT_TRUE(end.notices.empty());
    EXPECT_TRUE(std::filesystem::is_symlink(g.Path() / kLocalRosterName));
    EXPECT_EQ(FieldAt(SplitLines(FileBytes(g.Path() / "kept" / kLocalRosterName))[0], 1, 3), "Ann");
}

} // namespace
} // namespace quor
