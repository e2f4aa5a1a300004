// Whole series of a direct table over real loopback sockets: the host and its
// clients seat each other with their own messages, play, and every copy ends
// each deal with the same deck, calls, piles and totals.

#include <gtest/gtest.h>

#include "LoopbackCopies.h"
#include "core/CardSets.h"

namespace quor {
namespace {

using test::ChoppingProxy;
using test::ClientCopy;
using test::HostCopy;
using test::WaitFor;

struct LoopbackTable {
    HostCopy host;
    std::vector<std::unique_ptr<ClientCopy>> clients;

    // Seats `count` clients, through a proxy when one is given.
    bool Seat(int count, ChoppingProxy::Mode* proxyMode = nullptr) {
        const quint16 port = host.Listen();
        if (port == 0) return false;
        quint16 joinPort = port;
        if (proxyMode != nullptr) {
            proxy = std::make_unique<ChoppingProxy>(port, *proxyMode);
            joinPort = proxy->Port();
        }
        for (int i = 0; i < count; ++i) {
            clients.push_back(std::make_unique<ClientCopy>("Cl" + std::to_string(i + 2), 300 + i));
            clients.back()->link.Connect("127.0.0.1", joinPort);
            // One at a time: the order of the hellos gives the roles.
            if (!WaitFor([&] { return clients.back()->link.Seated(); })) return false;
        }
        return WaitFor([&] { return host.link.SeatedClients() == count; });
    }
    std::vector<Table*> Tables() {
        std::vector<Table*> all{&host.table};
        for (auto& c : clients) all.push_back(&c->table);
        return all;
    }
    bool AllAt(int phase) {
        for (Table* t : Tables())
            if (t->State().Phase != phase) return false;
        return true;
    }
    bool AllHaveDeal(int dealNo) {
        for (Table* t : Tables())
            if (t->State().SeriesDeals != dealNo || t->State().AwaitingFirstDeck) return false;
        return true;
    }
    // The host opens the deal; every copy answers for its human until all have booked it.
    bool PlayDeal() {
        if (!WaitFor([&] { return AllHaveDeal(host.table.State().SeriesDeals); })) return false;
        host.table.Button7Click();
        return WaitFor(
            [&] {
                test::AnswerOrTick(host.table, host.humanCalls);
                for (auto& c : clients) test::AnswerOrTick(c->table, c->humanCalls);
                return AllAt(kPhaseDealOver);
            },
            30000);
    }
    std::unique_ptr<ChoppingProxy> proxy;
};

// A side's total or pile in the host's frame: copies of roles 3 and 4 sit West-East, their own side.
int HostTeam(const TGameState& g, int team) {
    return g.NetRole <= 2 ? team : 3 - team;
}

void ExpectSameDeal(LoopbackTable& t) {
    const TGameState& h = t.host.table.State();
    for (auto& c : t.clients) {
        const TGameState& g = c->table.State();
        SCOPED_TRACE("role " + std::to_string(g.NetRole));
        EXPECT_EQ(g.DealtCards, h.DealtCards);
        EXPECT_EQ(g.Bids, h.Bids); // by host seat
        EXPECT_EQ(g.Contract, h.Contract);
        if (h.Declarer != 0) {
            EXPECT_EQ(g.SeatAtPlace[g.Declarer], h.SeatAtPlace[h.Declarer]);
        }
        for (int team = 1; team <= 2; ++team) {
            EXPECT_EQ(g.TakenTricks[team], h.TakenTricks[HostTeam(g, team)]);
            EXPECT_EQ(g.Scores[team], h.Scores[HostTeam(g, team)]);
        }
    }
}

void PlaySeries(LoopbackTable& t, int deals) {
    for (int deal = 1; deal <= deals; ++deal) {
        SCOPED_TRACE("deal " + std::to_string(deal));
        ASSERT_TRUE(t.PlayDeal());
        ExpectSameDeal(t);
        if (deal < deals) {
            ASSERT_TRUE(WaitFor([&] { return t.host.table.Controls().Button7.enabled; }));
            t.host.table.Button7Click();
        }
    }
}

void ExpectCleanEnd(LoopbackTable& t) {
    // The session of four is over: every copy may leave, and leaves.
    for (Table* table : t.Tables()) {
        EXPECT_TRUE(table->Controls().Button8.enabled);
        EXPECT_EQ(table->State().ExitAllowed, 1);
    }
    for (auto& c : t.clients) c->table.Button8Click();
    t.host.table.Button8Click();
    test::Settle(200);
    for (Table* table : t.Tables()) {
        EXPECT_FALSE(table->WasInterrupted());
        EXPECT_EQ(table->RefusedMoves(), 0);
    }
    EXPECT_EQ(t.host.link.FramesDropped(), 0);
    for (auto& c : t.clients) EXPECT_EQ(c->link.FramesDropped(), 0);
}

TEST(LoopbackTable, TwoHumansPlayASeriesAndEveryCopyAgrees) {
    LoopbackTable t;
    ASSERT_TRUE(t.Seat(1));
    ClientCopy& client = *t.clients[0];
    EXPECT_EQ(client.link.Role(), 2);
    t.host.StartSeries();
    t.host.humanCalls = {1, kPass, kPass, 1, kPass};
    client.humanCalls = {kPass, 4};
    PlaySeries(t, 4);
    // The host's computer played West and East and its calls went out with the host's digit.
    for (int place : t.host.computer.playedAt) EXPECT_TRUE(place == 1 || place == 3);
    EXPECT_TRUE(client.computer.playedAt.empty());
    // A trick completed by the client's card: the host waits two seconds before Next.
    int pauses = 0;
    for (int ms : t.host.view.pauses) pauses += ms == 2000 ? 1 : 0;
    EXPECT_GT(pauses, 0);
    // Names: the host sits opposite the client.
    EXPECT_EQ(client.table.State().PlaceNames[2], "Hoss");
    EXPECT_EQ(t.host.table.State().PlaceNames[2], "Cl2");
    ExpectCleanEnd(t);
}

TEST(LoopbackTable, FourHumansPlayASeriesAndEveryCopyAgrees) {
    LoopbackTable t;
    ASSERT_TRUE(t.Seat(3));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.clients[i]->link.Role(), i + 2);
    t.host.StartSeries();
    // The earlier clients learnt the later ones' names.
    EXPECT_EQ(t.clients[0]->link.LastClientIndex(), 2);
    EXPECT_EQ(DisplayName(t.clients[0]->link.Names()[4]), "Cl4");
    t.clients[0]->humanCalls = {4};
    t.clients[2]->humanCalls = {kPass, 7};
    PlaySeries(t, 4);
    // Role 3 (host seat 1) shows the host at place 3, the first client at place 1, its partner at 2.
    const TGameState& r3 = t.clients[1]->table.State();
    EXPECT_EQ(r3.PlaceNames[3], "Hoss");
    EXPECT_EQ(r3.PlaceNames[1], "Cl2");
    EXPECT_EQ(r3.PlaceNames[2], "Cl4");
    EXPECT_TRUE(t.host.computer.playedAt.empty());
    ExpectCleanEnd(t);
}

// What TCP may do to the bytes: split every message into single bytes, or
// join many messages in one read. The reassembly gives the same game.
class ChoppedLoopbackTable : public testing::TestWithParam<ChoppingProxy::Mode> {};

TEST_P(ChoppedLoopbackTable, ASeriesThroughTheProxyEndsAlike) {
    LoopbackTable t;
    ChoppingProxy::Mode mode = GetParam();
    ASSERT_TRUE(t.Seat(1, &mode));
    t.host.StartSeries();
    t.host.humanCalls = {1};
    PlaySeries(t, 4);
    ExpectCleanEnd(t);
    if (mode == ChoppingProxy::Mode::SingleBytes) {
        EXPECT_GT(t.proxy->writes, 1000);
    }
}

INSTANTIATE_TEST_SUITE_P(SplitAndJoined, ChoppedLoopbackTable,
                         testing::Values(ChoppingProxy::Mode::SingleBytes, ChoppingProxy::Mode::Joined));

TEST(LoopbackTable, ChatLinesReachEveryOtherCopyOnce) {
    LoopbackTable t;
    ASSERT_TRUE(t.Seat(3));
    std::vector<std::vector<std::pair<int, std::string>>> heard(4);
    t.host.link.onChat = [&](int sender, const std::string& text) { heard[0].emplace_back(sender, text); };
    for (int i = 0; i < 3; ++i)
        t.clients[i]->link.onChat = [&, i](int sender, const std::string& text) {
            heard[i + 1].emplace_back(sender, text);
        };
    t.host.StartSeries();
    t.clients[1]->link.SendChat("Привет");
    ASSERT_TRUE(
        WaitFor([&] { return heard[0].size() == 1 && heard[1].size() == 1 && heard[3].size() == 1; }));
    t.host.link.SendChat("hi all");
    ASSERT_TRUE(
        WaitFor([&] { return heard[1].size() == 2 && heard[2].size() == 1 && heard[3].size() == 2; }));
    test::Settle(100);
    // Role 3's line went to the host and to roles 2 and 4, not back to role 3.
    EXPECT_EQ(heard[0], (std::vector<std::pair<int, std::string>>{{3, "Привет"}}));
    EXPECT_EQ(heard[1][0], (std::pair<int, std::string>{3, "Привет"}));
    EXPECT_EQ(heard[2], (std::vector<std::pair<int, std::string>>{{1, "hi all"}}));
    EXPECT_EQ(heard[3][1], (std::pair<int, std::string>{1, "hi all"}));
}

} // namespace
} // namespace quor
