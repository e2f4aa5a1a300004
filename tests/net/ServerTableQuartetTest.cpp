// Four copies at the four seats of a server table, each with the computer at
// its own seat, and a relay in place of the game server: every copy must see
// the same auction, the same contract and the same first caller, whatever
// order the server's seats take round the table and whatever each player's
// own count of games.

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "core/Shuffle.h"
#include "core/TableMessages.h"
#include "net/GameFrames.h"
#include "support/TableDoubles.h"

namespace quor {
namespace {

struct Quartet {
    std::vector<std::unique_ptr<test::TableRig>> seats; // [server seat - 1]
    std::deque<std::pair<int, std::string>> wire;       // frames on their way, by sender seat
    std::vector<std::pair<int, int>> calls;             // (sender seat, code) of every "htg" sent
    int nextAsked = 0;

    // ownGames: each seat's own count of games, as its player's entry carries it.
    explicit Quartet(const std::array<int, 4>& ownGames = {0, 0, 0, 0}) {
        for (int seat = 1; seat <= 4; ++seat) {
            auto rig = std::make_unique<test::TableRig>(40 + seat);
            rig->online.entry = PlayerTotals{"P" + std::to_string(seat), 0.0, ownGames[seat - 1], 0};
            rig->link.onSend = [this, seat](const std::string& text) { wire.emplace_back(seat, text); };
            SeriesStart start{TableKind::ServerTable, kTourneySlot, "", seat};
            start.computerAtOwnSeat = true;
            rig->Start(start);
            seats.push_back(std::move(rig));
        }
    }
    test::TableRig& At(int seat) { return *seats[seat - 1]; }

    void Deal(std::uint64_t seed) {
        TGameState deck;
        GameRandom random = MakeGameRandom(seed);
        ShuffleDeck(deck, random);
        for (auto& rig : seats) ServerTableReceiveFrames(rig->table, DeckMessage(deck));
    }
    // The server's relay: each frame to the other three, padded as on the wire.
    void Deliver() {
        while (!wire.empty()) {
            auto [from, text] = wire.front();
            wire.pop_front();
            if (text == "bnext") {
                ++nextAsked;
                continue;
            }
            if (text.starts_with("htg")) calls.emplace_back(from, std::stoi(text.substr(3, 2)));
            std::string frame = text + std::string(50 - text.size(), '#');
            frame[49] = static_cast<char>('0' + from);
            for (int seat = 1; seat <= 4; ++seat)
                if (seat != from) ServerTableReceiveFrames(At(seat).table, frame);
        }
    }
    // Seat 1 opens the auction; every copy answers or ticks; until all four have finished the deal.
    bool PlayDeal() {
        for (int step = 0; step < 20000; ++step) {
            Deliver();
            bool done = true;
            for (auto& rig : seats) done = done && rig->g().Phase == kPhaseDealOver;
            if (done) return true;
            Table& one = At(1).table;
            if (At(1).g().AuctionStage == kAuctionWaiting && one.Controls().TourneyPanelButtonEnabled)
                one.TourneyPanelButtonClick();
            for (auto& rig : seats) Step(rig->table);
        }
        return false;
    }
    // A copy's buttons as soon as they come on, else its driver's tick while the timer runs.
    static void Step(Table& t) {
        const TGameState& g = t.State();
        if (g.AuctionOver && IsCallPhase(g.Phase) && t.Controls().OkEnabled)
            t.AuctionOkClick();
        else if (g.Phase == kPhaseTrickComplete && t.Controls().Button7.enabled)
            t.Button7Click();
        else if (t.Controls().Timer1Enabled)
            t.Timer1Timer();
    }
    // The server seat of each copy's first caller.
    std::vector<int> FirstCallers() {
        std::vector<int> first;
        for (auto& rig : seats) first.push_back(rig->table.SeatOfPlace(rig->g().Phase));
        return first;
    }
};

// Around the table the server's seats run 3, 2, 4, 1: a lap of the auction
// is not seats 1 to 4 in the server's numbering.
TEST(ServerTableQuartet, EveryCopySendsItsOwnCallAndAllAgreeOnTheContract) {
    Quartet q;
    q.Deal(7);
    ASSERT_EQ(q.FirstCallers(), (std::vector<int>{2, 2, 2, 2}));
    // Seat 2 opens one spade, seat 1 raises to two spades; three passes close the auction.
    const std::map<int, std::deque<int>> script = {
        {2, {1, kPass}}, {4, {kPass, kPass}}, {1, {6}}, {3, {kPass}}};
    for (int seat = 1; seat <= 4; ++seat) {
        test::TableRig& rig = q.At(seat);
        rig.computer.calls[rig.g().SeatAtPlace[4]] = script.at(seat);
    }
    ASSERT_TRUE(q.PlayDeal());

    const std::vector<std::pair<int, int>> expected = {{2, 1},     {4, kPass}, {1, 6},
                                                       {3, kPass}, {2, kPass}, {4, kPass}};
    EXPECT_EQ(q.calls, expected);
    for (int seat = 1; seat <= 4; ++seat) {
        const Table& t = q.At(seat).table;
        const TGameState& g = t.State();
        EXPECT_EQ(g.Contract, 6) << seat;
        // Seat 2 named spades first: it declares, its partner seat 1 is the dummy.
        EXPECT_EQ(t.SeatOfPlace(g.Declarer), 2) << seat;
        EXPECT_EQ(t.SeatOfPlace(g.Dummy), 1) << seat;
        EXPECT_EQ(q.At(seat).table.RefusedMoves(), 0) << seat;
    }
    // Seats 1 and 2 share the deal's balance; seats 3 and 4 hold its negative.
    const int balance = q.At(1).g().DealBalance;
    EXPECT_NE(q.At(1).g().Scores[1] + q.At(1).g().Scores[2], 0);
    EXPECT_EQ(q.At(2).g().DealBalance, balance);
    EXPECT_EQ(q.At(3).g().DealBalance, -balance);
    EXPECT_EQ(q.At(4).g().DealBalance, -balance);
}

// The first caller turns with the match's own deals, not with each player's
// count of games: players who have played 0, 5, 6 and 7 games before agree.
TEST(ServerTableQuartet, PlayersWithDifferentGameCountsAgreeOnWhoCallsFirst) {
    Quartet q({0, 5, 6, 7});
    std::vector<int> firstCallers;
    for (int deal = 1; deal <= 4; ++deal) {
        q.Deal(100 + static_cast<std::uint64_t>(deal));
        const std::vector<int> first = q.FirstCallers();
        for (int seat = 2; seat <= 4; ++seat) EXPECT_EQ(first[seat - 1], first[0]) << "deal " << deal;
        firstCallers.push_back(first[0]);
        ASSERT_TRUE(q.PlayDeal()) << "deal " << deal;
        for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(q.At(seat).table.RefusedMoves(), 0) << seat;
    }
    // Round the table in the order of play: seats 2, 4, 1, 3.
    EXPECT_EQ(firstCallers, (std::vector<int>{2, 4, 1, 3}));
    // The match's last deal ends it at every copy, whatever the player's own count.
    for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(q.At(seat).g().ExitAllowed, 1) << seat;
}

// The server's "e" may reach a copy between its last trick and the end of its
// last deal: the deal's end must not take the way out away again.
TEST(ServerTableQuartet, TheServersEndBeforeACopyEndsItsLastDealLeavesTheWayOut) {
    Quartet q;
    for (int deal = 1; deal <= 3; ++deal) {
        q.Deal(100 + static_cast<std::uint64_t>(deal));
        ASSERT_TRUE(q.PlayDeal()) << "deal " << deal;
    }
    q.Deal(104);
    // The match's last deal is played: seat 3 calls first and opens, the others pass.
    const std::map<int, std::deque<int>> script = {
        {3, {1, kPass}}, {2, {kPass, kPass}}, {4, {kPass, kPass}}, {1, {kPass, kPass}}};
    for (int seat = 1; seat <= 4; ++seat) {
        test::TableRig& rig = q.At(seat);
        rig.computer.calls[rig.g().SeatAtPlace[4]] = script.at(seat);
    }
    test::TableRig& three = q.At(3);
    // Seat 3's copy holds its last trick, all four cards on the table, or has gathered it.
    const auto lastTrickDown = [&] {
        const TGameState& g = three.g();
        return g.Phase == kPhaseAllGathered || (g.Phase == kPhaseTrickComplete && g.TrickNo == 13);
    };
    bool gathered = false;
    for (int step = 0; step < 20000 && !gathered; ++step) {
        q.Deliver();
        Table& one = q.At(1).table;
        if (q.At(1).g().AuctionStage == kAuctionWaiting && one.Controls().TourneyPanelButtonEnabled)
            one.TourneyPanelButtonClick();
        for (auto& rig : q.seats)
            if (rig.get() != &three || !lastTrickDown()) Quartet::Step(rig->table);
        gathered = lastTrickDown();
    }
    ASSERT_TRUE(gathered) << "phase " << +three.g().Phase << " contract " << +three.g().Contract << " trick "
                          << +three.g().TrickNo << " stage " << +three.g().AuctionStage;
    three.table.ServerTableEnded(Table::ServerEnd::MatchOver);
    for (int step = 0; step < 20000 && three.g().Phase != kPhaseDealOver; ++step) {
        q.Deliver();
        for (auto& rig : q.seats) Quartet::Step(rig->table);
    }
    EXPECT_EQ(three.g().Phase, kPhaseDealOver);
    EXPECT_EQ(three.g().ExitAllowed, 1);
    EXPECT_TRUE(three.table.Controls().Button8.enabled);
    EXPECT_EQ(three.table.Controls().Button8.caption, Caption::ExitToMenu);
}

} // namespace
} // namespace quor
