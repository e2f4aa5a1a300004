// The one entry for moves: calls and cards of the human, the computer and a
// remote copy all pass the same checks; the queue of moves that arrive while
// the table is inside a view call; a computer decision that fails.

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/AuctionRules.h"
#include "core/CardSets.h"
#include "support/TableDoubles.h"

namespace quor {
namespace {

using test::TableRig;

// A host with one client: the computer at places 1 and 3, the client (remote) at 2, the human at 4.
void StartHost(TableRig& rig) {
    rig.Start(SeriesStart{TableKind::Host, kNewPlayerSlot, "Ann", 1, 1});
}

// A slot of the place's hand that does not follow the suit led although the hand could; 0 none.
int WrongSlot(const TGameState& g, int place) {
    for (int slot = 1; slot <= 13; ++slot)
        if (!g.Hands[place][slot].IsNone() && IsWrongCard(g, place, slot)) return slot;
    return 0;
}

TEST(TableEntry, EachPlaceHasThePlayerItsKindOfTableGives) {
    struct Case {
        SeriesStart start;
        PlayerKind expected[4];
    };
    using K = PlayerKind;
    const Case cases[] = {
        {{TableKind::Local, kNewPlayerSlot, "Ann"}, {K::Computer, K::Computer, K::Computer, K::Human}},
        {{TableKind::Local, kNewPlayerSlot, "Ann", 0, 0, true},
         {K::Computer, K::Computer, K::Computer, K::Computer}},
        {{TableKind::Host, kNewPlayerSlot, "Ann", 1, 0}, {K::Computer, K::Computer, K::Computer, K::Human}},
        {{TableKind::Host, kNewPlayerSlot, "Ann", 1, 1}, {K::Computer, K::Remote, K::Computer, K::Human}},
        {{TableKind::Host, kNewPlayerSlot, "Ann", 1, 3}, {K::Remote, K::Remote, K::Remote, K::Human}},
        {{TableKind::Client, kNewPlayerSlot, "Bo", 2}, {K::Remote, K::Remote, K::Remote, K::Human}},
        {{TableKind::ServerTable, kTourneySlot, "", 3}, {K::Remote, K::Remote, K::Remote, K::Human}},
    };
    for (const Case& c : cases) {
        TableRig rig;
        rig.Start(c.start);
        for (int place = 1; place <= 4; ++place)
            EXPECT_EQ(rig.table.PlayerAt(place), c.expected[place - 1])
                << int(c.start.kind) << " place " << place;
    }
}

// The refusals of the entry, whoever moves: the auction at a host whose
// client (place 2) calls first in deal 1.
TEST(TableEntry, CallsOfEveryKindPassTheSameChecks) {
    TableRig rig;
    rig.computer.calls[3] = {kPass};
    StartHost(rig);
    Table& t = rig.table;
    const TGameState& g = t.State();
    ASSERT_EQ(g.Phase, 2);
    t.Button7Click(); // the auction opens

    struct Case {
        int seat;
        int code;
        PlayerKind by;
        MoveRefusal expected;
    };
    using K = PlayerKind;
    using R = MoveRefusal;
    const Case beforeAnyBid[] = {
        {4, kPass, K::Human, R::OutOfTurn},        // the client is due
        {3, kPass, K::Remote, R::OutOfTurn},       // East after North
        {2, kPass, K::Computer, R::NotThisPlayer}, // place 2 is the client's
        {2, kPass, K::Human, R::NotThisPlayer},    {2, 0, K::Remote, R::NotACall},
        {2, 36, K::Remote, R::NotACall},           {0, kPass, K::Remote, R::OutOfTurn},
        {9, kPass, K::Remote, R::OutOfTurn},
    };
    for (const Case& c : beforeAnyBid)
        EXPECT_EQ(t.Call(c.seat, c.code, c.by), c.expected) << c.seat << " " << c.code;
    EXPECT_EQ(t.Play(4, 1, K::Human), R::WrongPhase);
    EXPECT_EQ(g.Phase, 2);
    EXPECT_EQ(LastCallsOf(g)[4], 0); // nothing was written

    EXPECT_EQ(t.Call(2, 10, K::Remote), R::None); // two no trump by the client
    EXPECT_EQ(g.Bids[2][1], 10);
    EXPECT_EQ(g.Phase, 3);
    EXPECT_EQ(t.Call(3, kPass, K::Remote), R::NotThisPlayer); // East is the host's computer
    t.Timer1Timer();                                          // East passes through the entry
    ASSERT_EQ(g.Phase, 4);
    const Case southDue[] = {
        {4, 5, K::Human, R::BidNotAbove},
        {4, 10, K::Human, R::BidNotAbove},
        {4, 11, K::Remote, R::NotThisPlayer},
    };
    for (const Case& c : southDue) EXPECT_EQ(t.Call(c.seat, c.code, c.by), c.expected) << c.code;
    t.HumanCall(11);
    EXPECT_EQ(g.Bids[4][1], 11);
    EXPECT_EQ(g.Phase, 1);
    // The human's call went out to the client; the client's did not come back.
    EXPECT_EQ(rig.link.sent.back(), "htg111");
    EXPECT_EQ(std::count(rig.link.sent.begin(), rig.link.sent.end(), "htg102"), 0);
}

// Cards: the human, the computer and the client through the one entry, with
// the turn, the owner of the place, empty slots and following suit checked.
TEST(TableEntry, CardsOfEveryKindPassTheSameChecks) {
    TableRig rig;
    rig.computer.calls[1] = {1}; // West opens one spade; all pass: North (the client) leads
    StartHost(rig);
    Table& t = rig.table;
    const TGameState& g = t.State();
    t.Button7Click();
    EXPECT_EQ(t.Call(2, kPass, PlayerKind::Remote), MoveRefusal::None);
    for (int i = 0; i < 20 && !g.AuctionOver; ++i) {
        if (t.PlaceAwaiting(PlayerKind::Human))
            t.HumanCall(kPass);
        else if (t.PlaceAwaiting(PlayerKind::Remote))
            t.Call(g.SeatAtPlace[g.Phase], kPass, PlayerKind::Remote);
        else
            t.Timer1Timer();
    }
    ASSERT_TRUE(g.AuctionOver);
    ASSERT_EQ(g.Declarer, 1);
    EXPECT_EQ(t.Play(2, 1, PlayerKind::Remote), MoveRefusal::WrongPhase); // before Ok
    t.AuctionOkClick();
    t.Timer1Timer();
    ASSERT_EQ(g.Phase, PlayPhaseOf(2));

    using K = PlayerKind;
    using R = MoveRefusal;
    EXPECT_EQ(t.Play(4, 1, K::Human), R::OutOfTurn);
    EXPECT_EQ(t.Play(2, 1, K::Human), R::NotThisPlayer);
    EXPECT_EQ(t.Play(2, 1, K::Computer), R::NotThisPlayer);
    EXPECT_EQ(t.Play(2, 0, K::Remote), R::EmptySlot);
    EXPECT_EQ(t.Play(2, 14, K::Remote), R::EmptySlot);
    EXPECT_EQ(t.Play(2, 1, K::Remote), R::None); // the client leads
    EXPECT_EQ(g.CardsLeft[2], 12);
    EXPECT_EQ(t.Play(2, 1, K::Remote), R::OutOfTurn);
    EXPECT_EQ(t.Play(3, 1, K::Remote), R::NotThisPlayer); // East is the computer's; so is the dummy
    EXPECT_TRUE(g.Hands[2][13].IsNone());

    // Play on; every refusal for a card that does not follow suit leaves the hand as it was.
    bool humanRefused = false, remoteRefused = false;
    for (int step = 0; step < 400 && g.Phase != kPhaseDealOver; ++step) {
        for (const K kind : {K::Human, K::Remote}) {
            const int place = t.PlaceAwaiting(kind);
            if (place == 0) continue;
            if (const int wrong = WrongSlot(g, place)) {
                const CardCode card = g.Hands[place][wrong];
                EXPECT_EQ(t.Play(place, wrong, kind), R::NotFollowingSuit);
                EXPECT_EQ(g.Hands[place][wrong], card);
                (kind == K::Human ? humanRefused : remoteRefused) = true;
            }
            if (g.CardsLeft[place] < 13) {
                EXPECT_EQ(t.Play(place, 13, kind), R::EmptySlot);
            }
            EXPECT_EQ(t.Play(place, FirstLegalSlot(g, place), kind), R::None);
        }
        if (g.Phase == kPhaseTrickComplete)
            t.Button7Click();
        else
            t.Timer1Timer();
    }
    ASSERT_EQ(g.Phase, kPhaseDealOver);
    EXPECT_TRUE(humanRefused || remoteRefused);
    // The computer played East and West (and the dummy for West), and nothing else.
    for (int place : rig.computer.playedAt) EXPECT_TRUE(place == 1 || place == 3) << place;
    EXPECT_EQ(rig.view.CountSound("WHodsDo"), 52);
    EXPECT_EQ(t.Play(4, 1, K::Human), R::WrongPhase);
    t.QuitTable();
    EXPECT_EQ(t.Call(4, kPass, K::Human), R::NotRunning);
}

// Computer players that fail: a card choice that throws, a call that throws,
// a card that cannot be played.
class FailingPlayers : public test::ScriptedPlayers {
  public:
    int failingPlace = 1;
    bool throwCalls = false;
    bool badSlot = false;
    int BiddingDecision(const TGameState& g, int seat) override {
        if (throwCalls && seat == failingPlace) throw std::runtime_error("no bidding table");
        return ScriptedPlayers::BiddingDecision(g, seat);
    }
    int PlayDecision(const TGameState& g, int place, IThinkingObserver* o) override {
        const int slot = ScriptedPlayers::PlayDecision(g, place, o);
        if (place != failingPlace) return slot;
        if (badSlot) return 14;
        throw std::runtime_error("search out of memory");
    }
};

TEST(TableEntry, AFailingComputerDecisionIsReportedOnceAndTheDealGoesOn) {
    struct Case {
        bool throwCalls;
        bool badSlot;
        const char* fault;
    };
    const Case cases[] = {
        {false, false, "the computer's card choice failed: search out of memory"},
        {true, false, "the computer's call failed: no bidding table"},
        {false, true, "the computer's card 14 cannot be played"},
    };
    for (const Case& c : cases) {
        test::RecordingView view;
        test::RecordingLink link;
        FailingPlayers computer;
        computer.throwCalls = c.throwCalls;
        computer.badSlot = c.badSlot;
        computer.calls[2] = {1}; // North declares: West (place 1) plays every trick
        test::MemoryRecords records;
        test::ScriptedOnline online;
        Table t(TableSeams{view, link, computer, records, online}, 3);
        t.StartSeries(SeriesStart{TableKind::Local, kNewPlayerSlot, "Ann"});
        t.Button7Click();
        std::deque<int> passes;
        for (int step = 0; step < 3000 && t.State().Phase != kPhaseDealOver; ++step)
            test::AnswerOrTick(t, passes);
        const TGameState& g = t.State();
        ASSERT_EQ(g.Phase, kPhaseDealOver) << c.fault;
        EXPECT_EQ(g.CardsLeft[1], 0);
        EXPECT_EQ(g.TricksWon[1] + g.TricksWon[2], 13);
        ASSERT_EQ(view.faults.size(), 1u) << c.fault;
        EXPECT_EQ(view.faults[0], c.fault);
        // West's call became a pass; North still declares.
        EXPECT_EQ(std::count(g.Bids[1].begin(), g.Bids[1].end(), kPass), 1);
        EXPECT_EQ(g.Contract, 1);
    }
}

} // namespace
} // namespace quor
