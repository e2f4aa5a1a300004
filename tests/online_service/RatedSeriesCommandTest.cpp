// quor-cli rated-series against a real service: the contract's report, the
// charge replaced by the real score, and the world result of a closed cycle.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "ServiceProcess.h"
#include "online/QtWebClient.h"
#include "online/RatingRules.h"
#include "online/ServiceClient.h"

namespace quor::online {
namespace {

// This holds the exit status and the combined stdout and stderr text of one run. The status stays
// -1 when the process could not be started.
struct CommandRun {
    int status = -1;
    std::string out;
};

// The binary path is quoted but the arguments are appended as given, so the shell splits them and
// applies any quotes inside. stderr goes into the same pipe, and the status is -1 unless the
// process exited normally.
CommandRun RunCli(const std::string& arguments) {
    CommandRun run;
    FILE* pipe = popen((std::string("'") + QUOR_CLI + "' rated-series " + arguments + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) run.out += buffer;
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The first run creates Robo and plays one series. Kon goes from 0 to 4, the score equals the
// balance, and the rating is `RatingOf(balance, 4)`. With no closed cycle, world_place is -1 and
// the award 0.
TEST(RatedSeriesCommand, TwoSeriesAndACycleEnd) {
    quor::test::ServiceProcess service;
    ASSERT_TRUE(service.Running());
    const std::string url = "http://127.0.0.1:" + std::to_string(service.Port());

    CommandRun run = RunCli("--service " + url + " --nick Robo --password robo1 --create --seed 6");
    ASSERT_EQ(run.status, 0) << run.out;
    nlohmann::json report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["nick"], "Robo");
    EXPECT_EQ(report["before"]["kon"], 0);
    EXPECT_EQ(report["after"]["kon"], 4);
    EXPECT_EQ(report["after"]["konl"], 4);
    const int balance = report["balance"];
    EXPECT_EQ(report["after"]["score"], balance);
    EXPECT_NEAR(report["after"]["rating"].get<double>(), RatingOf(balance, 4), 1e-6);
    EXPECT_EQ(report["world_place"], -1);
    EXPECT_EQ(report["award"], 0);

    // The last series of a cycle enters the account list and earns the first place's award.
    QtWebClient web;
    ServiceClient client(web, AddressesUnder(url));
    // Setting Kon to 36 makes the next four-game series close the cycle. Kon becomes 40, KonL
    // restarts at 0 and Sessions counts 1, and the list score is 500 plus this run's balance.
    TJexGame g;
    ASSERT_TRUE(client.ReadGame("Robo", "robo1", g));
    g.Kon = 36;
    g.KonL = 36;
    g.Score = 500;
    g.Rating = RatingOf(500, 36);
    ASSERT_TRUE(client.SaveGame("Robo", "robo1", g));
    run = RunCli("--service " + url + " --nick Robo --password robo1 --seed 7");
    ASSERT_EQ(run.status, 0) << run.out;
    report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["after"]["kon"], 40);
    EXPECT_EQ(report["after"]["konl"], 0);
    EXPECT_EQ(report["after"]["sessions"], 1);
    EXPECT_EQ(report["world_place"], 1);
    EXPECT_EQ(report["award"], 25);
    const auto top = client.ReadTopList(kAccountList);
    ASSERT_TRUE(top);
    EXPECT_EQ((*top)[0].Nick, "Robo");
    EXPECT_EQ((*top)[0].Score, 500 + report["balance"].get<int>());
    EXPECT_EQ(client.ReadBalance("Robo"), 25);
}

// Each failure must end with a nonzero status and exactly one output line containing the expected
// text. The cases are an unknown nick, a closed port, a bad --deals, a non-http service and a nick
// with a space.
TEST(RatedSeriesCommand, FailuresEndWithOneLineAndAStatus) {
    quor::test::ServiceProcess service;
    ASSERT_TRUE(service.Running());
    const std::string url = "http://127.0.0.1:" + std::to_string(service.Port());
    struct Case {
        std::string arguments;
        std::string message;
    };
    const Case cases[] = {
        {"--service " + url + " --nick Nobody --password robo1", "Login failed!"},
        {"--service http://127.0.0.1:" + std::to_string(quor::test::FreePortRun(0)) +
             " --nick Robo --password robo1",
         "No Connect"},
        {"--service " + url + " --nick Robo --password robo1 --deals 3", "--deals"},
        {"--service ftp://x --nick Robo --password robo1", "--service"},
        {"--service " + url + " --nick 'A b' --password robo1", "--nick"},
    };
    for (const Case& c : cases) {
        const CommandRun run = RunCli(c.arguments);
        EXPECT_NE(run.status, 0) << c.arguments;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    }
}

} // namespace
} // namespace quor::online
