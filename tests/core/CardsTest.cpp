/*
 * Checks card codes and their text form, deck numbering, bid arithmetic and the seat helpers, then
 * hand sorting and the queries on hands, tricks and card lists. GiveHand builds hands straight
 * into a TGameState, and HandText reads them back as text, where an empty slot prints "##".
 */
#include <gtest/gtest.h>

#include <set>

#include "core/CardSets.h"
#include "core/Cards.h"
#include "core/Seats.h"

namespace quor {
namespace {

CardCode C(const char* utf8) {
    return *CardFromUtf8(utf8);
}

TEST(Cards, DeckNumberingRoundTripsAndMatchesTheDeckOrder) {
    // Deck numbers run rank by rank, with ч first and п last within each rank: 1 and 5 are the ч
    // two and three, 4 is the п two, and 52 is Тп.
    EXPECT_EQ(CardOfDeckNumber(1), C("2ч"));
    EXPECT_EQ(CardOfDeckNumber(4), C("2п"));
    EXPECT_EQ(CardOfDeckNumber(5), C("3ч"));
    EXPECT_EQ(CardOfDeckNumber(52), C("Тп"));
    std::set<int> seen;
    for (int k = 1; k <= 52; ++k) {
        EXPECT_EQ(DeckNumberOf(CardOfDeckNumber(k)), k);
        seen.insert(DeckNumberOf(CardOfDeckNumber(k)));
    }
    EXPECT_EQ(seen.size(), 52u);
}

TEST(Cards, CodesAreTwoWindows1251Bytes) {
    const CardCode aceOfSpades = C("Тп");
    EXPECT_EQ(static_cast<unsigned char>(aceOfSpades.rank), 0xD2);
    EXPECT_EQ(static_cast<unsigned char>(aceOfSpades.suit), 0xEF);
    // Rank values start at 1 for the two and reach 13 for Тп, as the spade queries below show.
    EXPECT_EQ(RankValue(C("1ч")), 9); // the ten is written "1"
    EXPECT_FALSE(CardFromUtf8("10ч").has_value());
    EXPECT_FALSE(CardFromUtf8("Xп").has_value());
    // "##" parses to the empty card rather than failing.
    EXPECT_TRUE(CardFromUtf8("##")->IsNone());
    EXPECT_EQ(CardToUtf8(C("Дб")), "Дб");
}

TEST(Cards, BidArithmetic) {
    struct Case {
        int code;
        int level;
        char strain;
        char trump;
    };
    const Case cases[] = {{1, 1, kSpades, kSpades},     {4, 1, kHearts, kHearts},
                          {5, 1, kNoTrump, kNoTrump},   {16, 4, kSpades, kSpades},
                          {19, 4, kHearts, kHearts},    {35, 7, kNoTrump, kNoTrump},
                          {38, 0, kNoStrain, kNoTrump}, {0, 0, kNoStrain, kNoTrump}};
    // Cases with level 0 have no strain, and their level is not checked; both 38 and 0 give
    // kNoStrain and play at kNoTrump.
    for (const Case& c : cases) {
        if (c.level) {
            EXPECT_EQ(BidLevel(c.code), c.level) << c.code;
        }
        EXPECT_EQ(BidStrain(c.code), c.strain) << c.code;
        EXPECT_EQ(TrumpOfContract(c.code), c.trump) << c.code;
    }
    EXPECT_EQ(Partner(1), 3);
    EXPECT_EQ(Partner(2), 4);
    EXPECT_EQ(NextSeat(4), 1);
    EXPECT_EQ(TeamOf(3), 1);
    EXPECT_EQ(TeamOf(4), 2);
}

// A hand built from UTF-8 codes into a state's place.
void GiveHand(TGameState& g, int place, std::initializer_list<const char*> cards) {
    // Cards go into slots from 1 in the given order, unsorted, with zero tags; CardsLeft is left
    // for SortHand to set.
    ClearHand(g, place);
    int slot = 1;
    for (const char* c : cards) {
        g.Hands[place][slot] = C(c);
        g.HandRanks[place][slot] = static_cast<Byte>(RankValue(C(c)));
        g.HandTags[place][slot] = 0;
        ++slot;
    }
}

std::string HandText(const TGameState& g, int place) {
    std::string s;
    // All 13 slots are printed, so empty ones show as "##".
    for (int i = 1; i <= 13; ++i) s += CardToUtf8(g.Hands[place][i]) + (i < 13 ? " " : "");
    return s;
}

TEST(SortHand, OrdersSuitsByTrumpAndPacksTheSlots) {
    TGameState g;
    GiveHand(g, 4, {"Тп", "2ч", "Кк", "5б", "3ч", "1п", "7к"});
    g.Trump = kNoTrump;
    SortHand(g, 4);
    // At no trump, ч comes first and п last, each suit rises by rank, and the seven cards pack
    // into slots 1 to 7.
    EXPECT_EQ(HandText(g, 4), "2ч 3ч 7к Кк 5б 1п Тп ## ## ## ## ## ##");
    EXPECT_EQ(g.CardsLeft[4], 7);
    // Hearts move from the first group to the last when they become trumps.
    g.Trump = kHearts;
    SortHand(g, 4);
    // After the hearts trump sort, slot 3 holds 5б, which is the card cleared below.
    EXPECT_EQ(HandText(g, 4), "7к Кк 5б 1п Тп 2ч 3ч ## ## ## ## ## ##");
    // A card played from slot 3 leaves six cards packed in slots 1..6.
    g.Hands[4][3] = kNoCard;
    g.HandRanks[4][3] = kEmptyRank;
    SortHand(g, 4);
    EXPECT_EQ(HandText(g, 4), "7к Кк 1п Тп 2ч 3ч ## ## ## ## ## ## ##");
    // The slot freed past the last card gets kEmptyRank in both the rank and tag arrays.
    EXPECT_EQ(g.HandRanks[4][7], kEmptyRank);
    EXPECT_EQ(g.HandTags[4][7], kEmptyRank);
    EXPECT_EQ(g.CardsLeft[4], 6);
}

TEST(SortHand, SuitOrderTable) {
    // Each of the four orders ends with its trump suit.
    EXPECT_EQ(SuitOrder(kSpades), (std::array<char, 4>{kHearts, kClubs, kDiamonds, kSpades}));
    EXPECT_EQ(SuitOrder(kClubs), (std::array<char, 4>{kHearts, kSpades, kDiamonds, kClubs}));
    EXPECT_EQ(SuitOrder(kDiamonds), (std::array<char, 4>{kClubs, kHearts, kSpades, kDiamonds}));
    EXPECT_EQ(SuitOrder(kHearts), (std::array<char, 4>{kClubs, kDiamonds, kSpades, kHearts}));
}

TEST(CardSetOperations, AnEmptyHandHasNothing) {
    TGameState g;
    for (char suit : kDeckSuits) {
        EXPECT_EQ(CountOfSuit(g.Hands[1], suit), 0);
        EXPECT_EQ(HighestRankOfSuit(g.Hands[1], g.HandRanks[1], suit), 0);
        EXPECT_EQ(LowestRankOfSuit(g.Hands[1], g.HandRanks[1], suit), 0);
        EXPECT_TRUE(HighestCardOfSuit(g.Hands[1], g.HandRanks[1], suit).IsNone());
    }
    SortHand(g, 1);
    EXPECT_EQ(g.CardsLeft[1], 0);
}

TEST(CardSetOperations, QueriesOnAHand) {
    TGameState g;
    GiveHand(g, 2, {"Тп", "2п", "Кк", "5б", "9п"});
    const HandCodes& h = g.Hands[2];
    EXPECT_TRUE(HandHasCard(h, C("Кк")));
    EXPECT_FALSE(HandHasCard(h, C("Кп")));
    // SlotOfCard returns a 1-based slot, and GiveHand did not sort, so 5б stays in slot 4.
    EXPECT_EQ(SlotOfCard(h, C("5б")), 4);
    EXPECT_EQ(CountOfSuit(h, kSpades), 3);
    EXPECT_FALSE(HandHasSuit(h, kHearts));
    EXPECT_FALSE(HandHasSuit(h, '#')); // empty slots never match a suit
    EXPECT_EQ(HighestRankOfSuit(h, g.HandRanks[2], kSpades), 13);
    EXPECT_EQ(LowestRankOfSuit(h, g.HandRanks[2], kSpades), 1);
    EXPECT_EQ(HighestCardOfSuit(h, g.HandRanks[2], kSpades), C("Тп"));

    OneBased<CardCode, 4> trick;
    OneBased<Byte, 4> ranks;
    trick.Fill(kNoCard);
    ranks.Fill(kEmptyRank);
    trick[1] = C("5ч"), ranks[1] = 4;
    trick[2] = C("Дч"), ranks[2] = 11;
    trick[3] = C("Тп"), ranks[3] = 13;
    // Тп ranks higher but is not of the led suit, so the led suit's top is the queen at 11.
    EXPECT_EQ(TrickTopOfLedSuit(trick, ranks), 11);
    EXPECT_EQ(TrickTopOfSuit(trick, ranks, kSpades), 13);
    EXPECT_EQ(TrickTopOfSuit(trick, ranks, kClubs), 0);

    CardList list;
    ClearCardList(list);
    // AddToList skips a card that is already present, so the second Тп adds nothing and the count
    // is 2.
    AddToList(list, C("Тп"));
    AddToList(list, C("Тп"));
    AddToList(list, C("2ч"));
    EXPECT_EQ(ListCount(list), 2);
    EXPECT_TRUE(ListHasCard(list, C("2ч")));
}

} // namespace
} // namespace quor
