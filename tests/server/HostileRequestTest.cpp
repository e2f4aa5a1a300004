// Requests out of bounds are refused and the service goes on; a kill in the
// middle of a stream of writes loses none that were answered.

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

#include "AnswerReading.h"
#include "ServiceProcess.h"

namespace quor::test {
namespace {

// Holds exactly when the answer to an account read contains a "$". RecordWords then yields at
// least three words, counting the empty ones from its padding spaces, and it yields none when
// there is no "$".
bool StillServes(ServiceProcess& service) {
    return RecordWords(service.Post("/account", "label1=0").body).size() > 1;
}

// Each case must get its HTTP status, and the very next request must still be served. The ASSERT
// stops at the first case after which the service no longer answers, so the failure names that
// case.
TEST(HostileRequests, OutOfBoundsRequestsGetAnHttpErrorAndTheServiceGoesOn) {
    ServiceProcess service;
    ASSERT_TRUE(service.Running());
    // This body has gid plus one hundred more fields, 101 in all, each tiny, so only their count
    // can trip the 413.
    std::string manyFields = "gid=58";
    for (int i = 0; i < 100; ++i) manyFields += "&f" + std::to_string(i) + "=1";
    // Each case holds a label for the failure message, the path, the form body and the status it
    // must get.
    const struct {
        const char* what;
        std::string path, body;
        int status;
    } cases[] = {
        {"oversize body", "/records", "gid=58&R10=" + std::string(20000, 'x'), 413},
        {"huge field", "/records", "gid=58&nick=" + std::string(600, 'x'), 413},
        {"too many fields", "/records", manyFields, 413},
        {"unknown request", "/account", "hello=1", 400},
        {"unknown list", "/records", "gid=-1", 400},
        {"number that is none", "/records", "rgid=58;DROP TABLE results", 400},
        {"injection as a nick", "/account", "nick=x'--&pw=secret&city=Omsk", 400},
        {"score beyond bounds", "/records",
         "gid=58&nick=Big&city=Omsk&country=1-001&score=99999999999&R7=M&R8=5.7f&R9=#&R10=#*", 400},
        {"broken escapes", "/records",
         "gid=58&nick=%FF%FE%&city=%C0&country=1-001&score=1&R7=M&R8=5.7f&R9=#&R10=#*", 400},
        {"control bytes", "/records",
         std::string("gid=58&nick=Ab&city=Om\x01sk&country=1-001&score=1&R7=M&R8=5.7f&R9=#&R10=#*"), 400},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(service.Post(c.path, c.body).status, c.status) << c.what;
        ASSERT_TRUE(StillServes(service)) << c.what;
    }
    // Text that looks like SQL is only text.
    const std::string sqlCity = "';DROP--";
    // The city holds a quote, a semicolon and a comment mark. The write is still answered with a
    // record whose word 1 is its place, 1.
    EXPECT_EQ(RecordWords(service
                              .Post("/records", "gid=58&nick=Ab&city=" + sqlCity +
                                                    "&country=1-001&score=5&R7=M&R8=5.7f&R9=#&R10=#*")
                              .body)[1],
              "1");
    // A single record in list 58 shows that none of the refused writes above was stored. Word 6 of
    // a list record is the city, which comes back exactly as sent.
    const auto top = ListRecords(service.Post("/records", "gid=58").body);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0][6], sqlCity);
    EXPECT_TRUE(StillServes(service));
}

TEST(HostileRequests, WrongPasswordsNeverPassAndTheOwnerStillLogsIn) {
    ServiceProcess service;
    ASSERT_TRUE(service.Running());
    // Creating the account is answered with the bare text "ok", not a record.
    ASSERT_EQ(service
                  .Post("/account", "nick=Owner&pw=right1&city=Omsk&country1=Russia&country2=1-001&sex=M"
                                    "&email=a@b.ru&dater=01.01.2020&R01=x&R02=x&R03=x")
                  .body,
              "ok");
    // With the right password, the label0 read returns the owner's record, whose word 1 is the
    // city.
    EXPECT_EQ(RecordWords(service.Post("/account", "nick=Owner&pw=right1&label0=0").body)[1], "Omsk");
    // Each wrong variant gets 403: another digit, other case, empty, a trailing space, and eighty
    // characters.
    for (const std::string& pw :
         std::vector<std::string>{"right2", "RIGHT1", "", "right1 ", std::string(80, 'r')})
        EXPECT_EQ(service.Post("/account", "nick=Owner&pw=" + pw + "&label0=0").status, 403) << pw;
    // The same read still works after five failures in a row, so the failures did not lock the
    // owner out.
    EXPECT_EQ(RecordWords(service.Post("/account", "nick=Owner&pw=right1&label0=0").body)[1], "Omsk");
}

TEST(HostileRequests, ABurstFromOneAddressIsCutAndLaterRequestsPass) {
    // All 150 requests go through one client from one address, with the limit set to 20. At least
    // 40 must pass and more than 50 must be refused with 429.
    ServiceProcess service({"--rate-limit", "20"});
    ASSERT_TRUE(service.Running());
    int refused = 0, served = 0;
    httplib::Client client("127.0.0.1", service.Port());
    for (int i = 0; i < 150; ++i) {
        const auto res = client.Post("/account", "label1=0", "application/x-www-form-urlencoded");
        ASSERT_TRUE(res);
        (res->status == 429 ? refused : served) += 1;
    }
    EXPECT_GT(refused, 50);
    EXPECT_GE(served, 40); // the burst allowance
    // After a short pause one request is served again, so the cut does not last.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(StillServes(service));
}

TEST(HostileRequests, AKillDuringAStreamOfWritesLosesNoAnsweredWrite) {
    ServiceProcess service({"--rate-limit", "0"});
    ASSERT_TRUE(service.Running());
    // The writer thread alone fills answered, and it is read only after join, which orders the two
    // threads. A write counts as answered only on a 200 whose body starts with a record "$".
    std::vector<int> answered;
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        httplib::Client client("127.0.0.1", service.Port());
        client.set_read_timeout(5, 0);
        // The loop stops on the flag, at the first request that fails (as requests to the killed
        // process do), or after 100000 writes.
        for (int i = 1; !stop && i < 100000; ++i) {
            const auto res = client.Post("/records",
                                         "gid=58&nick=W" + std::to_string(i) +
                                             "&city=Omsk&country=1-001&score=" + std::to_string(i) +
                                             "&R7=M&R8=5.7f&R9=#&R10=#*",
                                         "application/x-www-form-urlencoded");
            if (!res) break;
            if (res->status == 200 && res->body.starts_with("$")) answered.push_back(i);
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    service.Kill();
    // The flag is set only after the kill, so the writer normally leaves the loop through a failed
    // request.
    stop = true;
    writer.join();
    ASSERT_GT(answered.size(), 10u);
    service.Restart();
    ASSERT_TRUE(service.Running());
    // Word 1 of the rgid answer is the count of results in list 58. It may exceed the answered
    // writes, since a write can be stored without its answer getting back before the kill.
    const long long stored = std::stoll(RecordWords(service.Post("/records", "rgid=58").body)[1]);
    EXPECT_GE(stored, static_cast<long long>(answered.size()));
    // Every answered write is there, whatever was in flight at the kill.
    for (std::size_t k = 0; k < answered.size(); k += std::max<std::size_t>(1, answered.size() / 50)) {
        const int i = answered[k];
        // Each nick W<i> was written once, so its own list holds exactly one record, and word 3 of
        // that record is the score i.
        const auto own =
            ListRecords(service.Post("/records", "gid=58&nick=W" + std::to_string(i) + "&city=Omsk").body);
        ASSERT_EQ(own.size(), 1u) << i;
        EXPECT_EQ(own[0][3], std::to_string(i));
    }
    // The last answered write, nearest the kill, can fall between samples, so it is checked on its
    // own.
    const int last = answered.back();
    EXPECT_EQ(
        ListRecords(service.Post("/records", "gid=58&nick=W" + std::to_string(last) + "&city=Omsk").body)
            .size(),
        1u);
}

} // namespace
} // namespace quor::test
