#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "ai/BiddingDecision.h"
#include "core/AuctionRules.h"
#include "core/CardSets.h"
#include "core/Seats.h"

namespace quor {
namespace {

constexpr int kSpadesNN = 1, kClubsNN = 2, kHeartsNN = 4;

void SetHand(TGameState& g, int seat, const std::vector<std::string>& cards) {
    ClearHand(g, seat);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const CardCode c = *CardFromUtf8(cards[i]);
        g.Hands[seat][i + 1] = c;
        g.HandRanks[seat][i + 1] = static_cast<Byte>(RankValue(c));
        g.HandTags[seat][i + 1] = 0;
    }
    SortHand(g, seat);
}

// Writes the calls of an auction from the first caller on.
void Calls(TGameState& g, int first, std::initializer_list<int> calls) {
    int seat = first;
    for (int c : calls) {
        WriteCall(g, seat, c);
        RebuildLastCalls(g);
        seat = NextSeat(seat);
    }
}

// The call the seat makes, read back from its row of the table of calls.
int CallOf(TGameState g, int seat) {
    return BiddingDecision(g, seat);
}

// Sum exactly 5.0: spades A Q and four small (4.3), diamonds Q and three small
// (0.6), hearts K alone (0.1), two small clubs. Summed in binary floating
// point it comes to 4.999..., which would miss the competitive level 2.
const std::vector<std::string> kSumFive = {"2п", "3п", "6п", "7п", "Дп", "Тп", "4к",
                                           "8к", "4б", "6б", "1б", "Дб", "Кч"};
// Sum exactly 10.8: spades A Q 9 (1.6), clubs A Q J and six small (9.2), a small
// heart. Level 6 to open, which floating point would make 5.
const std::vector<std::string> kSumTenEight = {"9п", "Дп", "Тп", "2к", "3к", "6к", "8к",
                                               "9к", "1к", "Вк", "Дк", "Тк", "6ч"};

TEST(BiddingDecision, SuitTableCornersAndTheTenAmongTheOthers) {
    EXPECT_EQ(SuitEstimate(true, true, true, true, 9), 1300);
    EXPECT_EQ(SuitEstimate(false, false, false, false, 3), 0);
    EXPECT_EQ(SuitEstimate(false, false, false, false, 9), 600);
    EXPECT_EQ(SuitEstimate(true, false, true, true, 6), 920);
    EXPECT_EQ(SuitEstimate(false, true, false, false, 0), 10);

    TGameState g;
    // A 10 9: the ace row with two other cards.
    SetHand(g, 1, {"Тп", "1п", "9п", "2к", "3к", "4к", "2б", "3б", "4б", "2ч", "3ч", "4ч", "5ч"});
    EXPECT_EQ(AnalyseBidding(g, 1).Oz[1], 110);
}

TEST(BiddingDecision, OpeningNeedsSumOfThreePointEight) {
    TGameState g;
    SetHand(g, 2, {"Тп", "9п", "8п", "7п", "6п", "5п", "2к", "3к", "4к", "2б", "3б", "4б", "2ч"});
    EXPECT_EQ(AnalyseBidding(g, 2).Sum, 370);
    EXPECT_EQ(CallOf(g, 2), kPass);

    SetHand(g, 2, {"Тп", "9п", "8п", "7п", "6п", "5п", "2к", "3к", "4к", "2б", "3б", "4б", "Кч"});
    EXPECT_EQ(AnalyseBidding(g, 2).Sum, 380);
    EXPECT_EQ(CallOf(g, 2), BidCodeOf(1, kSpadesNN - 1));
}

TEST(BiddingDecision, SumOfFiveOpensOneButCompetesAtTwo) {
    TGameState g;
    SetHand(g, 2, kSumFive);
    BiddingAnalysis a = AnalyseBidding(g, 2);
    EXPECT_EQ(a.Sum, 500);
    EXPECT_EQ(a.NN, kSpadesNN);
    EXPECT_EQ(a.Level, 1);
    EXPECT_EQ(a.competitive, 2);
    EXPECT_EQ(CallOf(g, 2), 1); // one spade to open

    struct Case {
        const char* name;
        int west;
        int expected;
    };
    const Case cases[] = {
        {"over one club: two spades", 2, 6},
        {"over one no trump: two spades", 5, 6},
        {"over two diamonds: two spades is lower, pass", 8, kPass},
        {"over two spades: pass", 6, kPass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TGameState h;
        SetHand(h, 2, kSumFive);
        Calls(h, 1, {c.west});
        EXPECT_EQ(CallOf(h, 2), c.expected);
    }
}

TEST(BiddingDecision, ThresholdsAreExactWhereFloatingPointFallsShort) {
    TGameState g;
    SetHand(g, 1, kSumTenEight);
    const BiddingAnalysis a = AnalyseBidding(g, 1);
    EXPECT_EQ(a.Sum, 1080);
    EXPECT_EQ(a.NN, kClubsNN);
    EXPECT_EQ(a.Level, 6); // 10.8 + 0.7 reaches 11.5 exactly; the ace of clubs keeps it
    EXPECT_EQ(CallOf(g, 1), BidCodeOf(6, kClubsNN - 1));
}

TEST(BiddingDecision, EqualLongestSuitsGoByTheirHighCards) {
    struct Case {
        const char* name;
        std::vector<std::string> hand;
        int nn;
    };
    const Case cases[] = {
        {"equal totals: the lower-numbered suit",
         {"Тч", "5ч", "4ч", "3ч", "2ч", "Тп", "5п", "4п", "3п", "2п", "2к", "3к", "2б"},
         kSpadesNN},
        {"hearts hold the nine",
         {"9ч", "5ч", "4ч", "3ч", "2ч", "6п", "5п", "4п", "3п", "2п", "2к", "3к", "2б"},
         kHeartsNN},
        {"spades hold the nine",
         {"6ч", "5ч", "4ч", "3ч", "2ч", "9п", "5п", "4п", "3п", "2п", "2к", "3к", "2б"},
         kSpadesNN},
        {"a longer suit wins whatever its cards",
         {"Тч", "Кч", "4ч", "3ч", "2ч", "7п", "6п", "5п", "4п", "3п", "2п", "3к", "2б"},
         kSpadesNN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TGameState g;
        SetHand(g, 3, c.hand);
        EXPECT_EQ(AnalyseBidding(g, 3).NN, c.nn);
    }
}

// Sum 7.2: spades A K Q and three small (5.7), hearts A and three small (1.2),
// clubs K and a small one (0.3), a small diamond.
const std::vector<std::string> kSumSevenTwo = {"Тп", "Кп", "Дп", "2п", "3п", "4п", "Тч",
                                               "2ч", "3ч", "4ч", "Кк", "2к", "2б"};

TEST(BiddingDecision, PartnersBidRaisesTheLevel) {
    TGameState opener;
    SetHand(opener, 3, kSumSevenTwo);
    const BiddingAnalysis alone = AnalyseBidding(opener, 3);
    ASSERT_EQ(alone.Sum, 570 + 120 + 30 + 0);
    EXPECT_EQ(alone.NN, kSpadesNN);
    EXPECT_EQ(alone.Level, 3); // 7.2 + 1.7 < 10

    // Partner West opened one heart, North passed: x = 7 x 0.4 = 2.8.
    TGameState g;
    SetHand(g, 3, kSumSevenTwo);
    Calls(g, 1, {4, kPass});
    const BiddingAnalysis a = AnalyseBidding(g, 3);
    EXPECT_EQ(a.Fi, 2);
    EXPECT_EQ(a.PZ, 1);
    EXPECT_EQ(a.PM, kHeartsNN);
    EXPECT_EQ(a.x, 280);
    EXPECT_EQ(a.Level, 4); // 7.2 + 2.8 = 10.0
    EXPECT_EQ(CallOf(g, 3), BidCodeOf(4, kSpadesNN - 1));

    // A pass of partner counts as silence.
    TGameState passed;
    SetHand(passed, 3, kSumSevenTwo);
    Calls(passed, 1, {kPass, kPass});
    EXPECT_EQ(AnalyseBidding(passed, 3).Fi, 1);
    EXPECT_EQ(CallOf(passed, 3), BidCodeOf(3, kSpadesNN - 1));
}

TEST(BiddingDecision, PartnerOpenedOneHeartWithSumFourPointFive) {
    // Spades K Q J and two small (2.5), hearts A and two small (1.1), diamonds
    // Q J and two small (0.9): Sum 4.5, so 4.5 + 2.8 = 7.3 gives level 1, no
    // higher than partner's one heart; the competitive level is 1 too: pass.
    TGameState g;
    SetHand(g, 3, {"Кп", "Дп", "Вп", "2п", "3п", "Тч", "2ч", "3ч", "Дб", "Вб", "2б", "3б", "2к"});
    Calls(g, 1, {4, kPass});
    const BiddingAnalysis a = AnalyseBidding(g, 3);
    EXPECT_EQ(a.Sum, 450);
    EXPECT_EQ(a.x, 280);
    EXPECT_EQ(a.Level, 1);
    EXPECT_EQ(a.call, kPass);
}

TEST(BiddingDecision, OneSuitedHandWeighsPartnersBidInItsSuitLess) {
    TGameState g;
    SetHand(g, 4, {"Тч", "Кч", "Дч", "Вч", "1ч", "9ч", "8ч", "7ч", "6ч", "5ч", "4ч", "3ч", "2ч"});
    Calls(g, 2, {9, kPass}); // partner North bid two hearts
    EXPECT_EQ(AnalyseBidding(g, 4).x, 8 * 25);
    TGameState h;
    SetHand(h, 4, {"Тч", "Кч", "Дч", "Вч", "1ч", "9ч", "8ч", "7ч", "6ч", "5ч", "4ч", "3ч", "2ч"});
    Calls(h, 2, {6, kPass}); // partner bid two spades, another strain
    EXPECT_EQ(AnalyseBidding(h, 4).x, 8 * 40);
}

TEST(BiddingDecision, SlamCheckDropsTheLevelWithoutTheTopTrumps) {
    // Clubs K Q J and nine small, the ace of spades: Sum 12.0 opens at level 6,
    // one down without the ace of clubs.
    TGameState g;
    SetHand(g, 1, {"Кк", "Дк", "Вк", "1к", "9к", "8к", "7к", "6к", "5к", "4к", "3к", "2к", "Тп"});
    BiddingAnalysis a = AnalyseBidding(g, 1);
    EXPECT_EQ(a.Sum, 1200);
    EXPECT_EQ(a.Level, 5);
    EXPECT_EQ(a.competitive, 7); // the check does not touch the competitive level
    EXPECT_EQ(a.call, BidCodeOf(5, kClubsNN - 1));

    // Clubs Q J and nine small, spades A K, partner bid two hearts: level 7 in
    // clubs without ace or king drops to 5.
    TGameState h;
    SetHand(h, 3, {"Дк", "Вк", "1к", "9к", "8к", "7к", "6к", "5к", "4к", "3к", "2к", "Тп", "Кп"});
    Calls(h, 1, {9, kPass});
    a = AnalyseBidding(h, 3);
    EXPECT_EQ(a.Sum, 930 + 200);
    EXPECT_EQ(a.Level, 5);
    EXPECT_EQ(a.call, BidCodeOf(5, kClubsNN - 1));
}

TEST(BiddingDecision, LaterCallsBidOnlyTheCompetitiveLevel) {
    struct Case {
        const char* name;
        std::initializer_list<int> calls; // from North
        int expected;
    };
    const Case cases[] = {
        {"over one diamond: two spades", {1, 3, kPass, kPass}, 6},
        {"over two clubs: pass", {1, 7, kPass, kPass}, kPass},
        {"partner raised to four spades: pass", {1, kPass, 16, kPass}, kPass},
        {"partner's two spades is the highest: pass", {1, 2, 6, kPass}, kPass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TGameState g;
        SetHand(g, 2, kSumFive);
        Calls(g, 2, c.calls);
        EXPECT_EQ(AnalyseBidding(g, 2).Fi, 3);
        EXPECT_EQ(CallOf(g, 2), c.expected);
    }
}

TEST(BiddingDecision, AuctionsOfComputerSeatsAreLegalAndEnd) {
    std::mt19937_64 rng(20240601);
    std::vector<int> deck(52);
    for (int k = 1; k <= 52; ++k) deck[k - 1] = k;
    for (int deal = 0; deal < 500; ++deal) {
        std::shuffle(deck.begin(), deck.end(), rng);
        TGameState g;
        for (int seat = 1; seat <= 4; ++seat) {
            std::vector<std::string> hand;
            for (int i = 0; i < 13; ++i)
                hand.push_back(CardToUtf8(CardOfDeckNumber(deck[(seat - 1) * 13 + i])));
            SetHand(g, seat, hand);
        }
        int seat = deal % 4 + 1;
        int calls = 0;
        while (!AuctionClosed(g)) {
            ASSERT_LT(calls, 40) << "deal " << deal;
            const int highest = FindContract(g).contract;
            const int call = CallOf(g, seat);
            ASSERT_TRUE(call == kPass || (IsBid(call) && call > highest && BidStrainIndex(call) != 4))
                << "deal " << deal << " call " << call;
            WriteCall(g, seat, BiddingDecision(g, seat));
            RebuildLastCalls(g);
            seat = NextSeat(seat);
            ++calls;
        }
    }
}

} // namespace
} // namespace quor
