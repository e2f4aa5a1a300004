// The tournament service's lobby requests: the tables' answer shape and the
// seat rules the service enforces whatever a client sends.

#include <gtest/gtest.h>

#include "AnswerReading.h"
#include "ServiceProcess.h"

namespace quor::test {
namespace {

class TourneyService : public testing::Test {
  protected:
    int base = FreePortRun(11);
    ServiceProcess service{{"--game-port-base", std::to_string(base)}};
    void SetUp() override {
        ASSERT_TRUE(service.Running());
        for (const std::string nick : {"Ann", "Bob", "Cid", "Dan"})
            ASSERT_EQ(service
                          .Post("/account", "nick=" + nick +
                                                "&pw=secret&city=Omsk&country1=Russia&country2=1-001&sex=M"
                                                "&email=a@b.ru&dater=01.01.2020&R01=x&R02=x&R03=x")
                          .body,
                      "ok");
    }
    std::string Seat(int table, int seat, int can, const std::string& nick) {
        const std::string s = std::to_string(seat);
        return service
            .Post("/tourney", "client4on" + s + "=0&gid=58&num=" + std::to_string(table) +
                                  "&can=" + std::to_string(can) + "&nick" + s + "=" + nick + "&score" + s +
                                  "=999&kon" + s + "=9&rating" + s + "=99&country" + s + "=Russia&city" + s +
                                  "=Omsk&sex" + s + "=M&ip" + s + "=10.0.0.1")
            .body;
    }
    std::string Release(int table, int seat, int can, const std::string& from) {
        const std::string s = std::to_string(seat);
        return service
            .PostFrom(from, "/tourney",
                      "client4on" + s + "=0&gid=58&num=" + std::to_string(table) +
                          "&can=" + std::to_string(can))
            .body;
    }
    std::string Holder(int table, int seat) {
        return RecordWords(service
                               .Post("/tourney", "readclient" + std::to_string(seat) +
                                                     "=0&gid=58&num=" + std::to_string(table))
                               .body)[1];
    }
};

TEST_F(TourneyService, TablesAnswerTenRecordsFromTableTenDown) {
    ASSERT_EQ(Seat(3, 1, 1, "Ann"), "ok");
    const auto tables = ListRecords(service.Post("/tourney", "readtable410=58&gid=58").body);
    ASSERT_EQ(tables.size(), 10u);
    for (const auto& t : tables) {
        ASSERT_EQ(t.size(), 40u); // 38 words between the blanks on both sides
        EXPECT_EQ(t[2], "127.0.0.1");
        // Every record carries the port of table 1, from which the lobby counts.
        EXPECT_EQ(t[3], std::to_string(base + 1));
    }
    const auto& table3 = tables[10 - 3];
    EXPECT_EQ(table3[7], "Ann");
    EXPECT_EQ(table3[8], "0"); // the service's own numbers, not the client's
    EXPECT_EQ(table3[11], "Russia");
    EXPECT_EQ(table3[14], "10.0.0.1");
    EXPECT_EQ(table3[15], "X"); // seat 2 free
    const auto info = RecordWords(service.Post("/tourney", "serverinforead=0&gid=58").body);
    EXPECT_EQ(info[1], "Y");
}

TEST_F(TourneyService, SeatRulesHoldWhateverTheClientSends) {
    EXPECT_EQ(Seat(1, 2, 1, "Ann"), "no");   // seats are taken in order
    EXPECT_EQ(Seat(1, 1, 1, "Ghost"), "no"); // only accounts sit down
    EXPECT_EQ(Seat(1, 1, 1, "Ann"), "ok");
    EXPECT_EQ(Seat(1, 1, 1, "Bob"), "is"); // taken
    EXPECT_EQ(Seat(2, 1, 1, "Ann"), "no"); // one seat per nick
    EXPECT_EQ(Seat(1, 2, 1, "Bob"), "ok");
    EXPECT_EQ(Seat(1, 3, 1, "Cid"), "ok");
    EXPECT_EQ(Holder(1, 2), "Bob");
    EXPECT_EQ(Seat(1, 5, 1, "Dan"), "no"); // no seat 5: not a seat request at all
    EXPECT_EQ(service.Post("/tourney", "client4on1=0&gid=58&num=11&can=1&nick1=Dan").status, 400);
    // Leaving seat 1 frees the seats above it.
    EXPECT_EQ(Seat(1, 1, 2, "X"), "ok");
    EXPECT_EQ(Holder(1, 1), "X");
    EXPECT_EQ(Holder(1, 2), "X");
    EXPECT_EQ(Holder(1, 3), "X");
    // The game's own follow-up requests for the higher seats find them free.
    EXPECT_EQ(Seat(1, 2, 0, "X"), "ok");
    EXPECT_EQ(Seat(1, 3, 0, "X"), "ok");
    EXPECT_EQ(Seat(1, 1, 1, "Bob"), "ok");
}

// A seat is left or freed only from its holder's address, unless the seat
// below it is empty (a broken chain anyone may clear).
TEST_F(TourneyService, ASeatIsFreedOnlyFromItsHoldersAddress) {
    ASSERT_EQ(Seat(4, 1, 1, "Ann"), "ok");
    ASSERT_EQ(Seat(4, 2, 1, "Bob"), "ok");
    ASSERT_EQ(Seat(4, 3, 1, "Cid"), "ok");
    EXPECT_EQ(Release(4, 1, 2, "127.0.0.2"), "no"); // leaving another's seat
    EXPECT_EQ(Release(4, 3, 0, "127.0.0.2"), "no"); // freeing it
    EXPECT_EQ(Holder(4, 1), "Ann");
    EXPECT_EQ(Holder(4, 3), "Cid");
    EXPECT_EQ(Release(4, 2, 2, "127.0.0.1"), "ok"); // the holder leaves seat 2: 3 goes too
    EXPECT_EQ(Holder(4, 2), "X");
    EXPECT_EQ(Holder(4, 3), "X");
    ASSERT_EQ(Seat(4, 2, 1, "Bob"), "ok");
    // Seat 1 freed by its holder: the seats above are freed with it.
    EXPECT_EQ(Release(4, 1, 2, "127.0.0.1"), "ok");
    EXPECT_EQ(Holder(4, 1), "X");
    EXPECT_EQ(Holder(4, 2), "X");
}

TEST_F(TourneyService, NewPlayersHaveZeroNumbersAndEmptyLists) {
    const auto numbers = RecordWords(service.Post("/tourney", "readrating58=0&nick=Ann").body);
    EXPECT_EQ(numbers[1], "0");
    EXPECT_EQ(numbers[3], "0");
    for (const std::string x : {"s", "r", "k"}) {
        EXPECT_TRUE(ListRecords(service.Post("/tourney", "top10" + x + "58=0&nick=z").body).empty());
    }
    EXPECT_EQ(RecordWords(service.Post("/tourney", "places58=0&score1=0").body)[1], "1");
}

} // namespace
} // namespace quor::test

namespace quor::test {
namespace {

TEST(TourneyServiceProcesses, AProcessWithoutTheGameServerPointsToTheOneThatRunsIt) {
    const int base = FreePortRun(11);
    ServiceProcess games({"--game-port-base", std::to_string(base)});
    ASSERT_TRUE(games.Running());
    ServiceProcess lobby({"--db", games.Db()}, false);
    ASSERT_TRUE(lobby.Running());
    EXPECT_EQ(RecordWords(lobby.Post("/tourney", "serverinforead=0&gid=58").body)[1], "Y");
    const auto tables = ListRecords(lobby.Post("/tourney", "readtable410=58&gid=58").body);
    ASSERT_EQ(tables.size(), 10u);
    EXPECT_EQ(tables[0][3], std::to_string(base + 1));
    // Once the game server stops, the tables are off everywhere.
    games.Stop();
    EXPECT_EQ(RecordWords(lobby.Post("/tourney", "serverinforead=0&gid=58").body)[1], "N");
}

} // namespace
} // namespace quor::test
