// Whole deals at a local table through the driver, the buttons and the card areas.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/CardSets.h"
#include "support/TableDoubles.h"

namespace quor {
namespace {

using test::ScriptedPlayers;
using test::TableRig;

// Starts a series for a new player; the computer seats call from `calls`.
void StartNewPlayer(TableRig& rig, std::map<int, std::deque<int>> calls = {}) {
    rig.computer.calls = std::move(calls);
    rig.Start();
}

// Starts a series for the player of a roster slot.
void StartRosterPlayer(TableRig& rig, int slot) {
    rig.Start(SeriesStart{TableKind::Local, slot, ""});
}

// Plays the deal to its end: the human calls `humanCalls` (then passes) and
// answers everything else as AnswerOrTick does.
void PlayOut(TableRig& rig, std::deque<int> humanCalls = {}) {
    if (rig.g().AuctionStage == 1) rig.table.Button7Click();
    for (int step = 0; step < 3000 && rig.g().Phase != kPhaseDealOver; ++step)
        test::AnswerOrTick(rig, humanCalls);
}

TEST(LocalTable, StartDealShufflesDealsAndWaitsForToBegin) {
    TableRig rig;
    StartNewPlayer(rig);
    const TGameState& g = rig.g();
    EXPECT_EQ(g.DealNo, 1);
    EXPECT_EQ(g.SeriesDeals, 1);
    EXPECT_EQ(g.Phase, 2); // deal 1: North calls first
    EXPECT_EQ(g.PlaceNames[1], "PC");
    EXPECT_EQ(g.PlaceNames[4], "Ann");
    EXPECT_EQ(g.Running, 1);
    EXPECT_EQ(g.AuctionStage, 1);
    EXPECT_EQ(rig.records.historyOpened, 1);

    std::set<int> all;
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(g.CardsLeft[p], 13);
        for (int s = 1; s <= 13; ++s) all.insert(DeckNumberOf(g.Hands[p][s]));
    }
    EXPECT_EQ(all.size(), 52u);
    EXPECT_EQ(all.count(0), 0u);
    // The human's hand is the first thirteen cards of the deck, sorted.
    for (int k = 1; k <= 13; ++k) EXPECT_TRUE(HandHasCard(g.Hands[4], g.DealtCards[k]));

    const TTableControls& c = rig.table.Controls();
    EXPECT_EQ(c.Button7, (TButtonState{Caption::ToBegin, true, true}));
    EXPECT_EQ(c.Button8, (TButtonState{Caption::ExitToMenu, true, false}));
    EXPECT_FALSE(c.Timer1Enabled);
    EXPECT_EQ(c.Timer1Interval, 200);
    EXPECT_EQ(rig.view.CountSound("WTasoKo"), 1);

    // Nothing moves until "To Begin".
    rig.table.Timer1Timer();
    rig.table.Button7Click();
    EXPECT_TRUE(rig.view.auctionDialogOpen);
    EXPECT_EQ(rig.g().AuctionStage, 2);
    EXPECT_TRUE(rig.table.Controls().Timer1Enabled);
    EXPECT_EQ(rig.table.Controls().Button7, (TButtonState{Caption::Ok, true, false}));
}

TEST(LocalTable, BidButtonsFollowThePhaseAndTheHighestBid) {
    TableRig rig;
    StartNewPlayer(rig, {{2, {12}}}); // North opens three clubs
    rig.table.Button7Click();
    rig.table.Timer1Timer();                        // North
    EXPECT_FALSE(rig.table.Controls().PassEnabled); // East is due, not the human
    rig.table.Timer1Timer();                        // East passes
    ASSERT_EQ(rig.g().Phase, 4);
    const TTableControls& c = rig.table.Controls();
    EXPECT_TRUE(c.PassEnabled);
    for (int b = 1; b <= 35; ++b) EXPECT_EQ(c.BidEnabled[b], b >= 13) << b;
    // The dialog cannot be closed while the auction runs.
    EXPECT_FALSE(rig.table.AuctionDialogMayClose());
    // A call below the highest bid is not taken.
    rig.table.HumanCall(11);
    EXPECT_EQ(rig.g().Phase, 4);
    rig.table.HumanCall(13);
    EXPECT_EQ(rig.g().Phase, 1);
    EXPECT_EQ(rig.g().Bids[4][1], 13);
}

// The table values the deal itself and books it before the tricks window
// shows; the window and the tablets see the same totals.
TEST(LocalTable, TheTableBooksTheRealDealScoreBeforeTheTricksWindowShows) {
    struct Case {
        std::map<int, std::deque<int>> calls;
        std::deque<int> human;
    };
    const Case cases[] = {{{{2, {1}}}, {}}, {{}, {16}}, {{{1, {25}}}, {}}, {{{3, {35}}}, {}}};
    for (const Case& c : cases) {
        TableRig rig(11);
        StartNewPlayer(rig, c.calls);
        int scoresWhenShown[2] = {-1, -1};
        rig.view.onTricksWindow = [&](bool scoring) {
            if (!scoring) return;
            scoresWhenShown[0] = rig.g().Scores[1];
            scoresWhenShown[1] = rig.g().Scores[2];
        };
        PlayOut(rig, c.human);
        ASSERT_EQ(rig.g().Phase, kPhaseDealOver);
        const DealScoreResult& booked = rig.table.BookedDeal();
        const int t1 = booked.side1.All(), t2 = booked.side2.All();
        EXPECT_GT(t1 + t2, 0);
        EXPECT_EQ(booked.result, t1 - t2);
        EXPECT_EQ(scoresWhenShown[0], t1);
        EXPECT_EQ(scoresWhenShown[1], t2);
        EXPECT_EQ(rig.g().Scores[1], t1);
        EXPECT_EQ(rig.g().Scores[2], t2);
        EXPECT_EQ(rig.g().DealMargin, std::abs(t1 - t2));
        EXPECT_EQ(rig.g().DealWinSign, t2 >= t1 ? '+' : '-');
        EXPECT_EQ(rig.view.CountSound(t2 >= t1 ? "WKoGutX" : "WKoBadX"), 1);
        EXPECT_EQ(rig.view.CountSound(t2 >= t1 ? "WKoBadX" : "WKoGutX"), 0);
        EXPECT_TRUE(rig.view.HasEvent("tablet 2 " + std::to_string(t2) + " " + std::to_string(t2) + " " +
                                      std::to_string(rig.g().TricksWon[2])));
    }
}

TEST(LocalTable, NorthDeclaresAndTheComputerPlaysBothNorthAndSouth) {
    TableRig rig;
    StartNewPlayer(rig, {{2, {1}}}); // North opens one spade, everybody passes
    PlayOut(rig);
    const TGameState& g = rig.g();
    EXPECT_EQ(g.Contract, 1);
    EXPECT_EQ(g.Declarer, 2);
    EXPECT_EQ(g.Dummy, 4);
    EXPECT_EQ(g.TricksWon[1] + g.TricksWon[2], 13);
    EXPECT_EQ(g.TrickNo, 14);
    EXPECT_EQ(g.Phase, kPhaseDealOver);
    // The computer played South's cards as North's dummy.
    EXPECT_EQ(std::count(rig.computer.playedAt.begin(), rig.computer.playedAt.end(), 4), 13);
    EXPECT_EQ(std::count(rig.computer.playedAt.begin(), rig.computer.playedAt.end(), 2), 13);
    // Each team's pile holds four cards per trick.
    EXPECT_EQ(ListCount(g.TakenTricks[1]), 4 * g.TricksWon[1]);
    EXPECT_EQ(ListCount(g.TakenTricks[2]), 4 * g.TricksWon[2]);
    // Booked once, by the table, with the real deal score; the tricks window shows it.
    EXPECT_EQ(rig.view.tricksWindowsScored, 1);
    EXPECT_EQ(g.Scores[1], rig.table.BookedDeal().side1.All());
    EXPECT_EQ(g.Scores[2], rig.table.BookedDeal().side2.All());
    EXPECT_GT(g.Scores[1] + g.Scores[2], 0);
    EXPECT_EQ(g.DealBalance, g.Scores[2] - g.Scores[1]);
    EXPECT_EQ(rig.records.statisticsRecorded, 1);
    EXPECT_EQ(rig.table.Controls().Timer1Interval, 300);
    EXPECT_EQ(rig.table.Controls().Button7, (TButtonState{Caption::NextGame, true, true}));
    EXPECT_TRUE(rig.table.Controls().Button8.enabled);
    EXPECT_EQ(g.ExitAllowed, 1);
    EXPECT_EQ(rig.view.CountSound("WHodsDo"), 52);
}

TEST(LocalTable, CallsAndCardsHoldTheGameForTheirSoundsTheRestDoesNot) {
    TableRig rig;
    // North opens one spade, East jumps to six clubs, the rest pass.
    StartNewPlayer(rig, {{2, {1}}, {3, {27}}});
    PlayOut(rig);
    const auto& all = rig.view.sounds;
    const auto& waited = rig.view.waitingSounds;
    auto count = [](const std::vector<std::string>& list, const char* name) {
        return std::count(list.begin(), list.end(), std::string(name));
    };
    EXPECT_EQ(count(waited, "WHodsDo"), 52);
    EXPECT_EQ(count(waited, "WDiPlay"), 1);
    EXPECT_EQ(count(waited, "WPlMore"), 1);
    EXPECT_GE(count(waited, "WDiPass"), 3);
    EXPECT_EQ(count(waited, "WDiPass"), count(all, "WDiPass"));
    EXPECT_EQ(count(all, "WTasoKo"), 1);
    EXPECT_EQ(count(waited, "WTasoKo"), 0);
    EXPECT_EQ(count(all, "WKoGutX") + count(all, "WKoBadX"), 1);
    EXPECT_EQ(count(waited, "WKoGutX") + count(waited, "WKoBadX"), 0);
}

TEST(LocalTable, SouthDeclaresAndTheHumanPlaysBothHands) {
    TableRig rig;
    StartNewPlayer(rig); // everybody else passes
    PlayOut(rig, {1});
    const TGameState& g = rig.g();
    EXPECT_EQ(g.Declarer, 4);
    EXPECT_EQ(g.Dummy, 2);
    for (int place : rig.computer.playedAt) EXPECT_TRUE(place == 1 || place == 3) << place;
    EXPECT_EQ(g.TricksWon[1] + g.TricksWon[2], 13);
}

TEST(LocalTable, CardAreasRefuseWrongCardsAndActOnlyAtTheHumansTurn) {
    TableRig rig;
    StartNewPlayer(rig);
    Table& t = rig.table;
    TGameState& g = rig.g();
    t.Button7Click();
    t.Timer1Timer();
    t.Timer1Timer(); // North and East pass
    t.HumanCall(1);
    while (!g.AuctionOver) t.Timer1Timer();
    t.AuctionOkClick();
    t.Timer1Timer(); // West leads
    ASSERT_EQ(g.Phase, 11);
    t.Timer1Timer(); // West's card; North (dummy) is the human's to play
    ASSERT_EQ(g.Phase, 12);

    // Not the own hand's turn: nothing happens.
    const TGameState before = g;
    t.CardAreaRelease(4, 1);
    EXPECT_EQ(g.CardsLeft[4], 13);
    // A card of another suit while the dummy holds the suit led.
    int wrong = 0, right = 0;
    for (int s = 1; s <= g.CardsLeft[2]; ++s) {
        if (g.Hands[2][s].suit != g.SuitLed)
            wrong = s;
        else
            right = s;
    }
    if (wrong && right) {
        t.CardAreaRelease(2, wrong);
        EXPECT_EQ(rig.view.CountSound("WWrongs"), 1);
        EXPECT_EQ(g.Hands[2], before.Hands[2]);
        EXPECT_EQ(g.TrickPos, 2);
        EXPECT_EQ(g.Phase, 12);
        EXPECT_FALSE(t.CardPlayable(2, wrong));
    }
    ASSERT_NE(right, 0);
    EXPECT_TRUE(t.CardPlayable(2, right));
    t.CardAreaRelease(2, right);
    EXPECT_EQ(g.TrickPos, 3);
    EXPECT_EQ(g.Phase, 13);
    // The dummy's cards are visible now that the lead has been played.
    EXPECT_TRUE(t.CardVisible(2));
    EXPECT_FALSE(t.CardVisible(1));

    // F2 shows the tricks so far without booking anything.
    t.KeyF2();
    EXPECT_EQ(rig.view.tricksWindowsShown, 1);
    EXPECT_EQ(rig.view.tricksWindowsScored, 0);
    EXPECT_EQ(g.Scores[1] + g.Scores[2], 0);
}

TEST(LocalTable, FourPassesThrowTheDealInAndNextGameMovesTheFirstCaller) {
    TableRig rig;
    StartNewPlayer(rig);
    PlayOut(rig);
    const TGameState& g = rig.g();
    EXPECT_EQ(g.Contract, 0);
    EXPECT_EQ(g.Phase, kPhaseDealOver);
    EXPECT_EQ(rig.view.tricksWindowsShown, 0);
    EXPECT_EQ(g.Scores[1] + g.Scores[2], 0);
    EXPECT_EQ(g.ExitAllowed, 1);
    EXPECT_EQ(rig.table.Controls().Button7, (TButtonState{Caption::NextGame, true, true}));
    EXPECT_FALSE(rig.table.Controls().Timer1Enabled);

    rig.table.Button7Click();
    EXPECT_EQ(g.DealNo, 2);
    EXPECT_EQ(g.SeriesDeals, 2);
    EXPECT_EQ(g.Phase, 3);                   // deal 2: East calls first
    EXPECT_EQ(rig.records.historyOpened, 1); // the same series goes on
}

TEST(LocalTable, FirstCallerFollowsTheDealNumber) {
    const std::pair<int, int> cases[] = {{0, 2}, {3, 1}, {15, 1}, {16, 2}, {2, 4}};
    for (auto [dealsBefore, firstCaller] : cases) {
        TableRig rig;
        rig.records.lines[1] = "Bob                   1,500000" +
                               std::string(7 - std::to_string(dealsBefore).size(), ' ') +
                               std::to_string(dealsBefore) + "    120" + std::string(15, '1');
        StartRosterPlayer(rig, 1);
        EXPECT_EQ(rig.g().DealNo, dealsBefore + 1);
        EXPECT_EQ(rig.g().Phase, firstCaller) << dealsBefore;
        EXPECT_EQ(rig.g().PlaceNames[4], "Bob");
        EXPECT_EQ(rig.g().ProfileScore, 120);
        EXPECT_DOUBLE_EQ(rig.g().ProfileRating, 1.5);
    }
}

TEST(LocalTable, AnUnreadableRosterStopsTheDealBeforeAnyCard) {
    TableRig rig;
    StartRosterPlayer(rig, 3); // no such line
    EXPECT_TRUE(rig.view.HasEvent("read error Quor.clb"));
    EXPECT_EQ(rig.g().CardsLeft[4], 0);
    EXPECT_EQ(rig.g().Running, 0);
}

// Plays one whole deal in which North declares (the human only passes).
void PlayComputerDeal(TableRig& rig) {
    rig.computer.calls[2] = {1};
    PlayOut(rig);
}

TEST(LocalTable, SeriesRulesForTheButtonsAfterADeal) {
    struct Case {
        int dealsBefore;
        int accountMode;
        bool next;
        bool exit;
    };
    const Case cases[] = {
        {0, 1, true, true},  {39, 1, false, true}, {39, 2, false, true},
        {5, 3, true, false}, {7, 3, false, true},
    };
    for (const Case& c : cases) {
        TableRig rig;
        rig.records.lines[1] = "Eve                   0,000000" +
                               std::string(7 - std::to_string(c.dealsBefore).size(), ' ') +
                               std::to_string(c.dealsBefore) + "      0" + std::string(15, '1');
        rig.table.SetAccountMode(static_cast<Byte>(c.accountMode));
        StartRosterPlayer(rig, 1);
        PlayComputerDeal(rig);
        ASSERT_EQ(rig.g().Phase, kPhaseDealOver);
        EXPECT_EQ(rig.table.Controls().Button7.enabled, c.next) << c.dealsBefore << "/" << c.accountMode;
        EXPECT_EQ(rig.table.Controls().Button8.enabled, c.exit) << c.dealsBefore << "/" << c.accountMode;
        EXPECT_EQ(rig.g().ExitAllowed, 1);
    }
}

TEST(LocalTable, ExitToMenuEndsTheSeriesInOrder) {
    TableRig rig;
    rig.records.lines[2] = "Ivan                  2,000000     10    500" + std::string(15, '1');
    StartRosterPlayer(rig, 2);
    PlayComputerDeal(rig);
    const int balance = rig.g().DealBalance;
    rig.table.Button8Click();
    const TGameState& g = rig.g();
    ASSERT_EQ(rig.records.finished.size(), 1u);
    ASSERT_EQ(rig.records.histories.size(), 1u);
    const SeriesSummary& s = rig.records.finished[0];
    EXPECT_EQ(s.balance, balance);
    EXPECT_EQ(s.deals, 1);
    EXPECT_EQ(s.dealNo, 11);
    EXPECT_EQ(s.newTotal, 500 + balance);
    EXPECT_NEAR(s.rating, (10 * 2.0 + balance / 200.0) / 11, 1e-6);
    EXPECT_EQ(g.Running, 0);
    EXPECT_EQ(g.MenuShown, 1);
    EXPECT_TRUE(rig.view.HasEvent("menu"));
    EXPECT_EQ(rig.table.Controls().Timer1Interval, 20);
    EXPECT_FALSE(rig.table.Controls().MenuQuit);
    EXPECT_EQ(rig.view.CountSound("WKoGood"), balance > 0 ? 1 : 0);
    EXPECT_EQ(rig.view.CountSound("WKoBads"), balance < 0 ? 1 : 0);
    EXPECT_FALSE(rig.view.HasEvent("end of game 0")); // no completed cycle
}

TEST(LocalTable, ACompletedCycleOpensTheEndOfGameDialog) {
    TableRig rig;
    rig.records.topTenPlace = 3;
    rig.records.lines[1] = "Olga                  0,000000     39      0" + std::string(15, '1');
    StartRosterPlayer(rig, 1);
    PlayComputerDeal(rig);
    rig.table.Button8Click();
    EXPECT_TRUE(rig.view.HasEvent("end of game 3"));
    EXPECT_TRUE(rig.view.HasEvent("world top ten " + std::to_string(rig.g().NewTotal)));
}

TEST(LocalTable, LeavingInTheMiddleLosesTheRecordAndClosesTheAuction) {
    TableRig rig;
    rig.records.lines[4] = "Kim                   0,000000      3      0" + std::string(15, '1');
    StartRosterPlayer(rig, 4);
    rig.table.Button7Click();
    rig.table.Timer1Timer();
    ASSERT_TRUE(rig.view.auctionDialogOpen);
    rig.table.QuitTable();
    EXPECT_EQ(rig.records.removed, std::vector<int>{4});
    EXPECT_FALSE(rig.view.auctionDialogOpen);
    EXPECT_EQ(rig.g().Running, 0);
    EXPECT_EQ(rig.g().BidDialogMayClose, 1);
    // Exit is not allowed in the middle of a deal.
    TableRig other;
    StartNewPlayer(other);
    other.table.Button8Click();
    EXPECT_EQ(other.g().Running, 1);
}

} // namespace
} // namespace quor
