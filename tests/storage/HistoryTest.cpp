/*
 * Covers the history file format and its handling. Each record line is 114 characters: fixed
 * columns for time, date, name, deals, result, rating and kind, then three five-digit sums over
 * the first 99 characters. Every file ends with a seal line and a total line, which
 * CheckHistoryText uses to find edits or broken structure. AppendHistory numbers files from 0001
 * and starts the next file after 840 records. It moves a damaged file aside before reusing its
 * number and keeps the previous file when a write fails. The viewer lists files up to the first
 * one that fails and returns their rows.
 */
#include <gtest/gtest.h>

#include "StorageTestFolder.h"
#include "core/Text1251.h"
#include "storage/HistoryFile.h"
#include "storage/HistoryFormat.h"

namespace quor {
namespace {

using testing::FileBytes;
using testing::PutFile;
using testing::TempFolder;

// std::tm counts months from 0 and years from 1900; seconds and the other fields stay zero.
std::tm At(int hour, int minute, int day, int month, int year) {
    std::tm t{};
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_mday = day;
    t.tm_mon = month - 1;
    t.tm_year = year - 1900;
    return t;
}

HisStr Record(const std::string& name, int deals, int result, double rating,
              GameKind kind = GameKind::Local) {
    return HisStr{name, deals, result, rating, kind};
}

// With std::nullopt the text starts a new file, holding n identical filler records followed by the
// closing lines.
std::string FileOf(int records) {
    return AppendHistoryText(std::nullopt, std::vector<HisStr>(records, Record("Filler", 4, 100, 0.5)),
                             At(12, 0, 1, 1, 2024));
}

TEST(HistoryFormat, RecordLineColumns) {
    // The columns are time 0-5, date 5-15, name 15-66, deals 66-69, result 69-79, rating 79-89
    // with a comma, kind tag and '#' 89-99, then three sums 99-114.
    const std::string line = HistoryRecordLine(Record("Svetlana", 12, -340, -1.5), At(9, 5, 3, 2, 2024));
    ASSERT_EQ(line.size(), 114u);
    EXPECT_EQ(line.substr(0, 5), "09:05");
    EXPECT_EQ(line.substr(5, 10), "03.02.2024");
    EXPECT_EQ(line.substr(15, 51), PaddedRight("Svetlana", 51));
    EXPECT_EQ(line.substr(66, 3), " 12");
    EXPECT_EQ(line.substr(69, 10), "      -340");
    EXPECT_EQ(line.substr(79, 10), "     -1,50");
    EXPECT_EQ(line.substr(89, 10), "L#########");
    const HistorySums s = HistoryLineSums(line);
    char sums[32];
    std::snprintf(sums, sizeof sums, "%05lld%05lld%05lld", s.s1, s.s2, s.s3);
    EXPECT_EQ(line.substr(99), sums);
    for (auto [kind, tag] :
         {std::pair{GameKind::Account, 'A'}, {GameKind::Tournament, 'T'}, {GameKind::Network, 'N'}})
        EXPECT_EQ(HistoryRecordLine(Record("x", 1, 0, 0, kind), At(0, 0, 1, 1, 2024))[89], tag);
}

TEST(HistoryFormat, LineSumsCoverTheFirst99Characters) {
    // s1 adds the codes of all counted characters: 97 + 98 + 99 for "abc". For this input s2 is
    // the code of 'b' and s3 the code of 'c'.
    const HistorySums s = HistoryLineSums("abc");
    EXPECT_EQ(s.s1, 97 + 98 + 99);
    EXPECT_EQ(s.s2, 98);
    EXPECT_EQ(s.s3, 99);
    std::string line(99, 'a');
    line += "zzzzz";
    // Characters past the 99th are not counted, so the trailing 'z's leave s1 at 99 * 97.
    EXPECT_EQ(HistoryLineSums(line).s1, 99 * 97);
}

TEST(HistoryFormat, NamesFill51Characters) {
    const std::string exact(51, 'n');
    EXPECT_EQ(HistoryRecordLine(Record(exact, 1, 0, 0), At(0, 0, 1, 1, 2024)).substr(15, 51), exact);
    const std::string longer = exact + "/more";
    // A longer name is cut to 51 characters, so the line keeps its 114 characters.
    const std::string line = HistoryRecordLine(Record(longer, 1, 0, 0), At(0, 0, 1, 1, 2024));
    EXPECT_EQ(line.substr(15, 51), exact);
    EXPECT_EQ(line.size(), 114u);
}

TEST(HistoryFormat, SealAndTotalLines) {
    const std::string seal = HistorySealLine();
    ASSERT_EQ(seal.size(), 114u);
    EXPECT_EQ(seal[0], '$');
    EXPECT_EQ(static_cast<unsigned char>(seal[1]), 158);
    EXPECT_EQ(seal.substr(2, 97), "}" + std::string(96, '#'));
    // Two records, the seal and the total give 4 lines; the total line is 30 characters, and its
    // first 10 digits hold the s1 sums of the three lines above it.
    const Lines lines = SplitLines(FileOf(2));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], seal);
    long long t1 = 0;
    for (int i = 0; i < 3; ++i) t1 += HistoryLineSums(lines[i]).s1;
    ASSERT_EQ(lines[3].size(), 30u);
    EXPECT_EQ(std::stoll(lines[3].substr(0, 10)), t1);
}

TEST(HistoryCheck, IntactFilesCountTheirRecords) {
    EXPECT_EQ(CheckHistoryText(FileOf(1)).records, 1);
    EXPECT_TRUE(CheckHistoryText(FileOf(1)).intact);
    const std::string two =
        AppendHistoryText(FileOf(1), {Record("Second", 8, 50, 1.0)}, At(1, 2, 3, 4, 2025));
    const HistoryCheck check = CheckHistoryText(two);
    EXPECT_TRUE(check.intact);
    EXPECT_EQ(check.records, 2);
    // Appending keeps the earlier record lines as they were written.
    EXPECT_EQ(SplitLines(two)[0], SplitLines(FileOf(1))[0]); // earlier records stay as written
}

TEST(HistoryCheck, AnyEditAmongTheFirst99CharactersFails) {
    const std::string file = FileOf(2);
    for (int lineIndex : {0, 1, 2}) {
        for (int i = 0; i < 99; ++i) {
            Lines lines = SplitLines(file);
            // Swapping between 'x' and 'y' always changes the character, even where it already was
            // 'x'.
            lines[lineIndex][i] = lines[lineIndex][i] == 'x' ? 'y' : 'x';
            EXPECT_FALSE(CheckHistoryText(JoinLines(lines)).intact)
                << "line " << lineIndex + 1 << " at " << i + 1;
        }
    }
}

TEST(HistoryCheck, BrokenStructuresFail) {
    Lines lines = SplitLines(FileOf(2));
    const auto without = [&](std::size_t index) {
        Lines copy = lines;
        // The cast gives the signed type needed for iterator arithmetic.
        copy.erase(copy.begin() + static_cast<long>(index));
        return JoinLines(copy);
    };
    EXPECT_FALSE(CheckHistoryText(without(3)).intact); // no total line
    EXPECT_FALSE(CheckHistoryText(without(2)).intact); // no seal line
    Lines shortLine = lines;
    shortLine[0].pop_back(); // 113 characters
    EXPECT_FALSE(CheckHistoryText(JoinLines(shortLine)).intact);
    Lines badTotal = lines;
    badTotal[3] = "0000000001" + badTotal[3].substr(10);
    EXPECT_FALSE(CheckHistoryText(JoinLines(badTotal)).intact);
    // Empty text has no seal or total line, so it is not intact.
    EXPECT_FALSE(CheckHistoryText("").intact);
}

TEST(HistoryFiles, TheFirstSeriesCreatesTheFolderAndFile0001) {
    TempFolder g;
    const HistoryAppendResult r =
        AppendHistory(g.Path(), {Record("First", 4, 250, 0.625)}, std::time(nullptr));
    ASSERT_TRUE(r.written);
    EXPECT_EQ(r.fileNumber, 1);
    EXPECT_EQ(r.path, g.Path() / "History" / "Quor_I0001.hst");
    const Lines lines = SplitLines(FileBytes(r.path));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(15, 5), "First");
    // The file ends with CRLF.
    EXPECT_EQ(FileBytes(r.path).substr(FileBytes(r.path).size() - 2), "\r\n");
    const HistoryFileStatus status = VerifyHistoryFile(g.Path(), 1);
    EXPECT_TRUE(status.intact);
    EXPECT_EQ(status.records, 1);
    EXPECT_EQ(status.fileDate.size(), 10u);
    // File 2 was never written, so it is not intact.
    EXPECT_FALSE(VerifyHistoryFile(g.Path(), 2).intact);
}

TEST(HistoryFiles, After840RecordsTheNextSeriesStartsFile2) {
    TempFolder g;
    std::filesystem::create_directories(HistoryFolder(g.Path()));
    // 839 records plus one fill file 1 to 840, and the next append starts file 2.
    PutFile(HistoryFilePath(g.Path(), 1), FileOf(839));
    HistoryAppendResult r = AppendHistory(g.Path(), {Record("A", 4, 0, 0)}, std::time(nullptr));
    EXPECT_EQ(r.fileNumber, 1);
    EXPECT_EQ(VerifyHistoryFile(g.Path(), 1).records, 840);
    r = AppendHistory(g.Path(), {Record("B", 4, 0, 0)}, std::time(nullptr));
    EXPECT_EQ(r.fileNumber, 2);
    EXPECT_EQ(r.path.filename(), "Quor_I0002.hst");
    EXPECT_EQ(VerifyHistoryFile(g.Path(), 1).records, 840);
    EXPECT_EQ(VerifyHistoryFile(g.Path(), 2).records, 1);
}

TEST(HistoryFiles, AFailedFileIsMovedAsideBeforeItsNumberIsReused) {
    TempFolder g;
    std::filesystem::create_directories(HistoryFolder(g.Path()));
    const std::filesystem::path first = HistoryFilePath(g.Path(), 1);
    std::string damaged = FileOf(5);
    // Changing a character inside the first record breaks its check, so the file counts as
    // damaged.
    damaged[20] = '!';
    PutFile(first, damaged);
    PutFile(first.string() + ".bad1", "an older damaged file");

    const HistoryAppendResult r = AppendHistory(g.Path(), {Record("New", 4, 0, 0)}, std::time(nullptr));
    ASSERT_TRUE(r.written);
    EXPECT_EQ(r.fileNumber, 1);
    ASSERT_TRUE(r.movedAside);
    // .bad1 is taken, so the damaged file gets the next free suffix, .bad2; file 1 starts again
    // with only the new record.
    EXPECT_EQ(r.movedAside->filename(), "Quor_I0001.hst.bad2");
    EXPECT_EQ(FileBytes(*r.movedAside), damaged);
    EXPECT_EQ(FileBytes(first.string() + ".bad1"), "an older damaged file");
    EXPECT_EQ(VerifyHistoryFile(g.Path(), 1).records, 1);
}

TEST(HistoryFiles, AWriteFailureLeavesThePreviousFile) {
    TempFolder g;
    std::filesystem::create_directories(HistoryFolder(g.Path()));
    const std::string intact = FileOf(3);
    PutFile(HistoryFilePath(g.Path(), 1), intact);
    // Something that is not ours stands where the new file is prepared.
    std::filesystem::create_directories(HistoryFilePath(g.Path(), 1).string() + ".new");
    const HistoryAppendResult r = AppendHistory(g.Path(), {Record("X", 4, 0, 0)}, std::time(nullptr));
    EXPECT_FALSE(r.written);
    EXPECT_EQ(FileBytes(HistoryFilePath(g.Path(), 1)), intact);
}

TEST(HistoryViewer, ListsFilesUntilTheFirstThatFailsAndShowsTheirRows) {
    TempFolder g;
    std::filesystem::create_directories(HistoryFolder(g.Path()));
    PutFile(HistoryFilePath(g.Path(), 1), FileOf(2));
    PutFile(HistoryFilePath(g.Path(), 2),
            AppendHistoryText(std::nullopt,
                              {Record(Utf8ToCp1251Lossy("Анна"), 12, -340, -1.5, GameKind::Local),
                               Record("a/b", 4, 60, 2.0, GameKind::Network),
                               Record("c", 4, 1, 3.0, GameKind::Account),
                               Record("d", 4, 2, 4.0, GameKind::Tournament)},
                              At(21, 7, 30, 12, 2023)));
    std::string broken = FileOf(1);
    broken[3] = '7';
    // File 3 fails its check, so the listing stops at file 2 and leaves out file 4 even though it
    // is intact.
    PutFile(HistoryFilePath(g.Path(), 3), broken);
    PutFile(HistoryFilePath(g.Path(), 4), FileOf(1));

    const std::vector<HistoryFileEntry> files = ListHistoryFiles(g.Path());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].number, 1);
    // The label is "File I0002 " followed by 10 more characters.
    EXPECT_EQ(files[1].label.substr(0, 11), "File I0002 ");
    EXPECT_EQ(files[1].label.size(), 21u);

    const std::vector<HistoryRow> rows = ReadHistoryRows(g.Path(), 2);
    ASSERT_EQ(rows.size(), 4u);
    // The name stored through Utf8ToCp1251Lossy comes back in the row as UTF-8.
    EXPECT_EQ(rows[0].Player, "Анна");
    EXPECT_EQ(rows[0].Time, "21:07");
    EXPECT_EQ(rows[0].Date, "30.12.2023");
    EXPECT_EQ(rows[0].Games, "12");
    EXPECT_EQ(rows[0].Result, "-340");
    EXPECT_EQ(rows[0].Rating, "-1,50");
    const char* words[] = {"Local", "Net", "Account", "Tourney"};
    for (int i = 0; i < 4; ++i) EXPECT_STREQ(GameKindWord(rows[i].Kind), words[i]);
    // A file that fails its check gives no rows, and a folder that does not exist gives no files.
    EXPECT_TRUE(ReadHistoryRows(g.Path(), 3).empty());
    EXPECT_TRUE(ListHistoryFiles(g.Path() / "nothing").empty());
}

} // namespace
} // namespace quor
