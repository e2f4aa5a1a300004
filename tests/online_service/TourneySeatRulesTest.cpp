// The lobby's seat rules against a real quor-service: several players, each
// with a lobby of its own, take and leave the seats of one table; the seat
// requests each lobby sends are counted. And a robot behind the address of
// the holder below is refused with the lobby's message.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sys/wait.h>

#include "ServiceProcess.h"
#include "online/QtWebClient.h"
#include "online/ServiceClient.h"
#include "online/TourneyLobby.h"
#include "online/TourneyRequests.h"

namespace quor::online {
namespace {

// The real client, counting the seat requests that pass through it.
class CountingWebClient : public IWebClient {
  public:
    int seatRequests = 0;
    HttpReply PostForm(const std::string& url, const std::string& body, int readTimeoutMs) override {
        if (body.find("client4on") != std::string::npos) ++seatRequests;
        return web_.PostForm(url, body, readTimeoutMs);
    }
    HttpReply Get(const std::string& url) override { return web_.Get(url); }
    HttpReply PostPicture(const std::string& url, const std::string& nick, const std::string& password,
                          const std::string& fileName, const std::string& jpeg) override {
        return web_.PostPicture(url, nick, password, fileName, jpeg);
    }

  private:
    QtWebClient web_;
};

struct Player {
    CountingWebClient web;
    TourneyRequests requests;
    TourneyLobby lobby{requests};
    TJexUser account;
    Player(const ServiceAddresses& addresses, const std::string& nick) : requests(web, addresses) {
        account.Nick = nick;
        account.Pw = "pw" + nick;
        account.City = "Tver";
        account.Country1 = "Russia";
        account.Country2 = "1-001";
        account.Sex = "M";
        account.EMail = nick + "@example.org";
    }
    const LobbySeatView& Seat(int table, int seat) const { return lobby.View().seats[table - 1][seat - 1]; }
};

struct SeatRulesFixture : ::testing::Test {
    quor::test::ServiceProcess service{{"--game-port-base", std::to_string(quor::test::FreePortRun(10) - 1)}};
    std::string url = "http://127.0.0.1:" + std::to_string(service.Port());
    ServiceAddresses addresses = AddressesUnder(url);
    std::vector<std::unique_ptr<Player>> players;

    void SetUp() override {
        ASSERT_TRUE(service.Running());
        QtWebClient web;
        ServiceClient client(web, addresses);
        for (const char* nick : {"Ann", "Bob", "Cid", "Dan", "Eve"}) {
            players.push_back(std::make_unique<Player>(addresses, nick));
            ASSERT_EQ(client.RegisterUser(players.back()->account), RegisterOutcome::Created);
            players.back()->lobby.Open(players.back()->account, "127.0.0.1");
            ASSERT_TRUE(players.back()->lobby.View().serverOn);
        }
    }
    Player& P(int i) { return *players[static_cast<std::size_t>(i)]; }
    // Players 0..n-1 take seats 1..n of table 3.
    void Seat(int n) {
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(P(i).lobby.TakeSeat(3, i + 1).kind, TakeOutcome::Seated) << "seat " << i + 1;
    }
    std::vector<bool> Held(int table) {
        std::vector<bool> held;
        for (int seat = 1; seat <= 4; ++seat) {
            const std::optional<TJexClient> holder = P(4).requests.ReadClient(seat, table);
            held.push_back(holder && !holder->Free());
        }
        return held;
    }
};

TEST_F(SeatRulesFixture, TheSeatsOfATableShowTheirStatesAndFillInOrder) {
    Seat(1);
    Player& eve = P(4);
    eve.lobby.Refresh();
    // Taken by another player; free with the seat below taken; free with it free.
    EXPECT_EQ(eve.Seat(3, 1).text, "Ann : 0");
    EXPECT_FALSE(eve.Seat(3, 1).enabled);
    EXPECT_TRUE(eve.Seat(3, 1).dimmed);
    EXPECT_EQ(eve.Seat(3, 2).phrase, LobbyText::TakeThePlaceOf);
    EXPECT_TRUE(eve.Seat(3, 2).enabled);
    for (int seat : {3, 4}) {
        EXPECT_EQ(eve.Seat(3, seat).phrase, LobbyText::Free) << seat;
        EXPECT_FALSE(eve.Seat(3, seat).enabled) << seat;
    }
    // The service itself keeps the order: seat 4 before seat 3 is refused.
    EXPECT_EQ(eve.lobby.TakeSeat(3, 4).kind, TakeOutcome::Refused);
    EXPECT_EQ(Held(3), (std::vector<bool>{true, false, false, false}));

    // Once seated, the own seat offers to log off and no other seat may be taken.
    ASSERT_EQ(P(1).lobby.TakeSeat(3, 2).kind, TakeOutcome::Seated);
    EXPECT_EQ(P(1).Seat(3, 2).phrase, LobbyText::LogOff);
    EXPECT_TRUE(P(1).Seat(3, 2).enabled);
    EXPECT_EQ(P(1).Seat(1, 1).phrase, LobbyText::TakeThePlaceOf);
    EXPECT_FALSE(P(1).Seat(1, 1).enabled);
    EXPECT_FALSE(P(1).lobby.CanClose());
    // Seat 4 of this copy is shown as taken: it cannot be left.
    ASSERT_EQ(P(2).lobby.TakeSeat(3, 3).kind, TakeOutcome::Seated);
    ASSERT_EQ(P(3).lobby.TakeSeat(3, 4).kind, TakeOutcome::Seated);
    EXPECT_EQ(P(3).Seat(3, 4).text, "Dan : 0");
    EXPECT_FALSE(P(3).Seat(3, 4).enabled);
    EXPECT_FALSE(P(3).lobby.Leave(nullptr));
}

TEST_F(SeatRulesFixture, LeavingFromSeatThreeSendsOneRequestAndFromSeatOneThree) {
    Seat(3);
    const int before = P(2).web.seatRequests;
    int drops = 0;
    ASSERT_TRUE(P(2).lobby.Leave([&] { ++drops; }));
    EXPECT_EQ(P(2).web.seatRequests - before, 1);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(Held(3), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(P(2).lobby.LobbyTable(), 0);

    const int first = P(0).web.seatRequests;
    ASSERT_TRUE(P(0).lobby.Leave([&] { ++drops; }));
    EXPECT_EQ(P(0).web.seatRequests - first, 3);
    EXPECT_EQ(Held(3), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(drops, 2);
}

TEST_F(SeatRulesFixture, SeatOneFreedLosesTheSeatAboveAtTheNextRefreshWithoutARequest) {
    Seat(2);
    ASSERT_TRUE(P(0).lobby.Leave(nullptr));
    const int before = P(1).web.seatRequests;
    const LobbyView& view = P(1).lobby.Refresh();
    EXPECT_TRUE(view.seatDropped);
    EXPECT_EQ(P(1).lobby.LobbyTable(), 0);
    EXPECT_EQ(P(1).lobby.LobbySeat(), 0);
    EXPECT_EQ(P(1).web.seatRequests, before);
    // Free to sit again.
    EXPECT_TRUE(P(1).Seat(3, 1).enabled);
    EXPECT_TRUE(P(1).lobby.CanClose());
}

TEST_F(SeatRulesFixture, AConnectionErrorAtSeatTwoFreesSeatsTwoToFour) {
    Seat(4);
    const int before = P(1).web.seatRequests;
    P(1).lobby.ConnectionError();
    EXPECT_EQ(P(1).web.seatRequests - before, 3);
    EXPECT_EQ(Held(3), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(P(1).lobby.LobbyTable(), 0);
    // Seat 1 keeps its seat and sees seat 2 offered again.
    P(0).lobby.Refresh();
    EXPECT_EQ(P(0).lobby.LobbyTable(), 3);
    EXPECT_EQ(P(0).Seat(3, 2).phrase, LobbyText::TakeThePlaceOf);
}

// Away from a server on 127.0.0.1 a robot may not sit above a holder behind
// its own address; it ends at once with the lobby's message.
TEST(SeatRulesRobot, ARobotBehindTheAddressOfTheSeatBelowEndsWithTheLobbysMessage) {
    const int base = quor::test::FreePortRun(10) - 1;
    quor::test::ServiceProcess service{
        {"--game-port-base", std::to_string(base), "--public-url", "http://192.0.2.7:8058"}};
    ASSERT_TRUE(service.Running());
    const std::string url = "http://127.0.0.1:" + std::to_string(service.Port());
    QtWebClient web;
    ServiceClient client(web, AddressesUnder(url));
    TourneyRequests requests(web, AddressesUnder(url));
    Player ann(AddressesUnder(url), "Ann");
    ASSERT_EQ(client.RegisterUser(ann.account), RegisterOutcome::Created);
    TJexClient holder;
    holder.Nick = "Ann";
    holder.IP = requests.ReadExternalAddress().value_or("127.0.0.1");
    ASSERT_EQ(requests.SeatRequest(1, 1, SeatCan::Take, holder), SeatOutcome::Done);

    const std::string command = std::string("'") + QUOR_CLI + "' tourney-robot --service " + url +
                                " --nick Robot1_2 --password robot12 --create --table 1 --seat 2 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << out;
    EXPECT_EQ(out, "quor-cli tourney-robot: This table is already occupied by a player with your IP!\n");
    const std::optional<TJexClient> seat2 = requests.ReadClient(2, 1);
    ASSERT_TRUE(seat2);
    EXPECT_TRUE(seat2->Free());
}

} // namespace
} // namespace quor::online
