/*
 * Checks DealScore's items per pile and its result, which is the first pile's total minus the
 * second's. The items are tricks, penalty, Oners, Koronki and slams, in that order within
 * ScoreItems. DealScore takes the two piles, which pile declares, the contract code and each
 * pile's trick count. SortPile orders a pile for the trump. The TricksWindow fixture then checks
 * TricksWindowPoints on a TGameState mid-deal, where Oners, tricks and penalty wait for their
 * cards or the deal's end.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/CardSets.h"
#include "core/DealScore.h"
#include "core/Seats.h"
#include "core/TricksWindowPoints.h"

namespace quor {
namespace {

CardList Pile(std::initializer_list<const char*> cards) {
    CardList pile;
    ClearCardList(pile);
    for (const char* text : cards) AppendToList(pile, *CardFromUtf8(text));
    return pile;
}

constexpr int kFourHearts = 19;
constexpr int kSixSpades = 26;
constexpr int kSevenSpades = 31;
constexpr int kTwoNoTrump = 10;

TEST(DealScore, FourHeartsMadeScoresTricksAndTrumpHonours) {
    const CardList declaring = Pile({"Тч", "Кч", "Дч"});
    const CardList other = Pile({"Вч", "1ч"});
    // Pile 1 declares and takes 10 tricks: 10 × 40 = 400, and the defenders get 3 × 40 = 120.
    // Three trump honours add 1200 and the crown 1000, so the result is 2600 against 120.
    const DealScoreResult r = DealScore(declaring, other, 1, kFourHearts, 10, 3);
    EXPECT_EQ(r.side1, (ScoreItems{400, 0, 1200, 1000, 0})); // Т К Д of hearts: a trump crown of 3
    EXPECT_EQ(r.side2, (ScoreItems{120, 0, 0, 0, 0}));
    EXPECT_EQ(r.result, 2600 - 120);
}

TEST(DealScore, FourHeartsFailedGivesThePenaltyToTheDefenders) {
    const CardList declaring = Pile({"Тч", "Дч", "Вч"});
    const CardList other = Pile({"Кч", "2п"});
    // The declaring pile is pile 2 here: the items follow the piles, not the roles.
    const DealScoreResult r = DealScore(other, declaring, 2, kFourHearts, 5, 8);
    EXPECT_EQ(r.side1, (ScoreItems{200, 8000, 0, 0, 0}));
    EXPECT_EQ(r.side2, (ScoreItems{320, 0, 3 * 40 * 10, 0, 0}));
    EXPECT_EQ(r.result, 8200 - 1520);
}

TEST(DealScore, SlamsAtLevelsSixAndSeven) {
    struct Case {
        int contract;
        int declaringTricks;
        int declaringSlams;
        int otherSlams;
        int otherPenalty;
    };
    // In the cases, six spades scores 6000 at 12 tricks and 7000 at 13. At 11 it gives the
    // defenders 5000 slams and 6000 penalty. Seven spades at 12 leaves the declarer 1000 but gives
    // the defenders 10000 and 7000. Four hearts at 12 and 13 scores 1000 and 2000.
    const Case cases[] = {
        {kSixSpades, 12, 6000, 0, 0},          {kSixSpades, 13, 7000, 0, 0},
        {kSixSpades, 11, 0, 5000, 6000},       {kSevenSpades, 13, 12000, 0, 0},
        {kSevenSpades, 12, 1000, 10000, 7000}, {kFourHearts, 12, 1000, 0, 0},
        {kFourHearts, 13, 2000, 0, 0},
    };
    const CardList empty = Pile({});
    for (const Case& c : cases) {
        SCOPED_TRACE("contract " + std::to_string(c.contract) + ", " + std::to_string(c.declaringTricks) +
                     " tricks");
        const DealScoreResult r =
            DealScore(empty, empty, 1, c.contract, c.declaringTricks, 13 - c.declaringTricks);
        EXPECT_EQ(r.side1.Slams, c.declaringSlams);
        EXPECT_EQ(r.side2.Slams, c.otherSlams);
        EXPECT_EQ(r.side1.Penalty, 0);
        EXPECT_EQ(r.side2.Penalty, c.otherPenalty);
    }
}

TEST(DealScore, NoTrumpAcesGoToTheSideWithMoreOrOnEqualCountsToTheSevenTrickSide) {
    const int u = 500; // honour unit at level 2
    const CardList two = Pile({"Тп", "Тк"});
    const CardList twoOther = Pile({"Тб", "Тч"});
    const CardList one = Pile({"Тб"});
    const CardList none = Pile({});
    struct Case {
        const char* name;
        const CardList& pile1;
        const CardList& pile2;
        int tricks1;
        int oners1;
        int oners2;
    };
    // With two aces each, the side with seven or more tricks scores its own two, worth 2 × 500,
    // not all four; otherwise the side with more aces scores, even with only 3 tricks.
    const Case cases[] = {
        {"equal, pile 1 took 8", two, twoOther, 8, 2 * u, 0},
        {"equal, pile 2 took 7", two, twoOther, 6, 0, 2 * u},
        {"more aces win with fewer tricks", two, one, 3, 2 * u, 0},
        {"no aces at all", none, none, 8, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DealScoreResult r = DealScore(c.pile1, c.pile2, 1, kTwoNoTrump, c.tricks1, 13 - c.tricks1);
        EXPECT_EQ(r.side1.Oners, c.oners1);
        EXPECT_EQ(r.side2.Oners, c.oners2);
    }
}

TEST(DealScore, CrownsRunFromTheAceDownOnly) {
    struct Case {
        const char* name;
        CardList pile;
        int contract;
        int koronki;
    };
    // The cases give 500 for each run card past two: three cards give 500, four give 1000, and
    // thirteen give 11 × 500 = 5500. Trumps, and every suit at no trump, count double.
    const Case cases[] = {
        {"four spades from the ace, hearts trump", Pile({"Вп", "Тп", "Дп", "Кп"}), kFourHearts, 1000},
        {"the same in trumps", Pile({"Вч", "Тч", "Дч", "Кч"}), kFourHearts, 2000},
        {"every suit counts double at no trump", Pile({"Тп", "Кп", "Дп"}), kTwoNoTrump, 1000},
        {"king, queen, jack without the ace", Pile({"Кп", "Дп", "Вп", "1п"}), kFourHearts, 0},
        {"ace and king are no crown", Pile({"Тп", "Кп", "Вп"}), kFourHearts, 0},
        {"a gap stops the run", Pile({"Тк", "Кк", "Дк", "1к", "9к"}), kFourHearts, 500},
        {"the whole suit",
         Pile({"Тб", "Кб", "Дб", "Вб", "1б", "9б", "8б", "7б", "6б", "5б", "4б", "3б", "2б"}), kFourHearts,
         5500},
        {"the whole trump suit",
         Pile({"Тч", "Кч", "Дч", "Вч", "1ч", "9ч", "8ч", "7ч", "6ч", "5ч", "4ч", "3ч", "2ч"}), kFourHearts,
         11000},
    };
    const CardList empty = Pile({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DealScore(c.pile, empty, 1, c.contract, 7, 6).side1.Koronki, c.koronki);
    }
}

TEST(DealScore, ThreeAndFourAcesAddToKoronki) {
    const CardList three = Pile({"Тп", "Тк", "Тб"});
    const CardList four = Pile({"Тп", "Тк", "Тб", "Тч"});
    const CardList empty = Pile({});
    // Three aces add 500 and four add 1000, doubled at no trump.
    EXPECT_EQ(DealScore(three, empty, 1, kFourHearts, 7, 6).side1.Koronki, 500);
    EXPECT_EQ(DealScore(four, empty, 1, kFourHearts, 7, 6).side1.Koronki, 1000);
    EXPECT_EQ(DealScore(three, empty, 1, kTwoNoTrump, 7, 6).side1.Koronki, 1000);
    const DealScoreResult fourAtNoTrump = DealScore(empty, four, 1, kTwoNoTrump, 7, 6);
    EXPECT_EQ(fourAtNoTrump.side2.Koronki, 2000);
    // The pile holding all four aces also takes 4 × 500 Oners at two no trump.
    EXPECT_EQ(fourAtNoTrump.side2.Oners, 4 * 500);
    EXPECT_EQ(fourAtNoTrump.side1.Oners, 0);
}

TEST(DealScore, EqualTrumpHonoursScoreNothing) {
    // Two trump honours on each side cancel out.
    const DealScoreResult r = DealScore(Pile({"Тч", "Кч"}), Pile({"Дч", "Вч"}), 1, kFourHearts, 7, 4);
    EXPECT_EQ(r.side1.Oners, 0);
    EXPECT_EQ(r.side2.Oners, 0);
}

TEST(DealScore, UnsortedPilesWithGapsAreCountedLikeSortedOnes) {
    // Cards in trick order with empty entries between them, as a caller might pass.
    CardList pile;
    ClearCardList(pile);
    // ClearCardList leaves every entry empty, so these five cards sit among gaps in entries 1 to
    // 52.
    pile[2] = *CardFromUtf8("Кп");
    pile[5] = *CardFromUtf8("2ч");
    pile[9] = *CardFromUtf8("Тп");
    pile[30] = *CardFromUtf8("Дп");
    pile[52] = *CardFromUtf8("1п");
    const DealScoreResult r = DealScore(pile, Pile({}), 1, kSixSpades, 12, 1);
    EXPECT_EQ(r.side1.Koronki, 2 * 500); // Т К Д of trumps; the ten does not join without the jack
    // The four honours Т, К, Д and 1 score Oners even though the ten does not extend the crown.
    EXPECT_EQ(r.side1.Oners, 4 * 60 * 10);
}

TEST(SortPile, OrdersSuitsByTheTrumpAndPacksTheCards) {
    CardList pile;
    ClearCardList(pile);
    pile[3] = *CardFromUtf8("Тч");
    pile[7] = *CardFromUtf8("2к");
    pile[10] = *CardFromUtf8("5ч");
    pile[20] = *CardFromUtf8("Кп");
    pile[40] = *CardFromUtf8("1б");
    // Within a suit cards rise by rank, and the five cards pack into entries 1 to 5.
    SortPile(pile, kHearts); // clubs, diamonds, spades, hearts
    const char* expected[] = {"2к", "1б", "Кп", "5ч", "Тч"};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(CardToUtf8(pile[i]), expected[i - 1]) << "entry " << i;
    for (int i = 6; i <= 52; ++i) EXPECT_TRUE(pile[i].IsNone()) << "entry " << i;

    // Re-sorting the already packed pile for no trump moves hearts to the front.
    SortPile(pile, kNoTrump); // hearts, clubs, diamonds, spades
    const char* noTrump[] = {"5ч", "Тч", "2к", "1б", "Кп"};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(CardToUtf8(pile[i]), noTrump[i - 1]) << "entry " << i;
}

// A deal in progress: four hearts by North (team 2), piles and counts as given.
class TricksWindow : public ::testing::Test {
  protected:
    // Each seat still holds five cards, so the deal counts as unfinished until a test sets
    // CardsLeft to 0.
    TricksWindow() {
        g.Contract = kFourHearts;
        g.Declarer = 2;
        g.Dummy = 4;
        g.Trump = kHearts;
        g.CardsLeft.Fill(5);
    }
    void Take(int team, std::initializer_list<const char*> cards) {
        // Appends to the team's taken cards, while each test sets TricksWon itself.
        for (const char* text : cards) AppendToList(g.TakenTricks[team], *CardFromUtf8(text));
    }
    TGameState g;
};

TEST_F(TricksWindow, NoContractShowsZeros) {
    g.Contract = 0;
    g.Trump = kNoTrump;
    Take(1, {"Тп", "Кп", "Дп", "Вп"});
    g.TricksWon[1] = 1;
    g.CardsLeft.Fill(0);
    const DealScoreResult r = TricksWindowPoints(g);
    EXPECT_EQ(r.side1, ScoreItems{});
    EXPECT_EQ(r.side2, ScoreItems{});
    EXPECT_EQ(r.result, 0);
}

TEST_F(TricksWindow, MidPlayShowsOnlyCrownsUntilTheHonoursAreAllTaken) {
    // Eight tricks gone: team 2 holds four trump honours and a spade crown.
    Take(2, {"Тч", "Кч", "Дч", "Вч", "Тп", "Кп", "Дп", "2п"});
    Take(1, {"3п", "4п", "5п", "6п"});
    g.TricksWon[1] = 1;
    g.TricksWon[2] = 2;
    DealScoreResult r = TricksWindowPoints(g);
    // Before the ten of trumps is taken, only Koronki show: the doubled four-card trump crown, 2 ×
    // 500 × 2, plus the spade crown of 500, for a result of −2500.
    EXPECT_EQ(r.side2, (ScoreItems{0, 0, 0, 2 * 500 * 2 + 500, 0}));
    EXPECT_EQ(r.side1, ScoreItems{});
    EXPECT_EQ(r.result, -2500);

    // The ten of trumps taken by the other team completes the honours.
    Take(1, {"1ч", "7п", "8п", "9п"});
    g.TricksWon[1] = 2;
    r = TricksWindowPoints(g);
    // With the fifth honour out, team 2's four honours count as Oners, even though the ten went to
    // team 1; tricks and penalty still wait while cards are held.
    EXPECT_EQ(r.side2.Oners, 4 * 40 * 10);
    EXPECT_EQ(r.side1.Oners, 0);
    EXPECT_EQ(r.side2.Tricks, 0);
    EXPECT_EQ(r.side1.Penalty, 0); // the declarer is still short of ten tricks, but cards are held
}

TEST_F(TricksWindow, NoTrumpWaitsForAllFourAces) {
    g.Contract = kTwoNoTrump;
    g.Trump = kNoTrump;
    Take(1, {"Тп", "Тк", "Тб", "2п"});
    g.TricksWon[1] = 1;
    // Oners at no trump wait for the fourth ace, but Koronki show already.
    EXPECT_EQ(TricksWindowPoints(g).side1.Oners, 0);
    EXPECT_EQ(TricksWindowPoints(g).side1.Koronki, 1000); // three aces at no trump
    Take(2, {"Тч", "2ч", "3ч", "4ч"});
    g.TricksWon[2] = 1;
    // Once team 2 takes the last ace, team 1's three aces count: 3 × 500.
    EXPECT_EQ(TricksWindowPoints(g).side1.Oners, 3 * 500);
}

TEST_F(TricksWindow, EndOfDealShowsTheWholeScore) {
    Take(2, {"Тч", "Кч", "Дч", "Вч", "1ч"});
    g.TricksWon[2] = 9;
    g.TricksWon[1] = 4;
    g.CardsLeft.Fill(0);
    const DealScoreResult r = TricksWindowPoints(g);
    // With no cards left, nine tricks score 360. The one trick short gives team 1 4000 beside its
    // 160. Five honours give 2000 and the five-card trump crown 2 × 500 × 3 = 3000, so the totals
    // are 4160 and 5360.
    EXPECT_EQ(r.side2, (ScoreItems{360, 0, 5 * 400, 2 * 500 * 3, 0}));
    EXPECT_EQ(r.side1, (ScoreItems{160, 4000, 0, 0, 0}));
    EXPECT_EQ(r.result, 4160 - 5360);
}

} // namespace
} // namespace quor
