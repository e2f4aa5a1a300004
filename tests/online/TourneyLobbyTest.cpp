// The lobby's seat rules, taking and leaving seats, and its failures, against
// a tournament service held in memory.

#include <gtest/gtest.h>

#include "FakeTourneyService.h"
#include "online/TourneyLobby.h"

namespace quor::online {
namespace {

using test::FakeTourneyService;

// Each test runs the lobby against a FakeTourneyService through TourneyRequests; the fixture gives
// Ann score 150 and rating 12.5 and seats Zed at table 5, seat 1.
struct LobbyFixture : ::testing::Test {
    FakeTourneyService service;
    TourneyRequests requests{service, AddressesUnder("http://svc:1")};
    TourneyLobby lobby{requests};

    LobbyFixture() {
        service.numbers["Ann"] = {150, 12.5};
        service.Seat(5, 1, "Zed", "7.7.7.7", 40);
    }
    TJexUser Account() {
        TJexUser u;
        u.Nick = "Ann";
        u.City = "Tver";
        u.Sex = "W";
        u.Country1 = "Russia";
        return u;
    }
    const LobbyView& Open() { return lobby.Open(Account(), "1.2.3.4"); }
    // Table and seat are 1-based here, while the view's arrays are 0-based.
    const LobbySeatView& SeatView(int table, int seat) { return lobby.View().seats[table - 1][seat - 1]; }
};

TEST_F(LobbyFixture, SeatsFillInOrderAndOnlyWhileThisCopyHoldsNone) {
    service.Seat(3, 1, "Bob", "9.9.9.9", -20);
    Open();
    // Held seats show "nick : score" and are dimmed and disabled; only the lowest free seat offers
    // TakeThePlaceOf, so the seats above it read Free and stay disabled.
    EXPECT_EQ(SeatView(3, 1).phrase, LobbyText::None);
    EXPECT_EQ(SeatView(3, 1).text, "Bob : -20");
    EXPECT_FALSE(SeatView(3, 1).enabled);
    EXPECT_TRUE(SeatView(3, 1).dimmed);
    EXPECT_EQ(SeatView(3, 2).phrase, LobbyText::TakeThePlaceOf);
    EXPECT_TRUE(SeatView(3, 2).enabled);
    for (int s : {3, 4}) {
        EXPECT_EQ(SeatView(3, s).phrase, LobbyText::Free) << s;
        EXPECT_FALSE(SeatView(3, s).enabled) << s;
    }
    EXPECT_EQ(SeatView(1, 1).phrase, LobbyText::TakeThePlaceOf);
    EXPECT_TRUE(lobby.View().buttonsEnabled);

    // Once seated, the own seat offers LogOff and every other seat is disabled.
    ASSERT_EQ(lobby.TakeSeat(3, 2).kind, TakeOutcome::Seated);
    EXPECT_EQ(SeatView(3, 2).phrase, LobbyText::LogOff);
    EXPECT_TRUE(SeatView(3, 2).enabled);
    // Holding a seat: no other seat may be taken, the lobby may not close.
    EXPECT_EQ(SeatView(3, 3).phrase, LobbyText::TakeThePlaceOf);
    EXPECT_FALSE(SeatView(3, 3).enabled);
    EXPECT_FALSE(SeatView(1, 1).enabled);
    EXPECT_FALSE(lobby.View().buttonsEnabled);
    EXPECT_FALSE(lobby.CanClose());
    EXPECT_EQ(lobby.TakeSeat(1, 1).kind, TakeOutcome::Refused);
}

TEST_F(LobbyFixture, TheFourthSeatCannotBeLeft) {
    service.Seat(2, 1, "Bob");
    service.Seat(2, 2, "Cy");
    service.Seat(2, 3, "Dan");
    Open();
    // The own seat shows Ann's score from the rating reply, 150.
    ASSERT_EQ(lobby.TakeSeat(2, 4).kind, TakeOutcome::Seated);
    EXPECT_EQ(SeatView(2, 4).text, "Ann : 150");
    // The fourth seat completes the table, so Leave returns false and sends no seat request.
    EXPECT_FALSE(SeatView(2, 4).enabled);
    const std::size_t before = service.SeatRequests().size();
    EXPECT_FALSE(lobby.Leave([] {}));
    EXPECT_EQ(service.SeatRequests().size(), before);
}

TEST_F(LobbyFixture, SeatOneFreedMeansTheSeatIsLostWithoutARequest) {
    service.Seat(3, 1, "Bob");
    Open();
    ASSERT_EQ(lobby.TakeSeat(3, 2).kind, TakeOutcome::Seated);
    // Emptying seat 1 behind the lobby's back breaks the fill order, so the next Refresh drops the
    // own seat locally without telling the service.
    service.tables[2][0] = {};
    const std::size_t before = service.SeatRequests().size();
    lobby.Refresh();
    EXPECT_TRUE(lobby.View().seatDropped);
    EXPECT_EQ(lobby.LobbyTable(), 0);
    EXPECT_EQ(lobby.LobbySeat(), 0);
    EXPECT_TRUE(lobby.CanClose());
    EXPECT_EQ(service.SeatRequests().size(), before);
    EXPECT_TRUE(SeatView(3, 1).enabled);
    // seatDropped reports the loss for one refresh only.
    lobby.Refresh();
    EXPECT_FALSE(lobby.View().seatDropped);
}

TEST_F(LobbyFixture, LeavingFreesTheSeatsAboveUpToTheThird) {
    struct Case {
        int seat;
        std::vector<std::pair<int, int>> requests; // seat, can
    };
    // Leaving sends can 2 for the own seat and can 0 for each seat above it up to seat 3; leaving
    // seat 1 sends (1,2), (2,0), (3,0).
    const Case cases[] = {{1, {{1, 2}, {2, 0}, {3, 0}}}, {2, {{2, 2}, {3, 0}}}, {3, {{3, 2}}}};
    for (const Case& c : cases) {
        // Table 4 is emptied and the seats below the tested one are filled, so the take lands
        // exactly on c.seat.
        service.tables[3] = {};
        for (int s = 1; s < c.seat; ++s) service.Seat(4, s, "P" + std::to_string(s));
        Open();
        ASSERT_EQ(lobby.TakeSeat(4, c.seat).kind, TakeOutcome::Seated);
        service.requests.clear();
        int dropped = 0;
        ASSERT_TRUE(lobby.Leave([&] { ++dropped; }));
        EXPECT_EQ(service.SeatRequests(), c.requests) << c.seat;
        EXPECT_EQ(dropped, 1);
        EXPECT_EQ(lobby.LobbyTable(), 0);
        EXPECT_TRUE(lobby.CanClose());
        // The lobby refreshed after leaving.
        EXPECT_EQ(service.CountOf("readtable410"), 1);
    }
}

TEST_F(LobbyFixture, ARefusedLeaveKeepsTheSeat) {
    Open();
    ASSERT_EQ(lobby.TakeSeat(1, 1).kind, TakeOutcome::Seated);
    // With the service down the leave fails, the callback does not run, and the lobby still holds
    // table 1, seat 1.
    service.down = true;
    bool dropped = false;
    EXPECT_FALSE(lobby.Leave([&] { dropped = true; }));
    EXPECT_FALSE(dropped);
    EXPECT_EQ(lobby.LobbyTable(), 1);
    EXPECT_EQ(lobby.LobbySeat(), 1);
}

TEST_F(LobbyFixture, AConnectionErrorFreesTheOwnSeatAndEverySeatAbove) {
    service.Seat(6, 1, "Bob");
    Open();
    ASSERT_EQ(lobby.TakeSeat(6, 2).kind, TakeOutcome::Seated);
    service.requests.clear();
    lobby.ConnectionError();
    // Unlike a leave, a connection error frees seat 4 as well; the first request, for seat 2,
    // carries nick "X" and sex "M".
    const std::vector<std::pair<int, int>> expected = {{2, 0}, {3, 0}, {4, 0}};
    EXPECT_EQ(service.SeatRequests(), expected);
    EXPECT_EQ(service.requests.front().Value("sex2"), "M");
    EXPECT_EQ(service.requests.front().Value("nick2"), "X");
    EXPECT_EQ(lobby.LobbyTable(), 0);
    EXPECT_EQ(service.CountOf("readtable410"), 1);
}

TEST_F(LobbyFixture, TheGameServerOfTableNListensAtTheFirstRecordsPortLessOnePlusN) {
    service.portOfTable1 = 26000;
    Open();
    // BasePort is the port in the table records less one, so table n's server is BasePort plus n:
    // 25999 + 1 = 26000 for table 1 and 25999 + 10 = 26009 for table 10.
    EXPECT_EQ(lobby.BasePort(), 25999);
    TakeOutcome first = lobby.TakeSeat(1, 1);
    ASSERT_EQ(first.kind, TakeOutcome::Seated);
    EXPECT_EQ(first.host, "10.0.0.5");
    EXPECT_EQ(first.port, 26000);
    ASSERT_TRUE(lobby.Leave([] {}));
    TakeOutcome last = lobby.TakeSeat(10, 1);
    EXPECT_EQ(last.port, 26009);
}

TEST_F(LobbyFixture, TheSameAddressMayNotSitTwiceUnlessTheServerIsLocal) {
    service.Seat(3, 1, "Bob", "1.2.3.4");
    Open();
    service.requests.clear();
    EXPECT_EQ(lobby.TakeSeat(3, 2).kind, TakeOutcome::SameAddress);
    EXPECT_EQ(service.CountOf("readclient1"), 1);
    EXPECT_TRUE(service.SeatRequests().empty());
    EXPECT_EQ(lobby.LobbyTable(), 0);

    service.address = "127.0.0.1";
    lobby.Refresh();
    EXPECT_EQ(lobby.TakeSeat(3, 2).kind, TakeOutcome::Seated);
    EXPECT_EQ(service.tables[2][1].nick, "Ann");
    EXPECT_EQ(service.tables[2][1].ip, "1.2.3.4");
}

TEST_F(LobbyFixture, ARefusedSeatIsNotHeld) {
    service.Seat(3, 1, "Bob");
    Open();
    service.Seat(3, 2, "Cy"); // taken meanwhile
    service.requests.clear();
    // The lobby still shows seat 2 as free, but the service answers "is", so no seat is held and
    // no refresh follows.
    EXPECT_EQ(lobby.TakeSeat(3, 2).kind, TakeOutcome::Refused);
    EXPECT_EQ(lobby.LobbyTable(), 0);
    EXPECT_EQ(service.CountOf("readtable410"), 0);
}

TEST_F(LobbyFixture, TheServerOffDimsEverySeatAndGivesUpTheOwn) {
    Open();
    ASSERT_EQ(lobby.TakeSeat(7, 1).kind, TakeOutcome::Seated);
    // Status 'N' turns the server off: every seat shows ServerOff, dimmed and disabled, and the
    // held seat is given up by one can-0 request, the third one recorded.
    service.status = 'N';
    service.requests.clear();
    lobby.Refresh();
    const LobbyView& v = lobby.View();
    EXPECT_FALSE(v.serverOn);
    for (const auto& table : v.seats)
        for (const LobbySeatView& s : table) {
            EXPECT_EQ(s.phrase, LobbyText::ServerOff);
            EXPECT_FALSE(s.enabled);
            EXPECT_TRUE(s.dimmed);
        }
    const std::vector<std::pair<int, int>> one = {{1, 0}};
    EXPECT_EQ(service.SeatRequests(), one);
    EXPECT_EQ(service.requests[2].Value("sex1"), "X");
    EXPECT_TRUE(v.seatDropped);
    EXPECT_TRUE(v.buttonsEnabled);
    EXPECT_EQ(v.welcomePhrase, LobbyText::None);

    // With no connection at all, the greeting and the third own value show NoConnect.
    service.down = true;
    lobby.Refresh();
    EXPECT_FALSE(lobby.View().serverOn);
    EXPECT_EQ(lobby.View().welcomePhrase, LobbyText::NoConnect);
    EXPECT_EQ(lobby.View().own[2].valuePhrase, LobbyText::NoConnect);
}

TEST_F(LobbyFixture, TheGreetingLosesItsUnderscoresAndShrinksWithItsLength) {
    // A greeting of fewer than 40 letters uses size 28, 40 to 54 letters use 24, and 55 or more
    // use 20.
    const std::pair<std::string, int> cases[] = {{std::string(39, 'a'), 28},
                                                 {std::string(40, 'a'), 24},
                                                 {std::string(54, 'a'), 24},
                                                 {std::string(55, 'a'), 20},
                                                 // Letters, not bytes, count (one letter of the
                                                 // wire's code page is two bytes here).
                                                 {"\xc6" + std::string(38, 'a'), 28}};
    for (const auto& [text, size] : cases) {
        service.welcome = text;
        Open();
        EXPECT_EQ(lobby.View().welcomeFontSize, size) << text;
    }
    // Underscores from the wire are shown as spaces.
    service.welcome = "Good_luck_to_all";
    Open();
    EXPECT_EQ(lobby.View().welcome, "Good luck to all");
}

TEST_F(LobbyFixture, TheOwnNumbersAndTheRecordThatTakesTheSeat) {
    const LobbyView& v = Open();
    // The own values in order: nick, score, the places reply 7, the rating 12.5 shown as 12, the
    // middle word 4 of the rating reply, and the city.
    EXPECT_EQ(v.own[0].value, "Ann");
    EXPECT_EQ(v.own[1].value, "150");
    EXPECT_EQ(v.own[2].value, "7");
    EXPECT_EQ(v.own[3].value, "12");
    EXPECT_EQ(v.own[4].value, "4");
    EXPECT_EQ(v.own[5].value, "Tver");
    // Before any seat is read, the own record sits in the fourth holder slot.
    EXPECT_EQ(lobby.SeatHolders()[3].Nick, "Ann");
    ASSERT_EQ(lobby.TakeSeat(1, 1).kind, TakeOutcome::Seated);
    ASSERT_TRUE(service.Find("client4on1"));
    const auto& take = *service.Find("client4on1");
    // The take request carries the numbers read at opening, score 150 and rating 12, plus the
    // account's country and sex and the opening address.
    EXPECT_EQ(take.Value("score1"), "150");
    EXPECT_EQ(take.Value("rating1"), "12");
    EXPECT_EQ(take.Value("country1"), "Russia");
    EXPECT_EQ(take.Value("sex1"), "W");
    EXPECT_EQ(take.Value("ip1"), "1.2.3.4");
}

TEST_F(LobbyFixture, HoldersTakeThePlacesOfTheirSeatsAndTheResultIsTheScoreWon) {
    service.Seat(8, 1, "S1");
    service.Seat(8, 2, "S2");
    service.Seat(8, 3, "Ann");
    service.Seat(8, 4, "S4");
    Open();
    // Holders are placed by role relative to own seat 3: seat 2 goes to slot 0, seat 4 to slot 1,
    // seat 1 to slot 2 and the own seat to slot 3.
    lobby.ReadSeatHolders(8, 3);
    const auto& h = lobby.SeatHolders();
    EXPECT_EQ(h[0].Nick, "S2");
    EXPECT_EQ(h[1].Nick, "S4");
    EXPECT_EQ(h[2].Nick, "S1");
    EXPECT_EQ(h[3].Nick, "Ann");

    service.numbers["Ann"] = {110, 9.25};
    // The result's score is the current score less the score at opening, 110 - 150 = -40, and its
    // rating is the new one, 9.25.
    const auto result = lobby.ReadTourneyResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->score, -40);
    EXPECT_DOUBLE_EQ(result->rating, 9.25);
    service.down = true;
    EXPECT_FALSE(lobby.ReadTourneyResult());
}

TEST(TourneyPlaces, EachSeatSitsWhereItsRoleWouldAndPartnersFaceEachOther) {
    // Row own lists the seat found at places 1 to 4; in every row the own seat sits at place 4.
    const int table[4][4] = {{3, 2, 4, 1}, {4, 1, 3, 2}, {2, 4, 1, 3}, {1, 3, 2, 4}}; // seat at place 1..4
    for (int own = 1; own <= 4; ++own)
        for (int place = 1; place <= 4; ++place)
            EXPECT_EQ(TourneyPlaceOfSeat(own, table[own - 1][place - 1]), place) << own << " " << place;
    // An own seat of 0, or a seat past 4, gives place 0.
    EXPECT_EQ(TourneyPlaceOfSeat(0, 1), 0);
    EXPECT_EQ(TourneyPlaceOfSeat(1, 5), 0);
}

TEST(TourneyHistory, NamesRunFromTheOwnPlaceAndAreCutTo51Letters) {
    // Names are listed from the last entry to the first, joined by '/'.
    EXPECT_EQ(TourneyHistoryNames({"West", "North", "East", "Me"}), "Me/East/North/West");
    const std::string twenty(20, 'n');
    // The own name comes first; joined in full, the names would run 20 + 1 + 20 + 1 + 20 + 1 + 20
    // = 83 letters. Cutting to 51 counts letters, so the two-byte first letter makes 52 bytes.
    const std::string names =
        TourneyHistoryNames({twenty, twenty, twenty, "\xd0\x96" + std::string(19, 'a')});
    EXPECT_EQ(names.size(), 52u); // 51 letters, one of two bytes
    EXPECT_EQ(names.substr(0, 2), "\xd0\x96");
}

} // namespace
} // namespace quor::online
