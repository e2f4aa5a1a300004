// The tournament's requests: their fields as sent and their answers as read.

#include <gtest/gtest.h>

#include "FakeWebClient.h"
#include "online/TourneyRequests.h"

namespace quor::online {
namespace {

using test::FakeWebClient;

// The fixture is rebuilt for each test. `TourneyRequests` sends through the `FakeWebClient`, so
// `web.sent.back()` is the last request made, and `web.Answer` or `web.Fail` decides what the next
// request gets.
struct RequestsFixture : ::testing::Test {
    FakeWebClient web;
    TourneyRequests requests{web, AddressesUnder("http://svc:1")};
};

// The answer holds '*'-separated records, each starting with "$T" and the table number. The vector
// is indexed by table number minus one, so table 10 is at index 9 and table 9 at index 8.
TEST_F(RequestsFixture, TablesComeLastFirstWithDefaultsForWhatIsMissing) {
    // Two records: the first is table 10, the second table 9 (cut short after seat 1's nick).
    web.Answer("$T10 10.1.1.1 26001 4 0 # Ann 120 8 31 Russia Tver W 5.6.7.8 Bob 9 2 3 UK Bath M 9.9.9.9"
               " X 0 0 0 X X X X X 0 0 0 X X X X*$T9 10.1.1.1 26001 3 1 # Cy");
    const auto tables = requests.ReadTables();
    ASSERT_TRUE(tables);
    const TJexTable_4& t10 = (*tables)[9];
    EXPECT_EQ(t10.IP, "10.1.1.1");
    EXPECT_EQ(t10.Port, 26001);
    EXPECT_EQ(t10.Seats[0].Nick, "Ann");
    EXPECT_EQ(t10.Seats[0].Score, 120);
    EXPECT_EQ(t10.Seats[0].Rating, 31);
    EXPECT_EQ(t10.Seats[0].Sex, "W");
    EXPECT_EQ(t10.Seats[0].IP, "5.6.7.8");
    EXPECT_EQ(t10.Seats[1].City, "Bath");
    // Seats 3 and 4 of table 10 come as "X 0 0 0 X X X X" groups, and such a seat reads as free.
    EXPECT_TRUE(t10.Seats[2].Free());
    EXPECT_EQ((*tables)[8].Seats[0].Nick, "Cy");
    // Table 9's record stops after seat 1's nick, so that seat's sex falls back to "M" and the
    // seats after it stay free.
    EXPECT_EQ((*tables)[8].Seats[0].Sex, "M");
    EXPECT_TRUE((*tables)[8].Seats[1].Free());
    // Tables without a record keep the defaults.
    EXPECT_EQ((*tables)[0].IP, "0.0.0.0");
    EXPECT_EQ((*tables)[0].Port, 0);
    EXPECT_EQ(web.sent.back().url, "http://svc:1/tourney");
    // The body is compared exactly, so any change in field names or their order fails here.
    EXPECT_EQ(web.sent.back().body, "readtable410=58&gid=58");
    EXPECT_EQ(web.sent.back().readTimeoutMs, kShortReadTimeoutMs);
    // After `Fail` the next request errors, and `ReadTables` gives an empty optional rather than a
    // vector of defaults.
    web.Fail();
    EXPECT_FALSE(requests.ReadTables());
}

// The first letter of the token after '$' becomes the status, and the next token becomes the
// greeting. An answer without '$' still counts as read with status 'X'; only a failed request
// gives read false.
TEST_F(RequestsFixture, ServerInfoGivesStatusAndGreeting) {
    web.Answer("$Yes Hello_all$");
    ServerInfo info = requests.ReadServerInfo();
    EXPECT_TRUE(info.read);
    EXPECT_EQ(info.status, 'Y');
    EXPECT_EQ(info.welcome, "Hello_all");
    EXPECT_EQ(web.sent.back().body, "serverinforead=0&gid=58");
    web.Answer("nothing");
    info = requests.ReadServerInfo();
    EXPECT_TRUE(info.read);
    EXPECT_EQ(info.status, 'X');
    web.Fail();
    EXPECT_FALSE(requests.ReadServerInfo().read);
}

// The record's fields go out with the seat number as suffix (nick2 for seat 2), the table as num,
// and `SeatCan::Take` as can=1. Only "ok" gives Done; "is" and "ok is" give Taken, while "what"
// and a failed request give Failed.
TEST_F(RequestsFixture, SeatRequestSendsTheRecordUnderTheSeatsNumberAndReadsBothTokens) {
    TJexClient c;
    c.Nick = "Ann";
    c.Score = -40;
    c.Kon = 8;
    c.Rating = 3;
    c.Country = "Russia";
    c.City = "Tver";
    c.Sex = "W";
    c.IP = "5.6.7.8";
    web.Answer("ok");
    EXPECT_EQ(requests.SeatRequest(3, 2, SeatCan::Take, c), SeatOutcome::Done);
    EXPECT_EQ(web.sent.back().body, "client4on2=0&gid=58&num=3&can=1&nick2=Ann&score2=-40&kon2=8&rating2=3"
                                    "&country2=Russia&city2=Tver&sex2=W&ip2=5.6.7.8");
    const std::pair<const char*, SeatOutcome> cases[] = {
        {"is", SeatOutcome::Taken}, {"ok is", SeatOutcome::Taken}, {"what", SeatOutcome::Failed}};
    for (const auto& [answer, outcome] : cases) {
        web.Answer(answer);
        // Streaming the answer names the failing case in the test output.
        EXPECT_EQ(requests.SeatRequest(3, 2, SeatCan::Leave, EmptyClient()), outcome) << answer;
    }
    web.Fail();
    EXPECT_EQ(requests.SeatRequest(3, 2, SeatCan::Free, EmptyClient()), SeatOutcome::Failed);
}

// `ReadClient` parses the same eight-field seat record as `ReadTables`, taken from between the '$'
// signs.
TEST_F(RequestsFixture, HolderNumbersTopAndPlace) {
    web.Answer("$Bob 9 2 3 UK Bath W 9.9.9.9$");
    const auto holder = requests.ReadClient(4, 7);
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->Nick, "Bob");
    EXPECT_EQ(holder->Sex, "W");
    EXPECT_EQ(holder->IP, "9.9.9.9");
    EXPECT_EQ(web.sent.back().body, "readclient4=0&gid=58&num=7");

    web.Answer("$150 12 25.5$");
    TourneyNumbers n = requests.ReadTourneyRating("Ann");
    EXPECT_EQ(n.Score, 150);
    EXPECT_EQ(n.Kon, 12);
    EXPECT_DOUBLE_EQ(n.Rating, 25.5);
    EXPECT_TRUE(n.read);
    // A score below zero is a score, not a failure.
    web.Answer("$-1 4 -0.15$");
    n = requests.ReadTourneyRating("Ann");
    EXPECT_TRUE(n.read);
    EXPECT_EQ(n.Score, -1);
    EXPECT_EQ(web.sent.back().body, "readrating58=0&nick=Ann");
    web.Fail();
    EXPECT_FALSE(requests.ReadTourneyRating("Ann").read);
    // Unlike `ReadServerInfo`, an answer without the '$' form gives read false.
    web.Answer("no");
    EXPECT_FALSE(requests.ReadTourneyRating("Ann").read);

    // Top records are '*'-separated in the order place, nick, city, country, sex, score. The sex
    // lands in R07, and slots without a record report `Empty()`.
    web.Answer("$1 Ann Tver Russia W 150*$2 Bob Bath UK M 90*");
    const auto top = requests.ReadTourneyTop(TourneyList::Rating);
    ASSERT_TRUE(top);
    EXPECT_EQ((*top)[1].Nick, "Bob");
    EXPECT_EQ((*top)[1].Place, 2);
    EXPECT_EQ((*top)[0].Country, "Russia");
    EXPECT_EQ((*top)[0].R07, "W");
    EXPECT_EQ((*top)[0].Score, 150);
    EXPECT_TRUE((*top)[2].Empty());
    EXPECT_EQ(web.sent.back().body, "top10r58=0&nick=z");

    // `ReadTourneyPlace` returns the number after '$', or -1 for an answer without it. The list
    // picks the request name, and the number goes as kon1.
    web.Answer("$12");
    EXPECT_EQ(requests.ReadTourneyPlace(TourneyList::Games, 8), 12);
    EXPECT_EQ(web.sent.back().body, "placek58=0&kon1=8");
    web.Answer("x");
    EXPECT_EQ(requests.ReadTourneyPlace(TourneyList::Score, 8), -1);
}

} // namespace
} // namespace quor::online
