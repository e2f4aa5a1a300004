/*
 * Checks the play rules on hand-built trick states: which place wins a trick, when a card fails to
 * follow suit, and how played cards and voids are recorded in each place's CannotHold list. It
 * also pins the exact bytes of the deck message and the h-frames, and the strict and lossy
 * conversions between UTF-8 and code page 1251. Trick builds the state that TrickWinner,
 * IsWrongCard and TrackCard read.
 */
#include <gtest/gtest.h>

#include "core/CardSets.h"
#include "core/PlayRules.h"
#include "core/TableMessages.h"
#include "core/Text1251.h"

namespace quor {
namespace {

// Parses a card written as UTF-8 text into its card code.
CardCode C(const char* utf8) {
    return *CardFromUtf8(utf8);
}

// A trick in progress: leader and the cards played so far.
TGameState Trick(int leader, char trump, std::initializer_list<const char*> cards) {
    TGameState g;
    g.Trump = trump;
    g.TrickLeader = static_cast<Byte>(leader);
    // Trick positions count from 1, so after the loop TrickPos is one past the last card: four
    // cards leave 5, and an empty list leaves 1, which means a lead.
    int pos = 1;
    for (const char* c : cards) {
        g.TrickCards[pos] = C(c);
        g.TrickRanks[pos] = static_cast<Byte>(RankValue(C(c)));
        // Only the first card sets the suit led; later cards of other suits are discards or
        // trumps.
        if (pos == 1) g.SuitLed = C(c).suit;
        ++pos;
    }
    g.TrickPos = static_cast<Byte>(pos);
    return g;
}

TEST(PlayRules, TrickWinners) {
    struct Case {
        const char* name;
        int leader;
        char trump;
        std::initializer_list<const char*> cards;
        int winner;
    };
    const Case cases[] = {
        {"a small trump beats the ace of the suit led", 1, kHearts, {"Тп", "2ч", "Кп", "5п"}, 2},
        {"no trump: a discarded ace never wins", 3, kNoTrump, {"5к", "Тч", "9к", "2к"}, 1},
        {"the higher of two trumps", 2, kSpades, {"Тб", "3п", "Дп", "Кб"}, 4},
        {"without trumps the highest of the suit led", 4, kClubs, {"1б", "Дб", "2ч", "Вб"}, 1},
    };
    for (const Case& c : cases) {
        const TGameState g = Trick(c.leader, c.trump, c.cards);
        // Expected winners are places, not positions in the trick: in the second case place 3
        // leads, so the cards come from places 3, 4, 1, 2 and winner 1 played the third card.
        EXPECT_EQ(TrickWinner(g), c.winner) << c.name;
    }
}

TEST(PlayRules, FollowingSuit) {
    TGameState g = Trick(1, kNoTrump, {"5к"});
    g.Hands[2][1] = C("2к"), g.HandRanks[2][1] = 1;
    g.Hands[2][2] = C("Тч"), g.HandRanks[2][2] = 13;
    // The hand can follow with slot 1, so playing slot 2 is wrong.
    EXPECT_FALSE(IsWrongCard(g, 2, 1));
    EXPECT_TRUE(IsWrongCard(g, 2, 2));
    // A hand void in the suit led may play any card.
    g.Hands[3][1] = C("Тч"), g.HandRanks[3][1] = 13;
    EXPECT_FALSE(IsWrongCard(g, 3, 1));
    // A lead is never wrong.
    g.TrickPos = 1;
    EXPECT_FALSE(IsWrongCard(g, 2, 2));
}

TEST(PlayRules, TrackCardRecordsEveryCardAndAVoid) {
    TGameState g = Trick(4, kNoTrump, {"5к", "Тч"}); // place 1 discards on clubs
    // TrackCard takes a trick position, not a place: position 2 here is place 1's discard.
    TrackCard(g, 1);
    TrackCard(g, 2);
    for (int p = 1; p <= 4; ++p) {
        EXPECT_TRUE(ListHasCard(g.CannotHold[p], C("5к")));
        EXPECT_TRUE(ListHasCard(g.CannotHold[p], C("Тч")));
    }
    for (int rank = 1; rank <= 13; ++rank)
        EXPECT_TRUE(ListHasCard(g.CannotHold[1], CardCode{RankCharOfValue(rank), kClubs}));
    EXPECT_EQ(ListCount(g.CannotHold[1]), 14); // 13 clubs and the ace of hearts, no duplicate
    EXPECT_EQ(ListCount(g.CannotHold[2]), 2);
}

TEST(TableMessages, DeckAndFramesAreExactBytes) {
    TGameState g;
    g.DealtCards[1] = C("Тп");
    g.DealtRanks[1] = 13;
    for (int i = 2; i <= 52; ++i) g.DealtCards[i] = C("2ч"), g.DealtRanks[i] = 1;
    const std::string deck = DeckMessage(g);
    // The message is 'b', then two code bytes for each of the 52 dealt cards, then a two-digit
    // rank for each card: 1 + 104 + 104 = 209. Offset 105 starts the ranks, so "1301" is card 1 at
    // rank 13 followed by card 2 at rank 1.
    ASSERT_EQ(deck.size(), 209u);
    EXPECT_EQ(deck.substr(0, 3), std::string("b\xD2\xEF"));
    EXPECT_EQ(deck.substr(105, 4), "1301");
    // A frame is "h", the tag, the number zero-padded to two digits, then a single digit; without
    // a number only the digit follows the tag.
    EXPECT_EQ(HFrame("tg", 38, 1), "htg381");
    EXPECT_EQ(HFrame("tg", 5, 3), "htg053");
    EXPECT_EQ(HFrame("hd", 11, 4), "hhd114");
    EXPECT_EQ(HFrame("show", 1), "hshow1");
}

TEST(Text1251, ConvertsNamesAndRefusesWhatTheCodePageLacks) {
    EXPECT_EQ(Cp1251ToUtf8("\xC8\xE2\xE0\xED"), "Иван");
    EXPECT_EQ(Utf8ToCp1251("Иван"), std::optional<std::string>("\xC8\xE2\xE0\xED"));
    EXPECT_EQ(Utf8ToCp1251("Ivan №1"), std::optional<std::string>("Ivan \xB9"
                                                                  "1"));
    EXPECT_FALSE(Utf8ToCp1251("日本").has_value());
    EXPECT_FALSE(Utf8ToCp1251("\xFF\xFE").has_value()); // not UTF-8
    // The lossy form puts one '?' in place of each character the code page lacks and each invalid
    // UTF-8 byte, where the strict form returns no value.
    EXPECT_EQ(Utf8ToCp1251Lossy("A日B"), "A?B");
    EXPECT_EQ(Utf8ToCp1251Lossy("A\xFF"
                                "B"),
              "A?B");
}

} // namespace
} // namespace quor
