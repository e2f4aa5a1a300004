#include <gtest/gtest.h>

#include "storage/RosterFormat.h"
#include "ui/RosterCaptions.h"
#include "ui/TitleLetters.h"

namespace quor {
namespace {

TEST(TitleLetters, StartAndAdvance) {
    const auto ten = TitleLetterPositions("ABCDEFGHJK");
    ASSERT_EQ(ten.size(), 10u);
    EXPECT_EQ(ten.front().x, 251);
    EXPECT_EQ(ten[1].x, 277);
    EXPECT_EQ(TitleLetterPositions("A").front().x, 368);
    // Q moves the start 4 left and gives the next letter 6 more.
    const auto quor = TitleLetterPositions("QUOR");
    EXPECT_EQ(quor[0].x, 368 - 39 - 4);
    EXPECT_EQ(quor[1].x, quor[0].x + 32);
    EXPECT_EQ(quor[3].x, quor[2].x + 26);
    // Cyrillic: Ж is wide; I is narrow and itself shifted 3 to the right.
    const auto cyr = TitleLetterPositions("ЖI-A");
    EXPECT_EQ(cyr[0].text, "Ж");
    const int start = 368 - 39 - 5 + 6 + 6;
    EXPECT_EQ(cyr[0].x, start);
    EXPECT_EQ(cyr[1].x, start + 34 + 3);
    EXPECT_EQ(cyr[2].x, start + 34 + 14 + 3);
    EXPECT_EQ(cyr[3].x, start + 34 + 14 + 16);
}

// Every character `w` pixels wide.
TextWidth Fixed(int w) {
    return [w](const std::string& utf8) {
        int n = 0;
        for (unsigned char c : utf8) n += (c & 0xC0) != 0x80 ? 1 : 0;
        return w * n;
    };
}

TEST(RosterCaptions, ColumnsAndTruncation) {
    const std::string entry = EntryLine("Alexandra Konstantin", 1.5, 85, -1250, PasswordCode("abc"));
    // View 1: games of the running cycle (85 -> 5) right-aligned in three characters.
    const auto wide = [](const std::string&) { return 0; };
    EXPECT_EQ(RosterCaption(entry, 1, wide), "Alexandra Konstantin      5     -1250");
    EXPECT_EQ(RosterCaption(entry, 2, wide), "Alexandra Konstantin       85    1,50");
    EXPECT_EQ(RosterCaption(EmptyEntry(), 1, wide), std::string(20, '#') + "    ###    " + "######");
    // At 14 pixels a character the caption loses positions 20 down to 9, and
    // the three characters before the cut show that the name was cut.
    const std::string fitted = RosterCaption(entry, 1, Fixed(14));
    EXPECT_EQ(fitted, "Alexa...      5     -1250");
    EXPECT_LT(Fixed(14)(fitted), 361);
    // Cutting stops at position 5 even when the caption is still too wide.
    EXPECT_EQ(RosterCaption(entry, 1, Fixed(18)), "A...      5     -1250");
    // A short name loses only blanks: no dots.
    const std::string shortName = RosterCaption(EntryLine("Bo", 0, 3, 20, PasswordCode("")), 1, Fixed(14));
    EXPECT_EQ(shortName, "Bo            3        20");
}

} // namespace
} // namespace quor
