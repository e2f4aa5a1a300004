// How a match at a tournament server's table ends at one seat: the server's
// "e", "a" and "T", the link breaking, and the own move clock running out,
// also while the seat's player is inside a window of the deal.

#include <gtest/gtest.h>

#include "core/Shuffle.h"
#include "core/TableMessages.h"
#include "net/GameFrames.h"
#include "support/TableDoubles.h"

namespace quor {
namespace {

using Notice = ITableView::ServerNotice;

// Seat 3 of a server table with the first deal on it.
struct SeatThree : test::TableRig {
    SeatThree() {
        Start(SeriesStart{TableKind::ServerTable, kTourneySlot, "", 3});
        TGameState deck;
        GameRandom random = MakeGameRandom(11);
        ShuffleDeck(deck, random);
        ServerTableReceiveFrames(table, DeckMessage(deck));
        OneBased<std::string, 4> names;
        names[1] = "Ann";
        names[2] = "Bob";
        names[3] = "Cid";
        names[4] = "Dan";
        table.SetSeatNames(names);
    }
    std::string Notice(::quor::ITableView::ServerNotice which, const std::string& name) const {
        return "server notice " + std::to_string(static_cast<int>(which)) + " " + name;
    }
    void ExpectEndedHere() {
        EXPECT_EQ(g().Phase, kPhaseDealOver);
        EXPECT_EQ(g().ExitAllowed, 1);
        EXPECT_FALSE(table.Controls().Button7.enabled);
        EXPECT_TRUE(table.Controls().Button8.enabled);
        EXPECT_EQ(table.Controls().Button8.caption, Caption::ExitToMenu);
        EXPECT_EQ(g().MoveClockPlace, 0);
        EXPECT_EQ(link.closed, 1);
    }
};

TEST(ServerTableEnd, TheHoldersNamesStandAtTheirPlaces) {
    SeatThree seat;
    // Seat 3 sees seat 1 at its right, seat 2 at its left and seat 4 across.
    EXPECT_EQ(seat.g().PlaceNames[3], "Ann");
    EXPECT_EQ(seat.g().PlaceNames[1], "Bob");
    EXPECT_EQ(seat.g().PlaceNames[4], "Cid");
    EXPECT_EQ(seat.g().PlaceNames[2], "Dan");
}

TEST(ServerTableEnd, AnotherPlayerLeavingOrTimingOutEndsTheMatchHere) {
    struct Case {
        Table::ServerEnd how;
        Notice notice;
        const char* sound;
    };
    for (const Case& c : {Case{Table::ServerEnd::PlayerLeft, Notice::PlayerLeft, "WWrongs"},
                          Case{Table::ServerEnd::PlayerTimedOut, Notice::PlayerTimedOut, "WKoGutX"}}) {
        SeatThree seat;
        seat.table.ServerTableEnded(c.how, 4);
        // Seat 4 sits across from seat 3.
        EXPECT_TRUE(seat.view.HasEvent(seat.Notice(c.notice, "Dan")));
        EXPECT_EQ(seat.view.CountSound(c.sound), 1);
        seat.ExpectEndedHere();
        // Leaving now books the match and opens the lobby again.
        seat.table.Button8Click();
        EXPECT_EQ(seat.g().Running, 0);
        EXPECT_EQ(seat.online.tournamentWindowOpened, 1);
    }
}

TEST(ServerTableEnd, TheOwnClockRunsDownWithItsSoundsAndSendsTheTimeOut) {
    SeatThree seat;
    // Seat 1 opens the auction; the clock then runs at the place whose call is due.
    ServerTableReceiveFrames(seat.table, HFrame("show", 1) + std::string(44, '#') + "1");
    // Let the calls come round to this seat's own place.
    while (seat.g().MoveClockPlace != 4 && IsCallPhase(seat.g().Phase))
        ServerTableReceiveFrames(
            seat.table, "htg38" + std::to_string(seat.table.SeatOfPlace(seat.g().Phase)) +
                            std::string(44, '#') + std::to_string(seat.table.SeatOfPlace(seat.g().Phase)));
    ASSERT_EQ(seat.g().MoveClockPlace, 4);
    ASSERT_EQ(seat.g().MoveClock, kMoveClockSeconds);
    for (int second = 1; second < kMoveClockSeconds; ++second) seat.table.MoveClockTick();
    EXPECT_EQ(seat.view.CountSound("STimerA"), kMoveClockSeconds - 8);
    EXPECT_EQ(seat.view.CountSound("STimerB"), 7);
    EXPECT_TRUE(seat.link.sent.empty() || seat.link.sent.back() != "TOut");
    seat.table.MoveClockTick();
    ASSERT_FALSE(seat.link.sent.empty());
    EXPECT_EQ(seat.link.sent.back(), "TOut");
    EXPECT_TRUE(seat.view.HasEvent(seat.Notice(Notice::OwnTimeUp, "")));
    EXPECT_FALSE(seat.view.auctionDialogOpen);
    seat.ExpectEndedHere();
    // The clock does not count on.
    seat.table.MoveClockTick();
    EXPECT_EQ(seat.view.CountSound("WWrongs"), 1);
}

TEST(ServerTableEnd, TheServersEndLetsThePlayerLeaveAndALostLinkTellsSo) {
    SeatThree ended;
    ended.table.ServerTableEnded(Table::ServerEnd::MatchOver);
    EXPECT_TRUE(ended.table.Controls().Button8.enabled);
    EXPECT_EQ(ended.g().ExitAllowed, 1);
    EXPECT_FALSE(ended.table.Controls().ChatInputEnabled);

    SeatThree lost;
    lost.table.ServerTableEnded(Table::ServerEnd::LinkLost);
    EXPECT_TRUE(lost.view.HasEvent(lost.Notice(Notice::LostConnection, "")));
    lost.ExpectEndedHere();
}

} // namespace
} // namespace quor
