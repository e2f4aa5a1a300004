// Whole deals at network tables: a host with one and with three joined
// copies, and the four seats of a tournament server table, all in one process.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/CardSets.h"
#include "core/Shuffle.h"
#include "core/TableMessages.h"
#include "net/GameFrames.h"
#include "support/TableDoubles.h"

namespace quor {
namespace {

using test::ScriptedPlayers;
using test::TableRig;

struct DirectTable {
    std::vector<std::unique_ptr<TableRig>> copies; // [0] host (role 1), then roles 2..
    std::vector<std::deque<int>> humanCalls;

    int clients;

    explicit DirectTable(int clients) : clients(clients) {
        for (int role = 1; role <= clients + 1; ++role)
            copies.push_back(std::make_unique<TableRig>(100 + role));
        humanCalls.resize(copies.size());
        TableRig& host = *copies[0];
        // The host sends to every client and relays a client's frame to the others.
        host.link.onSend = [this](const std::string& text) {
            for (std::size_t i = 1; i < copies.size(); ++i) ClientReceiveFrames(copies[i]->table, text);
        };
        host.link.onRelay = [this](int role, const std::string& text) {
            for (std::size_t i = 1; i < copies.size(); ++i)
                if (static_cast<int>(i) + 1 != role) ClientReceiveFrames(copies[i]->table, text);
        };
        for (std::size_t i = 1; i < copies.size(); ++i)
            copies[i]->link.onSend = [this](const std::string& text) {
                HostReceiveFrames(copies[0]->table, text);
            };
    }
    TableRig& Host() { return *copies[0]; }

    void Start() {
        for (std::size_t i = 1; i < copies.size(); ++i) {
            const int role = static_cast<int>(i) + 1;
            copies[i]->Start(
                SeriesStart{TableKind::Client, kNewPlayerSlot, "P" + std::to_string(role), role});
        }
        Host().Start(SeriesStart{TableKind::Host, kNewPlayerSlot, "P1", 1, clients});
    }
    bool AllOver() const {
        for (const auto& c : copies)
            if (c->table.State().Phase != kPhaseDealOver) return false;
        return true;
    }
    void PlayDeal() {
        Host().table.Button7Click();
        for (int step = 0; step < 5000 && !AllOver(); ++step)
            for (std::size_t i = 0; i < copies.size(); ++i) test::AnswerOrTick(*copies[i], humanCalls[i]);
    }
};

// The seat (host frame) of a copy's place.
int SeatAt(const TGameState& g, int place) {
    return g.SeatAtPlace[place];
}

TEST(DirectTable, HostWithOneClientPlaysTheComputerSeatsAndKeepsBothCopiesEqual) {
    DirectTable t(1);
    t.Start();
    TableRig& host = t.Host();
    TableRig& client = *t.copies[1];
    // The client waited with the host's place marked, then took the deck as the same deal.
    EXPECT_TRUE(client.view.HasEvent("waiting at 2"));
    EXPECT_EQ(client.g().DealNo, 1);
    EXPECT_EQ(client.g().SeriesDeals, 1);
    ASSERT_EQ(host.link.sent.size(), 1u);
    const std::string& deck = host.link.sent[0];
    EXPECT_EQ(deck.size(), 209u);
    EXPECT_EQ(deck[0], 'b');
    // The client sits at host seat 2: its own hand is the host's North.
    EXPECT_EQ(client.g().Hands[4], host.g().Hands[2]);
    EXPECT_EQ(SeatAt(client.g(), 4), 2);
    EXPECT_EQ(SeatAt(client.g(), 2), 4);
    EXPECT_EQ(client.table.Controls().Button7.enabled, false);

    t.humanCalls[0] = {1}; // the host opens one spade
    t.PlayDeal();
    ASSERT_TRUE(t.AllOver());
    const TGameState& h = host.g();
    const TGameState& c = client.g();
    EXPECT_EQ(h.Contract, c.Contract);
    EXPECT_EQ(h.TricksWon, c.TricksWon); // the same partnerships at both copies
    EXPECT_EQ(h.TakenTricks, c.TakenTricks);
    EXPECT_EQ(h.Scores, c.Scores);
    EXPECT_EQ(h.TricksWon[1] + h.TricksWon[2], 13);
    // The host's computer played West and East, with the host's role digit.
    for (int place : host.computer.playedAt) EXPECT_TRUE(place == 1 || place == 3);
    EXPECT_EQ(client.computer.playedAt.size(), 0u);
    EXPECT_EQ(client.computer.bidsAsked, 0);
    bool computerCallSent = false;
    for (const std::string& m : host.link.sent) {
        if (m.rfind("htg", 0) == 0 || m.rfind("hhd", 0) == 0) {
            EXPECT_EQ(m.size(), 6u) << m;
            EXPECT_EQ(m[5], '1') << m;
            computerCallSent = true;
        }
    }
    EXPECT_TRUE(computerCallSent);
    EXPECT_EQ(host.link.sent.back(), "hcloz1");
    // Deal 1 of a session of four: the host's Next comes on after five seconds; the client has none.
    EXPECT_EQ(host.view.pauses.back(), 5000);
    EXPECT_TRUE(host.table.Controls().Button7.enabled);
    EXPECT_FALSE(host.table.Controls().Button8.enabled);
    EXPECT_FALSE(client.table.Controls().Button7.enabled);
    EXPECT_FALSE(client.table.Controls().Button8.enabled);
    EXPECT_EQ(h.ExitAllowed, 0);

    // The next deck continues the series at both copies.
    host.table.Button7Click();
    EXPECT_EQ(host.g().DealNo, 2);
    EXPECT_EQ(client.g().DealNo, 2);
    EXPECT_EQ(client.g().Hands[4], host.g().Hands[2]);
}

TEST(DirectTable, FourHumansSeeTheSameDealFromTheirOwnSeats) {
    DirectTable t(3);
    t.Start();
    // Role 3 sits at host seat 1: the host shows at place 3, the first client at place 1.
    const TGameState& r3 = t.copies[2]->g();
    EXPECT_EQ(SeatAt(r3, 4), 1);
    EXPECT_EQ(SeatAt(r3, 3), 4);
    EXPECT_EQ(SeatAt(r3, 1), 2);
    EXPECT_EQ(SeatAt(r3, 2), 3);
    t.humanCalls[1] = {4}; // the first client (North) opens one heart
    t.PlayDeal();
    ASSERT_TRUE(t.AllOver());
    const TGameState& h = t.Host().g();
    for (const auto& copy : t.copies) {
        const TGameState& g = copy->g();
        EXPECT_EQ(g.Contract, 4);
        EXPECT_EQ(g.SeatAtPlace[g.Declarer], 2); // North declares at every copy
        // Team 2 is the own side: roles 1 and 2 sit North-South, roles 3 and 4 West-East.
        const bool northSouth = g.NetRole <= 2;
        EXPECT_EQ(g.TricksWon[2], northSouth ? h.TricksWon[2] : h.TricksWon[1]) << int(g.NetRole);
        EXPECT_EQ(g.Scores[2], northSouth ? h.Scores[2] : h.Scores[1]) << int(g.NetRole);
        EXPECT_EQ(copy->computer.playedAt.size(), 0u);
    }
    // Every frame a client sent reached the others through the host's relay.
    EXPECT_FALSE(t.Host().link.relayed.empty());
}

// The host's player has ten deals behind him, the client's none: the deals
// of the series still open with the same caller and the session of four ends
// at both copies together.
TEST(DirectTable, PlayersWithOtherDealCountsAgreeOnTheCallerAndTheSessionEnd) {
    DirectTable t(1);
    TableRig& host = t.Host();
    TableRig& client = *t.copies[1];
    host.records.lines[2] = "Ivan                  2,000000     10    500" + std::string(15, '1');
    client.Start(SeriesStart{TableKind::Client, kNewPlayerSlot, "P2", 2});
    host.Start(SeriesStart{TableKind::Host, 2, "", 1, 1});
    ASSERT_EQ(host.g().DealNo, 11);
    ASSERT_EQ(client.g().DealNo, 1);
    for (int deal = 1; deal <= 4; ++deal) {
        SCOPED_TRACE(deal);
        EXPECT_EQ(SeatAt(host.g(), host.g().Phase), SeatAt(client.g(), client.g().Phase));
        t.humanCalls[0] = {1};
        t.PlayDeal();
        ASSERT_TRUE(t.AllOver());
        EXPECT_EQ(host.g().Scores, client.g().Scores);
        EXPECT_EQ(host.g().ExitAllowed, client.g().ExitAllowed);
        if (deal < 4) host.table.Button7Click();
    }
    EXPECT_TRUE(host.table.Controls().Button8.enabled);
    EXPECT_TRUE(client.table.Controls().Button8.enabled);
}

// A card that arrives joined to the closing of the auction, before the
// client's driver has given the lead, is played, not dropped.
TEST(DirectTable, ACardRightAfterTheAuctionsCloseIsPlayed) {
    DirectTable t(1);
    t.Start();
    TableRig& host = t.Host();
    TableRig& client = *t.copies[1];
    // The client hears the host only when told to, all at once.
    std::string held;
    host.link.onSend = [&](const std::string& text) { held += text; };
    host.table.Button7Click();
    ClientReceiveFrames(client.table, held);
    held.clear();
    t.humanCalls[0] = {1}; // the host (South) declares one spade; West leads
    for (int step = 0; step < 500 && held.find("hclos1") == std::string::npos; ++step) {
        test::AnswerOrTick(host, t.humanCalls[0]);
        if (client.table.PlaceAwaiting(PlayerKind::Human) != 0 && client.table.Controls().PassEnabled)
            client.table.HumanCall(kPass);
        if (held.find("hclos1") == std::string::npos) {
            ClientReceiveFrames(client.table, held);
            held.clear();
        }
    }
    ASSERT_NE(held.find("hclos1"), std::string::npos);
    // The host's driver gives the lead and West's card follows at once.
    for (int step = 0; step < 50 && held.find("hhd") == std::string::npos; ++step) host.table.Timer1Timer();
    ASSERT_NE(held.find("hhd"), std::string::npos);
    const int cardsBefore = client.g().CardsLeft[1] + client.g().CardsLeft[2] + client.g().CardsLeft[3];
    ClientReceiveFrames(client.table, held);
    EXPECT_EQ(client.table.RefusedMoves(), 0);
    EXPECT_EQ(client.g().CardsLeft[1] + client.g().CardsLeft[2] + client.g().CardsLeft[3], cardsBefore - 1);
}

TEST(DirectTable, DamagedFramesAreDropped) {
    DirectTable t(1);
    t.Start();
    TableRig& client = *t.copies[1];
    const TGameState before = client.g();
    ClientReceiveFrames(client.table, "htg991"); // not a call
    ClientReceiveFrames(client.table, "hhd051"); // a card before the play
    ClientReceiveFrames(client.table, "hslit1"); // no trick to gather
    ClientReceiveFrames(client.table, "bTpTp");  // a truncated deck
    std::string badDeck = t.Host().link.sent[0];
    badDeck[3] = badDeck[1], badDeck[4] = badDeck[2]; // the same card twice
    ClientReceiveFrames(client.table, badDeck);
    EXPECT_EQ(client.g().Bids, before.Bids);
    EXPECT_EQ(client.g().Hands, before.Hands);
    EXPECT_EQ(client.g().Phase, before.Phase);
    EXPECT_EQ(client.g().DealNo, before.DealNo);
}

TEST(DirectTable, TwoFramesInOneReadAreAppliedInOrder) {
    DirectTable t(1);
    t.Start();
    TableRig& client = *t.copies[1];
    TGameState& g = client.g();
    // Open the auction at the client and let the calls come in one read.
    ClientReceiveFrames(client.table, "hshow1");
    ASSERT_TRUE(client.view.auctionDialogOpen);
    EXPECT_EQ(g.Phase, 4); // deal 1: North, the client itself, calls first
    client.table.HumanCall(kPass);
    ClientReceiveFrames(client.table, "htg381htg051");
    // East and South (the host) follow North within the first lap.
    EXPECT_EQ(g.Bids[SeatAt(g, 1)][1], kPass);
    EXPECT_EQ(g.Bids[SeatAt(g, 2)][1], 5);
    EXPECT_EQ(g.Phase, 3);
}

// The client's card reaches the host while the host's computer card is still
// in flight: the host applies it after the flight, once, and relays it then.
TEST(DirectTable, AClientCardArrivingDuringAFlightWaitsForIt) {
    DirectTable t(1);
    t.Start();
    TableRig& host = t.Host();
    TableRig& client = *t.copies[1];
    const TGameState& h = host.table.State();
    int hostFlights = 0;
    int clientCardsInFlight = -1, hostClientCardsInFlight = -1;
    std::size_t relayedBefore = 0, relayedInFlight = 0;
    int clientCardsBefore = 0;
    host.view.onFlight = [&](int place) {
        // West's card flies, the client at place 2 being next: it plays at once,
        // while the host is still in West's step.
        if (place != 1 || ++hostFlights != 1) return;
        ASSERT_EQ(h.Phase, PlayPhaseOf(1));
        clientCardsBefore = h.CardsLeft[2];
        relayedBefore = host.link.relayed.size();
        const int own = client.table.PlaceAwaiting(PlayerKind::Human);
        ASSERT_EQ(own, 4);
        client.table.CardAreaRelease(own, FirstLegalSlot(client.g(), own));
        clientCardsInFlight = client.g().CardsLeft[4];
        hostClientCardsInFlight = h.CardsLeft[2];
        relayedInFlight = host.link.relayed.size();
    };
    t.humanCalls[1] = {1}; // the client (North) declares: East leads, West plays third
    t.PlayDeal();
    ASSERT_TRUE(t.AllOver());
    ASSERT_GE(hostFlights, 1);
    EXPECT_EQ(clientCardsInFlight, clientCardsBefore - 1); // the client played
    EXPECT_EQ(hostClientCardsInFlight, clientCardsBefore); // the host had not applied it yet
    EXPECT_EQ(relayedInFlight, relayedBefore);
    // Applied once: 52 cards at both copies and the same tricks.
    EXPECT_EQ(host.view.CountSound("WHodsDo"), 52);
    EXPECT_EQ(client.view.CountSound("WHodsDo"), 52);
    EXPECT_EQ(h.TakenTricks, client.g().TakenTricks);
    EXPECT_EQ(h.Scores, client.g().Scores);
    // The client played North and, as declarer, the dummy South: every card relayed once.
    EXPECT_EQ(std::count_if(host.link.relayed.begin(), host.link.relayed.end(),
                            [](const std::string& r) { return r.rfind("2:hhd", 0) == 0; }),
              26);
}

// The host's closing of the summary reaches the client's modal tricks window
// although the client's table is waiting inside it.
TEST(DirectTable, TheHostClosesTheClientsTricksWindowWhileItIsShown) {
    DirectTable t(1);
    t.Start();
    TableRig& client = *t.copies[1];
    int shown = 0;
    bool openAfterClose = true;
    client.view.onTricksWindow = [&](bool scoring) {
        if (!scoring || ++shown != 1) return;
        ClientReceiveFrames(client.table, "hcloz1");
        openAfterClose = client.view.tricksWindowOpen;
    };
    t.humanCalls[0] = {1};
    t.PlayDeal();
    ASSERT_TRUE(t.AllOver());
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(openAfterClose);
}

struct ServerTable {
    std::vector<std::unique_ptr<TableRig>> seats; // [0] seat 1
    std::vector<std::deque<int>> humanCalls;
    GameRandom random = MakeGameRandom(7);

    ServerTable() {
        for (int seat = 1; seat <= 4; ++seat) {
            seats.push_back(std::make_unique<TableRig>(200 + seat));
            seats.back()->Start(SeriesStart{TableKind::ServerTable, kTourneySlot, "", seat});
            seats.back()->online.entry = PlayerTotals{"T", 1.0, 0, 300};
            // The server relays every 50-character frame to the other three seats.
            seats.back()->link.onSend = [this, seat](const std::string& text) {
                std::string frame = text;
                if (frame.size() < 50) frame.append(50 - frame.size(), '#');
                frame[49] = static_cast<char>('0' + seat);
                if (text == "bnext") {
                    if (++nextRequests == 4) Deal();
                    return;
                }
                for (int other = 1; other <= 4; ++other)
                    if (other != seat) ServerTableReceiveFrames(seats[other - 1]->table, frame);
            };
        }
        humanCalls.resize(4);
    }
    int nextRequests = 0;
    void Deal() {
        nextRequests = 0;
        TGameState deck;
        ShuffleDeck(deck, random);
        const std::string message = DeckMessage(deck);
        for (auto& s : seats) ServerTableReceiveFrames(s->table, message);
    }
    bool AllOver() const {
        for (const auto& s : seats)
            if (s->table.State().Phase != kPhaseDealOver) return false;
        return true;
    }
};

TEST(TournamentTable, FourSeatsPlayADealThroughTheServer) {
    ServerTable t;
    t.Deal();
    for (auto& s : t.seats) {
        EXPECT_EQ(s->g().TourneyGame, 1);
        EXPECT_EQ(s->g().PlayerSlot, 8);
        EXPECT_EQ(s->g().DealNo, 1);
        EXPECT_EQ(s->g().NewTotal, 300);
        EXPECT_FALSE(s->table.Controls().Button7.enabled);
        EXPECT_EQ(s->table.Controls().TourneyPanelButtonEnabled, s->g().TourneySeat == 1);
    }
    // Seat 4 holds the server's first block, seat 1 the last.
    TableRig& seat1 = *t.seats[0];
    TableRig& seat4 = *t.seats[3];
    for (int k = 1; k <= 13; ++k) EXPECT_TRUE(HandHasCard(seat4.g().Hands[4], seat4.g().DealtCards[k]));
    for (int k = 40; k <= 52; ++k) EXPECT_TRUE(HandHasCard(seat1.g().Hands[4], seat1.g().DealtCards[k]));

    seat1.table.TourneyPanelButtonClick(); // seat 1 opens the auction for everybody
    t.humanCalls[1] = {2};
    for (int step = 0; step < 5000 && !t.AllOver(); ++step)
        for (int i = 0; i < 4; ++i) test::AnswerOrTick(*t.seats[i], t.humanCalls[i]);
    ASSERT_TRUE(t.AllOver());
    for (auto& s : t.seats) {
        EXPECT_EQ(s->g().Contract, 2);
        EXPECT_EQ(s->computer.playedAt.size(), 0u);
        EXPECT_EQ(s->computer.bidsAsked, 0);
        EXPECT_EQ(s->g().TricksWon[1] + s->g().TricksWon[2], 13);
    }
    // Seats 1 and 2 are partners: they see the same score for their own side.
    EXPECT_EQ(t.seats[0]->g().Scores[2], t.seats[1]->g().Scores[2]);
    EXPECT_EQ(t.seats[0]->g().Scores[2], t.seats[2]->g().Scores[1]);
    for (const std::string& m : seat1.link.sent) {
        if (m[0] == 'h') {
            EXPECT_EQ(m.size(), 6u) << m;
        }
    }
    // Seat 1 may ask for the next deal after three seconds; the others wait.
    EXPECT_TRUE(seat1.table.Controls().Button7.enabled);
    EXPECT_EQ(seat1.view.pauses.back(), 3000);
    EXPECT_FALSE(t.seats[1]->table.Controls().Button7.enabled);

    seat1.table.Button7Click();
    EXPECT_EQ(seat1.link.sent.back(), "bnext");
}

TEST(TournamentTable, TheEndOfAMatchSendsTheResultAndKeepsTheServiceNumbers) {
    for (int seat : {1, 2}) {
        TableRig rig;
        TGameState& g = rig.g();
        g.TourneyGame = 1;
        g.TourneySeat = seat;
        g.Running = 1;
        g.ExitAllowed = 1;
        g.DealNo = 8;
        g.DealBalance = -150;
        rig.online.tourneyResult = TourneyResult{320, 4.5};
        rig.table.Button8Click();
        if (seat == 1) {
            ASSERT_FALSE(rig.link.sent.empty());
            EXPECT_EQ(rig.link.sent[0], "o   -150   -150    150    150");
        } else {
            EXPECT_TRUE(rig.link.sent.empty());
        }
        ASSERT_EQ(rig.records.histories.size(), 1u);
        EXPECT_EQ(rig.records.histories[0].balance, 320);
        EXPECT_DOUBLE_EQ(rig.records.histories[0].rating, 4.5);
        EXPECT_TRUE(rig.records.finished.empty()); // the roster is not a tournament's
        EXPECT_EQ(g.TourneyGame, 0);
        EXPECT_EQ(g.Running, 0);
    }
}

} // namespace
} // namespace quor
