// World lists, the chat, the statistics counters and the documents, through
// real HTTP; the operator's switches through "quor-service admin".

#include <gtest/gtest.h>

#include "AnswerReading.h"
#include "ServiceProcess.h"

namespace quor::test {
namespace {

// Each test gets a fresh service process as a fixture member. Records returns only the answer
// body. Write sends one result with a fixed country, R7 and R8, and closes its R10 value with the
// "*" that ends the record.
class RecordsService : public testing::Test {
  protected:
    ServiceProcess service;
    void SetUp() override { ASSERT_TRUE(service.Running()); }
    std::string Records(const std::string& body) { return service.Post("/records", body).body; }
    std::string Write(int gid, const std::string& nick, const std::string& city, int score,
                      const std::string& r9 = "#", const std::string& r10 = "#") {
        return Records("gid=" + std::to_string(gid) + "&nick=" + nick + "&city=" + city +
                       "&country=1-001&score=" + std::to_string(score) + "&R7=M&R8=5.7f&R9=" + r9 +
                       "&R10=" + r10 + "*");
    }
};

TEST_F(RecordsService, ResultsTakePlacesAndTheListsShowTheTopTen) {
    // Each write is answered with its place among the results so far. 500 takes 1, then 900 takes
    // 1, 700 takes 2, and the second 900 takes 2, below the first. 50, the lowest of twelve, takes
    // 12.
    const int scores[] = {500, 900, 700, 900, 100, 300, 800, 200, 600, 400, 1000, 50};
    std::vector<std::string> places;
    for (int i = 0; i < 12; ++i)
        places.push_back(RecordWords(Write(58, "P" + std::to_string(i), "Omsk", scores[i]))[1]);
    // An equal score ranks below the earlier one.
    EXPECT_EQ(places[0], "1");
    EXPECT_EQ(places[1], "1");
    EXPECT_EQ(places[3], "2");
    EXPECT_EQ(places[11], "12");
    // The list keeps the ten highest, 1000 down to 200. A list record holds the place at word 1,
    // score at 3, nick at 4, country at 5, city at 6, then R7 and R8.
    const auto top = ListRecords(Records("gid=58"));
    ASSERT_EQ(top.size(), 10u);
    EXPECT_EQ(top[0][1], "1");
    EXPECT_EQ(top[0][3], "1000");
    EXPECT_EQ(top[0][4], "P10");
    EXPECT_EQ(top[0][5], "1-001");
    EXPECT_EQ(top[0][6], "Omsk");
    EXPECT_EQ(top[0][7], "M");
    EXPECT_EQ(top[0][8], "5.7f");
    EXPECT_EQ(top[1][4], "P1"); // 900, written before P3's 900
    EXPECT_EQ(top[2][4], "P3");
    EXPECT_EQ(top[9][3], "200");
    // The rgid count is 12: it counts every result, not only the ten listed.
    EXPECT_EQ(RecordWords(Records("rgid=58"))[1], "12");
    // Other lists are apart.
    EXPECT_TRUE(ListRecords(Records("gid=158")).empty());
    EXPECT_EQ(RecordWords(Records("rgid=158"))[1], "0");

    // P5 already holds 300, and its 950 takes place 2 behind 1000. Asked for with nick and city,
    // the list gives only that player's results, highest first, each with its place in the whole
    // list. The same nick with another city gets none.
    Write(58, "P5", "Omsk", 950);
    const auto own = ListRecords(Records("gid=58&nick=P5&city=Omsk"));
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0][1], "2");
    EXPECT_EQ(own[0][3], "950");
    EXPECT_EQ(own[1][3], "300");
    EXPECT_TRUE(ListRecords(Records("gid=58&nick=P5&city=Tver")).empty());
    EXPECT_EQ(service.Post("/records", "gid=77").status, 400);
}

TEST_F(RecordsService, ChatIsNumberedByTheServiceNewestFirst) {
    // R9 carries a time with a stale number and R10 carries the line. Each answer's word 1 is the
    // number the service gave, 1 to 11 in order.
    for (int i = 1; i <= 11; ++i) {
        // A stale number from the sender does not matter: the service numbers the line.
        const auto answer =
            Write(100, "Vasya", "Omsk", 1, "12:00_01.01.2026_Quor", "line_" + std::to_string(i));
        EXPECT_EQ(RecordWords(answer)[1], std::to_string(i));
    }
    const auto chat = ListRecords(Records("gid=100"));
    ASSERT_EQ(chat.size(), 10u);
    EXPECT_EQ(chat[0][3], "11");
    EXPECT_EQ(chat[0][10], "line_11");
    EXPECT_EQ(chat[0][9], "12:00_01.01.2026_Quor");
    EXPECT_EQ(chat[9][3], "2");
}

TEST_F(RecordsService, CountersAddUpPerGame) {
    auto stats = [&](const std::string& body) { return service.Post("/stats", body).body; };
    // The values posted add up per field: stat1 gets 1 + 1 = 2 and stat2 gets 1 + 0 = 1. The R
    // fields land at word k + 4, so R1=4 is at word 5, R3=120 at word 7 and R6=1 at word 10.
    EXPECT_TRUE(HasToken(stats("gid=58&stat1=1&stat2=1"), "ok"));
    EXPECT_TRUE(HasToken(stats("gid=58&stat1=1&stat2=0"), "ok"));
    EXPECT_TRUE(HasToken(stats("gid=58&stat3=1&stat4=Fan"), "ok"));
    EXPECT_TRUE(
        HasToken(stats("gid=58&R1=4&R2=0&R3=120&R4=0&R5=0&R6=1&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0"), "ok"));
    EXPECT_EQ(service.Post("/stats", "gid=58&stat1=1000&stat2=0").status, 400);
    const auto w = RecordWords(stats("gid=58"));
    ASSERT_GE(w.size(), 19u);
    EXPECT_EQ(w[1], "2");
    EXPECT_EQ(w[2], "1");
    EXPECT_EQ(w[3], "1");
    EXPECT_EQ(w[4], "Fan");
    EXPECT_EQ(w[5], "4");
    EXPECT_EQ(w[7], "120");
    EXPECT_EQ(w[10], "1");
    // Game 59 was never written, so it reads 0: the counters are kept per game.
    EXPECT_EQ(RecordWords(stats("gid=59"))[1], "0");

    // These are forty fields, with R1 to R3 set to 1, 2, 3 and the rest 0. Posted twice, they add
    // up, so word k holds Rk doubled: word 1 is 2, word 3 is 6 and word 40 is 0.
    std::string deal = "gid=58";
    for (int i = 1; i <= 40; ++i) deal += "&R" + std::to_string(i) + "=" + std::to_string(i <= 3 ? i : 0);
    EXPECT_TRUE(HasToken(service.Post("/dealstats", deal).body, "ok"));
    EXPECT_TRUE(HasToken(service.Post("/dealstats", deal).body, "ok"));
    const std::string answer = service.Post("/dealstats", "gid=58").body;
    // The read passes '*' as the end mark, so all forty words are taken up to the record's "*".
    const auto d = RecordWords(answer, '*');
    ASSERT_GE(d.size(), 41u) << answer;
    EXPECT_EQ(d[1], "2");
    EXPECT_EQ(d[3], "6");
    EXPECT_EQ(d[40], "0");
    EXPECT_EQ(service.Post("/dealstats", "gid=58&R1=1").status, 400); // forty or nothing
}

TEST_F(RecordsService, OperatorSwitchesReachTheDocumentsAndTheLists) {
    // news.txt opens with a twelve-character head, and admin news sets its last five digits, here
    // to 00042.
    EXPECT_EQ(service.Get("/news.txt").body.substr(0, 12), "JexNews00000");
    EXPECT_EQ(service.Get("/config.txt").body.find("Pause"), std::string::npos);
    EXPECT_EQ(service.Admin({"news", "42"}), 0);
    // Pausing the chat adds CTGamesPause=1# to config.txt and no other game's switch. A chat write
    // is then answered "no". Once the chat resumes, the next line is numbered 1, so the refused
    // line took no number.
    EXPECT_EQ(service.Admin({"pause", "chat", "on"}), 0);
    EXPECT_EQ(service.Get("/news.txt").body.substr(0, 12), "JexNews00042");
    const std::string config = service.Get("/config.txt").body;
    EXPECT_NE(config.find("CTGamesPause=1#"), std::string::npos);
    EXPECT_EQ(config.find("WTGamesPause"), std::string::npos);
    EXPECT_TRUE(HasToken(Write(100, "Vasya", "Omsk", 1, "t", "paused"), "no"));
    EXPECT_EQ(service.Admin({"pause", "chat", "off"}), 0);
    EXPECT_EQ(RecordWords(Write(100, "Vasya", "Omsk", 1, "t", "back"))[1], "1");

    // The two welcome words come back joined by an underscore at word 2 of the tourney info, with
    // a space in news.html. Word 1 shows the N that server off sets.
    EXPECT_EQ(service.Admin({"welcome", "Hello", "players"}), 0);
    EXPECT_EQ(service.Admin({"server", "off"}), 0);
    const auto info = RecordWords(service.Post("/tourney", "serverinforead=0&gid=58").body);
    EXPECT_EQ(info[1], "N");
    EXPECT_EQ(info[2], "Hello_players");
    EXPECT_NE(service.Get("/news.html").body.find("Hello players"), std::string::npos);
    // /ip answers with the caller's address.
    EXPECT_EQ(service.Get("/ip").body, "127.0.0.1");
    EXPECT_EQ(service.Get("/help/router.html").status, 200);

    std::string stats;
    // The stats count the one chat line that was stored and no accounts. The exit code is 1 for
    // deleting an unknown user and 2 for an unknown command or a news value that is not a number.
    EXPECT_EQ(service.Admin({"stats"}, &stats), 0);
    EXPECT_NE(stats.find("messages 1"), std::string::npos) << stats;
    EXPECT_NE(stats.find("users 0"), std::string::npos) << stats;
    EXPECT_EQ(service.Admin({"user", "Nobody", "delete"}), 1);
    EXPECT_EQ(service.Admin({"reboot"}), 2);
    EXPECT_EQ(service.Admin({"news", "x"}), 2);
}

} // namespace
} // namespace quor::test
