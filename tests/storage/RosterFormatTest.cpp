#include <gtest/gtest.h>

#include "core/Rating.h"
#include "core/Text1251.h"
#include "storage/FileText.h"
#include "storage/RosterFile.h"
#include "storage/RosterFormat.h"

namespace quor {
namespace {

TEST(RosterFormat, RatingWithSixDecimals) {
    // Ratings print with six decimals in a 10-character field, so 12.3456789 rounds to
    // "12,345679", and −0.0000004 rounds to zero with no minus sign. ParseRating reads each text
    // back to within half of the last decimal.
    const std::pair<double, const char*> cases[] = {
        {0.0, "  0,000000"},        {1.5, "  1,500000"},        {-0.25, " -0,250000"},
        {99.99, " 99,990000"},      {-99.99, "-99,990000"},     {0.000001, "  0,000001"},
        {-0.0000004, "  0,000000"}, {12.3456789, " 12,345679"}, {-7.0, " -7,000000"}};
    for (auto [value, text] : cases) {
        EXPECT_EQ(RatingSixText(value), text) << value;
        EXPECT_NEAR(ParseRating(text), value, 5e-7) << text;
    }
}

TEST(RosterFormat, ScoreFieldsKeepTheirSixCharacters) {
    // The score field always keeps six characters, with values clamped to the range −99999 to
    // 999999.
    const std::pair<long long, const char*> cases[] = {
        {0, "     0"},       {120, "   120"},           {-450, "  -450"},   {-99999, "-99999"},
        {-100000, "-99999"}, {-2147483648LL, "-99999"}, {999999, "999999"}, {1234567, "999999"}};
    for (auto [value, text] : cases) EXPECT_EQ(ScoreField(value), text) << value;
}

// Each password, including bytes above 0x7F and Cyrillic text in CP1251, must code to exactly 15
// decimal digits.
TEST(RosterFormat, PasswordCodeRoundTripsEveryByte) {
    const std::string passwords[] = {"", "ab", "12345", std::string("\xff\x01 z\xe0", 5),
                                     Utf8ToCp1251Lossy("Ключ")};
    for (const std::string& p : passwords) {
        const std::string code = PasswordCode(p);
        ASSERT_EQ(code.size(), 15u);
        for (char c : code) EXPECT_TRUE(c >= '0' && c <= '9') << code;
        // Decoding gives the password back without its trailing spaces, so the expected value
        // drops them too.
        std::string trimmed = p;
        while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
        EXPECT_EQ(DecodePassword(code), trimmed);
    }
    // Only the first five characters are kept.
    EXPECT_EQ(DecodePassword(PasswordCode("abcdefg")), "abcde");
    // A code that is not all digits does not decode.
    EXPECT_FALSE(DecodePassword("###############"));
    EXPECT_FALSE(DecodePassword("000000000000000")); // below the offset
    EXPECT_NE(PasswordCode("a"), PasswordCode("b"));
}

TEST(RosterFormat, EntryColumns) {
    const std::string code = PasswordCode("pw");
    const std::string entry = EntryLine("Svetlana", -1.25, 123, -450, code);
    ASSERT_EQ(entry.size(), 59u);
    // The expected entry is split into its columns: name 20, rating 10, deals 7, separator 1,
    // score 6, then the code.
    EXPECT_EQ(entry, "Svetlana            "
                     " -1,250000"
                     "    123"
                     " "
                     "  -450" +
                         code);
    EXPECT_DOUBLE_EQ(EntryRating(entry), -1.25);
    EXPECT_EQ(EntryScore(entry), -450);
    EXPECT_FALSE(EntryIsEmpty(entry));
    // A rating of 100.3 is stored as 99.99; a name of more than 20 characters is cut.
    const std::string high = EntryLine("A name of twenty-three", 100.3, 1, 0, code);
    EXPECT_EQ(FieldAt(high, 1, 20), "A name of twenty-thr");
    EXPECT_EQ(FieldAt(high, 21, 10), " 99,990000");
    // An entry written at either bound of the rating reads back as whole: the six
    // decimals of 99,990000 add up to a hair above 99.99 in binary.
    for (const double bound : {99.99, -99.99, -250.0}) {
        const std::string atBound = EntryLine("Killy", bound, 1, -25330, code);
        EXPECT_TRUE(EntryFieldsOk(atBound)) << atBound;
    }
    // A rating field of 100,000000 is above the bound and fails the field check.
    EXPECT_FALSE(EntryFieldsOk("Killy               100,000000      1 -25330" + code));

    EXPECT_EQ(EmptyEntry().size(), 59u);
    // Index 37 is the separator after 20 + 10 + 7 characters, and it stays a space even in an
    // empty entry.
    EXPECT_EQ(EmptyEntry()[37], ' ');
    EXPECT_TRUE(EntryIsEmpty(EmptyEntry()));
}

TEST(RosterFormat, MenuColumns) {
    const std::string code = PasswordCode("");
    // The games column is three characters wide, and an empty entry fills it with '#'. The rating
    // column is six wide with two decimals, so −0.4 shows as " -0,40".
    EXPECT_EQ(MenuGamesColumn(EntryLine("P", 1.5, 85, 0, code)), "  5");
    EXPECT_EQ(MenuGamesColumn(EntryLine("P", 1.5, 80, 0, code)), "  0");
    EXPECT_EQ(MenuGamesColumn(EmptyEntry()), "###");
    EXPECT_EQ(MenuRatingColumn(EntryLine("P", -0.4, 85, 0, code)), " -0,40");
    EXPECT_EQ(MenuRatingColumn(EmptyEntry()), "######");
}

TEST(RosterFormat, ChecksumsCountAllEvenAndThirdPositionsAcrossLines) {
    // Positions run on from line to line: "ab" then "c" are positions 1, 2, 3.
    const RosterSums s = RosterChecksums({"ab", "c"});
    EXPECT_EQ(s.c1, 97 + 98 + 99);
    EXPECT_EQ(s.c2, 98);
    EXPECT_EQ(s.c3, 99);
    // Line 17 is not part of the sums.
    Lines lines(17, "x");
    const RosterSums before = RosterChecksums(lines);
    lines[16] = "different";
    EXPECT_EQ(RosterChecksums(lines).c1, before.c1);
}

// The bool parameter goes straight to InitialRoster, and the suite is instantiated for both
// values.
class InitialRosterTest : public ::testing::TestWithParam<bool> {};

TEST_P(InitialRosterTest, IsWellFormedAndSealed) {
    const Lines lines = InitialRoster(GetParam());
    EXPECT_TRUE(RosterLayoutOk(lines));
    EXPECT_TRUE(RosterSignatureOk(lines));
    EXPECT_TRUE(RosterChecksumsMatch(lines));
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(lines[n - 1], EmptyEntry());
    for (int n = 7; n <= 15; ++n) EXPECT_GE(TopTenScore(lines[n - 2]), TopTenScore(lines[n - 1]));
    EXPECT_EQ(static_cast<unsigned char>(lines[15][0]), 158);
    EXPECT_EQ(lines[15][1], '}');
    const RosterStartCheck check = CheckRosterText(JoinLines(lines));
    EXPECT_EQ(check.outcome, RosterStartOutcome::Ok);
    EXPECT_TRUE(check.layoutOk);
    EXPECT_FALSE(check.StartInRussian());
    EXPECT_TRUE(check.AnnounceAtStart());
}

TEST(RosterFormat, TopTenRowsForTheDialog) {
    // Each row takes its rank from the line's position and keeps the score as its six-character
    // field text.
    const std::vector<TopTenRow> rows = TopTenRows(InitialRoster(false));
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0].rank, 1);
    EXPECT_EQ(rows[0].name, "Agata Rowan");
    EXPECT_EQ(rows[0].score, "  2480");
    EXPECT_EQ(rows[1].name, "Борис");
    EXPECT_EQ(rows[9].rank, 10);
}

INSTANTIATE_TEST_SUITE_P(LocalAndNetwork, InitialRosterTest, ::testing::Bool());

TEST(RosterCheck, AnyEditedCharacterOfLines1To16OrOfTheChecksumsIsIncorrect) {
    const Lines shipped = InitialRoster(false);
    for (int n = 1; n <= 17; ++n) {
        const int first = n == 17 ? 10 : 0; // line 17 from its checksums on
        for (int i = first; i < static_cast<int>(shipped[n - 1].size()); i += 5) {
            Lines edited = shipped;
            // Changing to 'Q', or to 'R' where the character already is 'Q', makes every edit a
            // real change.
            edited[n - 1][i] = edited[n - 1][i] == 'Q' ? 'R' : 'Q';
            EXPECT_EQ(CheckRosterText(JoinLines(edited)).outcome, RosterStartOutcome::Incorrect)
                << "line " << n << " character " << i + 1;
        }
    }
}

TEST(RosterCheck, SignatureIsCheckedEvenWithMatchingChecksums) {
    Lines lines = InitialRoster(false);
    lines[15][1] = '{';
    // Resealing makes the sums match the changed signature, so only the signature check can reject
    // the file.
    SealRoster(lines);
    EXPECT_TRUE(RosterChecksumsMatch(lines));
    EXPECT_EQ(CheckRosterText(JoinLines(lines)).outcome, RosterStartOutcome::Incorrect);
}

TEST(RosterCheck, WrongWidthsWithMatchingChecksumsOnlyBlockTheSettings) {
    Lines lines = InitialRoster(false);
    lines[6] += " ";
    SealRoster(lines);
    const RosterStartCheck check = CheckRosterText(JoinLines(lines));
    EXPECT_EQ(check.outcome, RosterStartOutcome::Ok);
    EXPECT_FALSE(check.layoutOk);
    // An extra line is a wrong layout too; a missing one leaves no checksum line.
    Lines longer = InitialRoster(false);
    longer.push_back("");
    EXPECT_FALSE(CheckRosterText(JoinLines(longer)).layoutOk);
    Lines shorter = InitialRoster(false);
    shorter.pop_back();
    EXPECT_EQ(CheckRosterText(JoinLines(shorter)).outcome, RosterStartOutcome::Incorrect);
}

TEST(RosterCheck, FlagsOfLine17) {
    Lines lines = InitialRoster(false);
    lines[16].replace(0, 10, "100000idd0");
    const RosterStartCheck check = CheckRosterText(JoinLines(lines));
    EXPECT_EQ(check.outcome, RosterStartOutcome::Ok); // the flags are outside the sums
    EXPECT_TRUE(check.StartInRussian());
    EXPECT_FALSE(check.AnnounceAtStart());
    EXPECT_EQ(check.flags, "100000idd0");
}

TEST(FileText, LinesSplitLikeTheFilesAreRead) {
    // CRLF, LF and a lone CR each end a line. A final line ending adds no empty line, but an empty
    // line between two line endings is kept. JoinLines ends every line with CRLF.
    EXPECT_EQ(SplitLines("a\r\nb\r\n"), (Lines{"a", "b"}));
    EXPECT_EQ(SplitLines("a\nb"), (Lines{"a", "b"}));
    EXPECT_EQ(SplitLines("a\r\n\r\n"), (Lines{"a", ""}));
    EXPECT_EQ(SplitLines("a\rb"), (Lines{"a", "b"}));
    EXPECT_EQ(SplitLines(""), Lines{});
    EXPECT_EQ(JoinLines({"a", "b"}), "a\r\nb\r\n");
}

} // namespace
} // namespace quor
