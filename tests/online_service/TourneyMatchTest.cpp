// Whole tournament matches through a real quor-service and its game server:
// four quor-cli tourney-robot processes play two matches and the service's
// numbers follow their balances; a fourth player who goes silent is timed out
// and the three robots end with a clear message.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/wait.h>

#include "ServiceProcess.h"
#include "online/QtWebClient.h"
#include "online/ServiceClient.h"
#include "online/TourneyRequests.h"

namespace quor::online {
namespace {

struct RobotRun {
    int status = -1;
    std::string out, err;
};

// One robot as its own process: stdout (the report) and stderr apart.
RobotRun RunRobot(const std::string& arguments, const std::string& errFile) {
    RobotRun run;
    FILE* pipe = popen(
        (std::string("'") + QUOR_CLI + "' tourney-robot " + arguments + " 2>'" + errFile + "'").c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) run.out += buffer;
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    std::stringstream text;
    text << in.rdbuf();
    run.err = text.str();
    return run;
}

struct TourneyMatchFixture : ::testing::Test {
    // The game server's tables on base + 1..10.
    int base = quor::test::FreePortRun(10) - 1;
    std::unique_ptr<quor::test::ServiceProcess> service;
    std::string url;
    QtWebClient web;
    ServiceAddresses addresses;
    std::unique_ptr<TourneyRequests> requests;
    std::string folder = quor::test::NewTempDir();

    // The server's move clock: roomy for robots on a busy machine, short to time a silent player out.
    void Start(int moveSeconds) {
        service = std::make_unique<quor::test::ServiceProcess>(std::vector<std::string>{
            "--game-port-base", std::to_string(base), "--move-seconds", std::to_string(moveSeconds)});
        ASSERT_TRUE(service->Running());
        url = "http://127.0.0.1:" + std::to_string(service->Port());
        addresses = AddressesUnder(url);
        requests = std::make_unique<TourneyRequests>(web, addresses);
    }
    void TearDown() override { std::system(("rm -rf '" + folder + "'").c_str()); }

    // Robots at table 1 from seat `first` on, each in its own process.
    std::vector<std::future<RobotRun>> StartRobots(int first, int last, int matches) {
        std::vector<std::future<RobotRun>> runs;
        for (int seat = first; seat <= last; ++seat) {
            const std::string args = "--service " + url + " --nick Robot1_" + std::to_string(seat) +
                                     " --password robot1" + std::to_string(seat) +
                                     " --create --table 1 --seat " + std::to_string(seat) + " --seed " +
                                     std::to_string(seat) + " --matches " + std::to_string(matches);
            const std::string errFile = folder + "/robot" + std::to_string(seat) + ".err";
            runs.push_back(
                std::async(std::launch::async, [args, errFile] { return RunRobot(args, errFile); }));
        }
        return runs;
    }
    // Runs the event loop (for the requests and sockets of the test) until the robots end.
    std::vector<RobotRun> Collect(std::vector<std::future<RobotRun>>& runs, int seconds) {
        QElapsedTimer clock;
        clock.start();
        std::vector<RobotRun> results;
        for (auto& run : runs) {
            while (run.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready &&
                   clock.elapsed() < seconds * 1000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            results.push_back(
                run.wait_for(std::chrono::seconds(0)) == std::future_status::ready ? run.get() : RobotRun{});
        }
        return results;
    }
    bool TableEmpty(int table) {
        const auto tables = requests->ReadTables();
        if (!tables) return false;
        for (const TJexClient& c : (*tables)[table - 1].Seats)
            if (!c.Free()) return false;
        return true;
    }
};

TEST_F(TourneyMatchFixture, FourRobotsPlayTwoMatchesAndTheServiceBooksTheirBalances) {
    Start(20);
    ASSERT_FALSE(HasFatalFailure());
    auto runs = StartRobots(1, 4, 2);
    const std::vector<RobotRun> results = Collect(runs, 150);

    std::array<std::array<int, 2>, 4> balances{};
    for (int seat = 1; seat <= 4; ++seat) {
        const RobotRun& run = results[seat - 1];
        ASSERT_EQ(run.status, 0) << "seat " << seat << ": " << run.err;
        // One JSON line, as the contract gives it.
        ASSERT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
        const nlohmann::json report = nlohmann::json::parse(run.out);
        EXPECT_EQ(report["nick"], "Robot1_" + std::to_string(seat));
        ASSERT_EQ(report["matches"].size(), 2u);
        long long scoreBefore = 0;
        for (int m = 0; m < 2; ++m) {
            const nlohmann::json& match = report["matches"][m];
            EXPECT_EQ(match["table"], 1);
            EXPECT_EQ(match["seat"], seat);
            balances[seat - 1][m] = match["balance"];
            EXPECT_EQ(match["score_before"], scoreBefore) << seat;
            EXPECT_EQ(match["score_after"].get<long long>(), scoreBefore + balances[seat - 1][m]) << seat;
            scoreBefore = match["score_after"];
        }
    }
    // Partners share a balance; the other side holds its negative.
    for (int m = 0; m < 2; ++m) {
        EXPECT_EQ(balances[1][m], balances[0][m]);
        EXPECT_EQ(balances[2][m], -balances[0][m]);
        EXPECT_EQ(balances[3][m], -balances[0][m]);
    }
    // The service's numbers, read back as the lobby reads them: the two
    // balances, eight games, and the rating of that score after eight games.
    for (int seat = 1; seat <= 4; ++seat) {
        const TourneyNumbers n = requests->ReadTourneyRating("Robot1_" + std::to_string(seat));
        ASSERT_TRUE(n.read) << seat;
        const long long total = balances[seat - 1][0] + balances[seat - 1][1];
        EXPECT_EQ(n.Score, total) << seat;
        EXPECT_EQ(n.Kon, 8) << seat;
        EXPECT_NEAR(n.Rating, static_cast<double>(total) / 8 + 8.0 / 40, 0.01) << seat;
        const nlohmann::json report = nlohmann::json::parse(results[seat - 1].out);
        EXPECT_NEAR(report["matches"][1]["rating_after"].get<double>(), n.Rating, 0.01) << seat;
    }
    EXPECT_TRUE(TableEmpty(1));
}

// The fourth player takes its seat through the lobby's request and joins the
// table's game server, then never moves: its clock runs out at the server.
TEST_F(TourneyMatchFixture, ASilentPlayerIsTimedOutAndTheRobotsEndWithTheReason) {
    Start(2);
    ASSERT_FALSE(HasFatalFailure());
    ServiceClient client(web, addresses);
    TJexUser user;
    user.Nick = "Silent4";
    user.Pw = "silent4";
    user.City = "Tver";
    user.Country1 = "Russia";
    user.Country2 = "1-001";
    user.Sex = "M";
    user.EMail = "silent@example.org";
    ASSERT_EQ(client.RegisterUser(user), RegisterOutcome::Created);

    auto runs = StartRobots(1, 3, 1);
    // Seat 4 may be taken once the robots hold seats 1..3.
    QElapsedTimer clock;
    clock.start();
    bool seated = false;
    while (!seated && clock.elapsed() < 60000) {
        const auto tables = requests->ReadTables();
        if (tables && !(*tables)[0].Seats[2].Free()) {
            TJexClient record;
            record.Nick = "Silent4";
            record.IP = "127.0.0.1";
            seated = requests->SeatRequest(1, 4, SeatCan::Take, record) == SeatOutcome::Done;
        }
        if (!seated) QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    }
    ASSERT_TRUE(seated);
    QTcpSocket silent;
    silent.connectToHost("127.0.0.1", static_cast<quint16>(base + 1));
    ASSERT_TRUE(silent.waitForConnected(5000));
    std::string join = "connect4" + std::string(41, '#') + "4";
    silent.write(join.data(), static_cast<qint64>(join.size()));

    const std::vector<RobotRun> results = Collect(runs, 60);
    for (int seat = 1; seat <= 3; ++seat) {
        const RobotRun& run = results[seat - 1];
        EXPECT_EQ(run.status, 1) << "seat " << seat << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_EQ(run.err, "quor-cli tourney-robot: the player at seat 4: time is up\n") << seat;
    }
    // The match ended in its first deal: nothing was booked, and the table is free again.
    for (int seat = 1; seat <= 3; ++seat)
        EXPECT_EQ(requests->ReadTourneyRating("Robot1_" + std::to_string(seat)).Kon, 0) << seat;
    EXPECT_EQ(requests->ReadTourneyRating("Silent4").Kon, 0);
    EXPECT_TRUE(TableEmpty(1));
}

} // namespace
} // namespace quor::online
