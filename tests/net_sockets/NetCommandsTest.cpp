// quor-cli net-host and net-join as separate processes on a free loopback
// port: they seat each other, play the series and report alike; a copy that
// is killed mid-deal ends the others' table with a failure.

#include <gtest/gtest.h>

#include <QProcess>
#include <QTcpServer>
#include <nlohmann/json.hpp>
#include <set>

#include "LoopbackCopies.h"

namespace quor {
namespace {

using Json = nlohmann::json;

// Listens on port 0 so the system picks a free loopback port, and returns it; the probe server is
// destroyed on return, which releases the port for the process under test to bind.
quint16 FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Holds one child process. The QProcess sits behind a unique_ptr so that Cli can be kept and moved
// in a std::vector.
struct Cli {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    void Start(const QStringList& args) { process->start(QUOR_CLI, args); }
    // Waits by spinning the event loop through WaitFor until the process has stopped. The default
    // of four minutes leaves room for a whole series, and false means it was still running.
    bool Finish(int milliseconds = 240000) {
        return test::WaitFor([&] { return process->state() == QProcess::NotRunning; }, milliseconds);
    }
    // A crash or kill gives -1, so only a normal exit is read as 0 or 1.
    int Status() const { return process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1; }
    // Reads all of stdout as one JSON value with exceptions turned off. Empty or cut-off output
    // gives a discarded value instead of throwing. Reading drains the process's stdout buffer, so
    // each test calls this once per process.
    Json Report() const {
        return Json::parse(process->readAllStandardOutput().toStdString(), nullptr, false);
    }
    // Also drains its buffer; used only in failure messages and in searches for an error text.
    std::string Errors() const { return process->readAllStandardError().toStdString(); }
};

// Tries to connect up to 100 ms at a time for ten seconds in all. Each probe socket is destroyed
// when the lambda returns.
bool HostListens(quint16 port) {
    return test::WaitFor(
        [&] {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port);
            return probe.waitForConnected(100);
        },
        10000);
}

// Arguments for one joining process at the loopback host; each joiner gets its own seed.
QStringList Join(quint16 port, const QString& name, int seed) {
    return {"net-join", "--host", "127.0.0.1",          "--port", QString::number(port), "--name",
            name,       "--seed", QString::number(seed)};
}

TEST(NetCommands, TwoProcessesPlayASeriesAndReportTheSameTotals) {
    const quint16 port = FreePort();
    Cli host, join;
    // No clients count is given, and the names at 452 show the two places without a joining
    // process played by the computer as "PC".
    host.Start({"net-host", "--port", QString::number(port), "--listen", "127.0.0.1", "--seed", "5", "--name",
                "Hoss"});
    ASSERT_TRUE(HostListens(port));
    join.Start(Join(port, "Jo", 6));
    // Both processes must exit on their own once the series is over. The host is awaited first,
    // then the joiner.
    ASSERT_TRUE(host.Finish());
    ASSERT_TRUE(join.Finish());
    ASSERT_EQ(host.Status(), 0) << host.Errors();
    ASSERT_EQ(join.Status(), 0) << join.Errors();
    const Json h = host.Report(), j = join.Report();
    ASSERT_FALSE(h.is_discarded());
    ASSERT_FALSE(j.is_discarded());
    EXPECT_EQ(h["role"], 1);
    // Role and seat are different numbers: the host has role 1 at seat 4, and the joiner has role
    // 2 at seat 2.
    EXPECT_EQ(h["seat"], 4);
    EXPECT_EQ(j["role"], 2);
    EXPECT_EQ(j["seat"], 2);
    EXPECT_EQ(h["deals"], 4);
    EXPECT_EQ(j["deals"], 4);
    EXPECT_EQ(h["totals"], j["totals"]);
    // Partners: the same balance.
    EXPECT_EQ(h["balance"], j["balance"]);
    EXPECT_EQ(h["names"], (Json{"Hoss", "Jo", "PC", "PC"}));
    EXPECT_EQ(j["names"], h["names"]);
    EXPECT_EQ(h["frames_dropped"], 0);
    EXPECT_EQ(j["frames_dropped"], 0);
    // No chat was sent, so the host's report holds an empty array.
    EXPECT_EQ(h["chat"], Json::array());
}

TEST(NetCommands, FourProcessesPlayASeriesAndReportTheSameTotals) {
    const quint16 port = FreePort();
    Cli host;
    std::vector<Cli> joins(3);
    host.Start({"net-host", "--port", QString::number(port), "--listen", "127.0.0.1", "--clients", "3",
                "--seed", "9", "--name", "Hoss"});
    ASSERT_TRUE(HostListens(port));
    // The three joiners start together, so which one gets which role is not fixed. The roles are
    // gathered in a set and checked at 484 as exactly 2, 3 and 4.
    for (int i = 0; i < 3; ++i) joins[i].Start(Join(port, "J" + QString::number(i), 30 + i));
    ASSERT_TRUE(host.Finish());
    ASSERT_EQ(host.Status(), 0) << host.Errors();
    const Json h = host.Report();
    std::set<int> roles;
    for (Cli& join : joins) {
        ASSERT_TRUE(join.Finish());
        ASSERT_EQ(join.Status(), 0) << join.Errors();
        const Json j = join.Report();
        roles.insert(j["role"].get<int>());
        EXPECT_EQ(j["deals"], 4);
        EXPECT_EQ(j["totals"], h["totals"]);
        EXPECT_EQ(j["names"], h["names"]);
        EXPECT_EQ(j["frames_dropped"], 0);
        // Roles 3 and 4 sit West-East: their balance is the host's, turned.
        EXPECT_EQ(j["balance"],
                  j["role"].get<int>() == 2 ? h["balance"].get<int>() : -h["balance"].get<int>());
    }
    EXPECT_EQ(roles, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(h["names"][0], "Hoss");
}

TEST(NetCommands, ACopyLeavingMidDealEndsTheTablesOfTheOtherProcesses) {
    const quint16 port = FreePort();
    Cli host;
    std::vector<Cli> joins(2);
    host.Start({"net-host", "--port", QString::number(port), "--listen", "127.0.0.1", "--clients", "3",
                "--seed", "8"});
    ASSERT_TRUE(HostListens(port));
    // Role 2 is a process, role 3 this test, role 4 a process again.
    joins[0].Start(Join(port, "J2", 20));
    test::RawPeer leaver;
    // Once the first joiner runs, 500 ms give it time to say hello first and take role 2, before
    // the raw peer connects.
    ASSERT_TRUE(test::WaitFor([&] { return joins[0].process->state() == QProcess::Running; }));
    test::Settle(500);
    ASSERT_TRUE(leaver.Connect(port));
    // A hand-written join message from the raw peer, which then takes the next role.
    leaver.Send("jex5825connect1Gone");
    // rfind with position 0 is a starts-with test on the host's reply. The third joiner starts
    // only after it, so it gets role 4.
    ASSERT_TRUE(test::WaitFor([&] { return leaver.received.rfind("connect2+3", 0) == 0; }));
    joins[1].Start(Join(port, "J4", 21));
    // The deal begins; the leaver goes without a word.
    ASSERT_TRUE(test::WaitFor([&] { return leaver.received.find("hshow1") != std::string::npos; }));
    // abort drops the connection at once, without a graceful close, in the middle of the deal.
    leaver.socket.abort();
    // The host must notice the loss and exit with status 1 and the "left the table" text on
    // stderr.
    ASSERT_TRUE(host.Finish(60000));
    EXPECT_EQ(host.Status(), 1);
    EXPECT_NE(host.Errors().find("left the table"), std::string::npos) << host.Errors();
    for (Cli& join : joins) {
        ASSERT_TRUE(join.Finish(60000));
        EXPECT_EQ(join.Status(), 1);
        EXPECT_NE(join.Errors().find("a player left"), std::string::npos) << join.Errors();
        EXPECT_TRUE(join.Report().is_discarded()); // no report of a series that did not end
    }
}

TEST(NetCommands, NoHostAtTheAddressIsAClearFailure) {
    // FreePort released the port and nothing listens on it, so the joiner's connection is refused.
    const quint16 port = FreePort();
    Cli join;
    join.Start(Join(port, "Jo", 1));
    ASSERT_TRUE(join.Finish(60000));
    EXPECT_EQ(join.Status(), 1);
    EXPECT_NE(join.Errors().find("cannot join the table"), std::string::npos) << join.Errors();
}

} // namespace
} // namespace quor
