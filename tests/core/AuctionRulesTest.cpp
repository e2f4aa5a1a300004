/*
 * Checks how calls are stored by seat and lap, how the window of the last four calls fills, when
 * the auction closes, and which seat FindContract names as declarer. Calls go in through
 * WriteCall, and LastCalls is refreshed by RebuildLastCalls before AuctionClosed or FindContract
 * is asked.
 */
#include <gtest/gtest.h>

#include "core/AuctionRules.h"
#include "core/Seats.h"

namespace quor {
namespace {

// Makes the calls in order from the first caller and returns the state.
TGameState Auction(int first, std::initializer_list<int> calls) {
    TGameState g;
    int seat = first;
    for (int c : calls) {
        // Each call is followed by RebuildLastCalls, so LastCalls is current after every step.
        WriteCall(g, seat, c);
        RebuildLastCalls(g);
        seat = NextSeat(seat);
    }
    return g;
}

TEST(AuctionRules, LapRuleLeavesSeatsBeforeTheFirstCallerEmpty) {
    // North opens: North, East, South fill lap 1, West opens lap 2.
    const TGameState g = Auction(2, {1, kPass, 6, 7});
    // Bids is indexed by seat, then lap. West comes before the first caller, so it keeps 0 in lap
    // 1 and its call lands in lap 2.
    EXPECT_EQ(g.Bids[1][1], 0);
    EXPECT_EQ(g.Bids[2][1], 1);
    EXPECT_EQ(g.Bids[3][1], kPass);
    EXPECT_EQ(g.Bids[4][1], 6);
    EXPECT_EQ(g.Bids[1][2], 7);
    EXPECT_EQ(g.Bids[2][2], 0);
}

TEST(AuctionRules, ThreeAndFourPassesAtTheStart) {
    TGameState fourPasses = Auction(1, {kPass, kPass, kPass, kPass});
    EXPECT_EQ(fourPasses.LastCalls, (OneBased<Byte, 4>{{kPass, kPass, kPass, kPass}}));
    EXPECT_TRUE(AuctionClosed(fourPasses));
    EXPECT_EQ(FindContract(fourPasses).contract, 0);

    TGameState threePasses = Auction(2, {kPass, kPass, kPass});
    // LastCalls holds the latest calls in calling order, oldest first, with 0 where fewer than
    // four calls were made; three passes after no bid leave the auction open.
    EXPECT_EQ(threePasses.LastCalls, (OneBased<Byte, 4>{{0, kPass, kPass, kPass}}));
    EXPECT_FALSE(AuctionClosed(threePasses));
    // West must still call; its pass closes the auction.
    WriteCall(threePasses, 1, kPass);
    RebuildLastCalls(threePasses);
    EXPECT_TRUE(AuctionClosed(threePasses));
}

TEST(AuctionRules, DeclarerIsTheFirstOfTheSideToNameTheStrain) {
    struct Case {
        const char* name;
        int first;
        std::initializer_list<int> calls;
        int contract;
        int declarer;
    };
    // In the last case East opens, so West's 4 and East's later 9 both fall in lap 2, and West,
    // seat 1, is declarer.
    const Case cases[] = {
        {"North opens spades, South raises", 2, {1, kPass, 16, kPass, kPass, kPass}, 16, 2},
        {"West opens hearts, East makes the final bid", 1, {4, 7, 9, kPass, kPass, kPass}, 9, 1},
        {"partner names the strain first in a later lap",
         1,
         {2, kPass, 3, kPass, 8, kPass, kPass, kPass},
         8,
         3},
        {"both name it in the same lap: the lower seat",
         3,
         {kPass, kPass, 4, kPass, 9, kPass, kPass, kPass},
         9,
         1},
    };
    // Unlike Auction, this writes all the calls first and rebuilds LastCalls only once at the end.
    for (const Case& c : cases) {
        TGameState g;
        int seat = c.first;
        for (int call : c.calls) {
            WriteCall(g, seat, call);
            seat = NextSeat(seat);
        }
        RebuildLastCalls(g);
        EXPECT_TRUE(AuctionClosed(g)) << c.name;
        const ContractFound f = FindContract(g);
        EXPECT_EQ(f.contract, c.contract) << c.name;
        EXPECT_EQ(f.declarerSeat, c.declarer) << c.name;
    }
}

TEST(AuctionRules, LastCallsSpanLaps) {
    // East opens: lap 1 holds East and South, lap 2 starts with West.
    const TGameState g = Auction(3, {1, 2, kPass, kPass});
    // East's 1 and South's 2 lead the window even though West and North are lower seats, because
    // the window follows calling order, not seat order.
    EXPECT_EQ(g.LastCalls, (OneBased<Byte, 4>{{1, 2, kPass, kPass}}));
    EXPECT_FALSE(AuctionClosed(g));
}

} // namespace
} // namespace quor
