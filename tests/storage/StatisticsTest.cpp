/*
 * Tests the statistics file and the counters behind it. The file holds nine counter lines and a
 * tenth checksum line, each ending in CRLF. The counters come in three groups of won points, lost
 * points and deal count, chosen by the declaring side. StatisticsRows turns the counters into 14
 * labelled display rows. RecordDealStatistics reads the file, adds one deal and rewrites it with a
 * new checksum, but leaves a file it cannot parse untouched.
 */
#include <gtest/gtest.h>

#include "StorageTestFolder.h"
#include "storage/FileText.h"
#include "storage/StatisticsFile.h"

namespace quor {
namespace {

using testing::FileBytes;
using testing::PutFile;
using testing::TempFolder;

TEST(StatisticsChecksum, NineZerosGiveTheXorOf0x30RotatedBy0To8) {
    // 0x30 << 0..8: neighbouring rotations cancel except bit 4 of the first and bit 13 of the last.
    EXPECT_EQ(StatisticsChecksum("000000000"), 0x2010);
    // Nine zero counters are written as "0" lines, followed by 8208, which is 0x2010 in decimal:
    // the checksum of their nine digits joined together.
    EXPECT_EQ(StatisticsText(StatisticsCounters{}), "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n8208\r\n");
}

TEST(StatisticsChecksum, RotationWrapsAt32BitsAndTheResultIsSigned) {
    // The byte at index i is rotated left by i mod 32. So 0x80 rotated by 31 becomes 0x40, and
    // 0x01 rotated by 31 lands in the sign bit, which comes back as INT32_MIN.
    EXPECT_EQ(StatisticsChecksum(std::string(31, '\0') + '\x80'), 0x40);      // 0x80 rotated by 31
    EXPECT_EQ(StatisticsChecksum(std::string(31, '\0') + '\x01'), INT32_MIN); // the sign bit
    EXPECT_EQ(StatisticsChecksum(std::string(32, '\0') + '\x05'), 5);         // index 32 rotates by 0
    EXPECT_EQ(StatisticsChecksum(std::string("\x01\x01", 2)), 0x01 ^ 0x02);
}

TEST(StatisticsCounters, EachDealGoesToTheGroupOfTheDeclaringSide) {
    StatisticsCounters c{};
    // Sides 1 and 3 share counters 0 to 2, side 2 uses 3 to 5 and side 4 uses 6 to 8. A '+' deal
    // adds to won points, a '-' deal to lost points, and every deal adds one to the group's count.
    AddDealToStatistics(c, 1, '-', 120); // West, lost
    EXPECT_EQ(c, (StatisticsCounters{0, 120, 1, 0, 0, 0, 0, 0, 0}));
    AddDealToStatistics(c, 3, '+', 40); // East, won
    AddDealToStatistics(c, 2, '+', 0);  // North, equal totals
    AddDealToStatistics(c, 4, '-', 75); // South
    EXPECT_EQ(c, (StatisticsCounters{40, 120, 2, 0, 0, 1, 0, 75, 1}));
    AddDealToStatistics(c, 0, '+', 10); // no declarer: nothing
    EXPECT_EQ(c, (StatisticsCounters{40, 120, 2, 0, 0, 1, 0, 75, 1}));
}

TEST(StatisticsRows, DerivedRows) {
    // Row 9 matches the summed deal counts (5 + 0 + 3 = 8), and row 10 matches net points (130 won
    // − 90 lost = 40). The share rows end in "+" or "-", except for 0%.
    const std::vector<StatisticsRow> rows = StatisticsRows({100, 40, 5, 0, 0, 0, 30, 50, 3});
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows[0].labelKey, "B414");
    EXPECT_EQ(rows[13].labelKey, "B427");
    EXPECT_EQ(rows[0].value, "100");
    EXPECT_EQ(rows[8].value, "3");
    EXPECT_EQ(rows[9].value, "8");
    EXPECT_EQ(rows[10].value, "40");
    EXPECT_EQ(rows[11].value, "75% +");
    EXPECT_EQ(rows[12].value, "0%");
    EXPECT_EQ(rows[13].value, "25% -");
}

TEST(StatisticsRows, SharesWhenTheTotalIsZeroOrRoundsToAHalf) {
    // Won and lost cancel out: every share shows 0%.
    std::vector<StatisticsRow> rows = StatisticsRows({50, 0, 1, 0, 50, 1, 0, 0, 0});
    EXPECT_EQ(rows[10].value, "0");
    EXPECT_EQ(rows[11].value, "0%");
    EXPECT_EQ(rows[12].value, "0%");
    // 1 of 8 is 12.5%: the half goes to the even neighbour; 7 of 8 is 87.5% -> 88.
    rows = StatisticsRows({1, 0, 1, 7, 0, 1, 0, 0, 0});
    EXPECT_EQ(rows[11].value, "12% +");
    EXPECT_EQ(rows[12].value, "88% +");
    EXPECT_EQ(rows[13].value, "0%");
}

TEST(StatisticsFile, ReadCheckAndRecord) {
    TempFolder g;
    // The folder is new, so the file is reported Missing before it is written.
    EXPECT_EQ(VerifyStatistics(g.Path()), StatisticsStatus::Missing);
    PutFile(g.Path() / kStatisticsFileName, StatisticsText(StatisticsCounters{}));
    EXPECT_EQ(VerifyStatistics(g.Path()), StatisticsStatus::Valid);

    // West loses 120 and South wins 300, and each write must leave a file that still verifies.
    ASSERT_EQ(RecordDealStatistics(g.Path(), 1, '-', 120), StatisticsWrite::Written);
    ASSERT_EQ(RecordDealStatistics(g.Path(), 4, '+', 300), StatisticsWrite::Written);
    EXPECT_EQ(ReadStatistics(g.Path()), (StatisticsCounters{0, 120, 1, 0, 0, 0, 300, 0, 1}));
    EXPECT_EQ(VerifyStatistics(g.Path()), StatisticsStatus::Valid);
    // Rewriting keeps exactly ten lines.
    EXPECT_EQ(SplitLines(FileBytes(g.Path() / kStatisticsFileName)).size(), 10u);
}

TEST(StatisticsFile, AnEditedDigitMakesTheFileInvalid) {
    const std::string valid = StatisticsText({100, 40, 5, 0, 0, 0, 30, 50, 3});
    EXPECT_EQ(CheckStatisticsText(valid), StatisticsStatus::Valid);
    for (std::size_t i = 0; i < valid.size(); ++i) {
        if (valid[i] < '0' || valid[i] > '9') continue;
        std::string edited = valid;
        // Changing 9 to 8 and any other digit to the next one always gives a different digit, so
        // each edit must fail the checksum.
        edited[i] = valid[i] == '9' ? '8' : static_cast<char>(valid[i] + 1);
        EXPECT_EQ(CheckStatisticsText(edited), StatisticsStatus::Invalid) << "at " << i;
    }
    // Too few lines, or none at all, are Invalid.
    EXPECT_EQ(CheckStatisticsText("0\r\n0\r\n"), StatisticsStatus::Invalid);
    EXPECT_EQ(CheckStatisticsText(""), StatisticsStatus::Invalid);
}

TEST(StatisticsFile, NegativeCountersAndUnreadableLines) {
    const std::string text = StatisticsText({-5, 0, 0, 0, 0, 0, 0, 0, 0});
    // A negative counter is written with its minus sign and parses back as it was.
    EXPECT_EQ(SplitLines(text)[0], "-5");
    EXPECT_EQ(ParseStatistics(text), (StatisticsCounters{-5, 0, 0, 0, 0, 0, 0, 0, 0}));
    // A line that is not a number makes ParseStatistics return no value at all.
    EXPECT_FALSE(ParseStatistics("1\r\n2\r\nx\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n0\r\n"));
    TempFolder g;
    PutFile(g.Path() / kStatisticsFileName, "1\r\n2\r\nx\r\n");
    // A file that cannot be parsed is reported Unreadable and left byte for byte as it was.
    EXPECT_EQ(RecordDealStatistics(g.Path(), 2, '+', 10), StatisticsWrite::Unreadable);
    EXPECT_EQ(FileBytes(g.Path() / kStatisticsFileName), "1\r\n2\r\nx\r\n");
}

} // namespace
} // namespace quor
