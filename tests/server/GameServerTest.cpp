// The tournament's game server with four scripted copies of the game, each a
// real table connected over TCP: a whole match, a refused frame, a silent
// seat and a leaver.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTcpSocket>
#include <deque>
#include <gtest/gtest.h>

#include "ServiceProcess.h"
#include "TableDoubles.h"
#include "net/GameFrames.h"
#include "server/FieldRules.h"
#include "server/GameServer.h"
#include "server/TourneyStore.h"

namespace quor::test {
namespace {

using service::GameServer;
using service::MatchClock;
using service::SeatHolder;
using service::Store;
using service::TourneyStore;

const std::string kNicks[4] = {"North1", "North2", "East3", "West4"};

// One copy of the game at a server seat: the table with its doubles, its
// socket, and what the server sent, reassembled by the fixed frame lengths.
struct Copy {
    int seat;
    TableRig rig;
    QTcpSocket socket;
    std::string buffer;
    std::vector<std::string> received;
    std::deque<int> calls;
    char ended = 0;               // 'e', 'a' or 'T' once the server ended the match
    int askedFor = 0;             // the deal after which seat 1 asked for the next one
    std::function<bool()> silent; // the player stops answering once this holds

    explicit Copy(int s) : seat(s), rig(300 + s) {
        rig.g().TourneySeat = s;
        rig.g().DealNo = 0;
        // The players' own counts of games differ; the match counts its own deals.
        rig.online.entry = PlayerTotals{kNicks[s - 1], 0.0, s == 1 ? 0 : s + 3, 0};
        rig.link.onSend = [this](const std::string& text) { Send(text); };
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { Read(); });
    }
    void Send(std::string text) {
        if (text.size() < 50) text.append(50 - text.size(), '#');
        text[49] = static_cast<char>('0' + seat);
        socket.write(text.data(), static_cast<qint64>(text.size()));
    }
    void Join(int port) {
        socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
        socket.waitForConnected(5000);
        Send("connect" + std::to_string(seat));
    }
    void Read() {
        const QByteArray data = socket.readAll();
        buffer.append(data.constData(), static_cast<std::size_t>(data.size()));
        while (!buffer.empty()) {
            const std::size_t length = buffer[0] == 'b' ? 209 : 50;
            if (buffer.size() < length) return;
            const std::string message = buffer.substr(0, length);
            buffer.erase(0, length);
            received.push_back(message);
            if (message[0] == 'e' || message[0] == 'a' || message[0] == 'T')
                ended = message[0];
            else
                ServerTableReceiveFrames(rig.table, message);
        }
    }
    // The player answers as soon as the game waits for it; seat 1 also opens
    // the auction and asks for the next deal.
    void Step() {
        if (ended || (silent && silent())) return;
        Table& t = rig.table;
        const TGameState& g = rig.g();
        if (seat == 1 && g.Running && g.AuctionStage == 1 && t.Controls().TourneyPanelButtonEnabled)
            t.TourneyPanelButtonClick();
        else if (seat == 1 && g.Phase == kPhaseDealOver && t.Controls().Button7.enabled &&
                 askedFor < g.SeriesDeals) {
            askedFor = g.SeriesDeals; // once per deal: the next deck takes a moment
            t.Button7Click();
        } else
            AnswerOrTick(rig, calls);
    }
    bool Got(const std::string& prefix) const {
        for (const auto& m : received)
            if (m.starts_with(prefix)) return true;
        return false;
    }
};

class GameServerTest : public testing::Test {
  protected:
    std::string dir = NewTempDir();
    std::unique_ptr<Store> store;
    std::unique_ptr<GameServer> server;
    int base = 0;
    std::vector<std::unique_ptr<Copy>> copies;

    void Start(MatchClock clock) {
        const std::string url = TestDb(dir);
        if (UsingPostgres()) EmptyPostgres(url);
        std::string error;
        store = std::make_unique<Store>(*service::ParseStoreUrl(url, error));
        ASSERT_TRUE(store->Open(error)) << error;
        ASSERT_TRUE(store->Write([](QSqlDatabase& db) {
            for (const std::string& nick : kNicks) {
                QSqlQuery q(db);
                if (!service::Exec(
                        q,
                        "INSERT INTO accounts (nick_key, nick, pw_hash, city, country1, country2, sex,"
                        " email, dater, r01, r02, r03, created_at) VALUES (?, ?, 'x', 'Omsk', 'Russia',"
                        " '1-001', 'M', '#', '#', '#', '#', '#', 0)",
                        {service::Text(service::NickKey(nick)), service::Text(nick)}))
                    return false;
            }
            return true;
        }));
        TourneyStore tourney(*store);
        for (int s = 1; s <= 4; ++s) {
            SeatHolder h;
            h.nick = kNicks[s - 1];
            ASSERT_EQ(tourney.Take(1, s, h, "127.0.0.1"), service::SeatAnswer::Done);
        }
        server = std::make_unique<GameServer>(*store, true, clock);
        base = FreePortRun(11);
        ASSERT_TRUE(server->Listen("127.0.0.1", base, error)) << error;
        for (int s = 1; s <= 4; ++s) copies.push_back(std::make_unique<Copy>(s));
    }
    void TearDown() override {
        copies.clear();
        if (server) server->Close();
        server.reset();
        store.reset();
        std::system(("rm -rf '" + dir + "'").c_str());
    }
    void JoinAll() {
        for (auto& c : copies) c->Join(base + 1);
        Pump(
            [&] {
                for (auto& c : copies)
                    if (c->rig.g().SeriesDeals != 1) return false;
                return true;
            },
            5000);
    }
    bool RunUntil(const std::function<bool()>& done, int milliseconds) {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < milliseconds) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            for (auto& c : copies) c->Step();
        }
        return done();
    }
    // Network events only: the players do nothing meanwhile.
    bool Pump(const std::function<bool()>& done, int milliseconds) {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return done();
    }
    bool AllEnded() const {
        for (const auto& c : copies)
            if (!c->ended) return false;
        return true;
    }
};

TEST_F(GameServerTest, FourCopiesPlayAMatchAndTheServerBooksIt) {
    Start(MatchClock{});
    JoinAll();
    for (auto& c : copies) ASSERT_EQ(c->rig.g().SeriesDeals, 1) << c->seat;
    // Every copy holds its own block of the same deck.
    EXPECT_EQ(copies[0]->rig.g().DealtCards, copies[2]->rig.g().DealtCards);
    EXPECT_TRUE(server->Table(1).Playing());

    // A card before the auction, and a call from a seat whose turn it is not: refused, never relayed.
    copies[2]->Send("hhd013");
    copies[1]->Send("htg052");
    copies[0]->Send("hslit1");
    Pump([&] { return server->Table(1).FramesRefused() >= 3; }, 3000);
    EXPECT_EQ(server->Table(1).FramesRefused(), 3);
    for (auto& c : copies) {
        EXPECT_FALSE(c->Got("hhd013")) << c->seat;
        EXPECT_FALSE(c->Got("htg052")) << c->seat;
    }

    copies[0]->calls = {2};
    ASSERT_TRUE(RunUntil([&] { return AllEnded(); }, 60000));
    for (auto& c : copies) {
        EXPECT_EQ(c->ended, 'e') << c->seat;
        EXPECT_EQ(c->rig.g().SeriesDeals, 4) << c->seat;
        EXPECT_EQ(c->rig.computer.playedAt.size(), 0u);
    }
    EXPECT_EQ(server->Table(1).FramesRefused(), 3);

    // The four players' numbers come from the server's own tally; the seats are free again.
    TourneyStore tourney(*store);
    std::array<long long, 4> scores{};
    for (int s = 1; s <= 4; ++s) {
        const auto n = tourney.Numbers(service::NickKey(kNicks[s - 1]));
        ASSERT_TRUE(n);
        EXPECT_EQ(n->kon, 4) << s;
        EXPECT_DOUBLE_EQ(n->rating, static_cast<double>(n->score) / 4 + 0.1);
        scores[s - 1] = n->score;
    }
    EXPECT_EQ(scores[0], scores[1]);
    EXPECT_EQ(scores[2], -scores[0]);
    EXPECT_EQ(scores[3], -scores[0]);
    EXPECT_NE(scores[0], 0);
    const auto holders = tourney.Holders(1);
    ASSERT_TRUE(holders);
    for (const auto& h : *holders) EXPECT_FALSE(h.taken);
    const auto tables = tourney.Tables();
    ASSERT_TRUE(tables);
    EXPECT_FALSE((*tables)[0].inPlay);
    EXPECT_FALSE(server->Table(1).Playing());
}

TEST_F(GameServerTest, ASilentSeatTimesOut) {
    Start(MatchClock{600, 5000});
    JoinAll();
    // Seat 1 never opens the auction: its clock runs out at the server.
    Pump([&] { return copies[1]->ended && copies[2]->ended && copies[3]->ended; }, 3000);
    for (int s = 2; s <= 4; ++s) {
        ASSERT_EQ(copies[s - 1]->ended, 'T') << s;
        EXPECT_EQ(copies[s - 1]->received.back()[49], '1');
    }
    EXPECT_FALSE(copies[0]->Got("T"));
    TourneyStore tourney(*store);
    EXPECT_EQ(tourney.Numbers(service::NickKey(kNicks[0]))->kon, 0); // no deal was played to its end
    const auto holders = tourney.Holders(1);
    ASSERT_TRUE(holders);
    for (const auto& h : *holders) EXPECT_FALSE(h.taken);
}

// A match cut short books the deals played to their end, for every seat, and
// nothing of the deal in play.
TEST_F(GameServerTest, ATimeOutBooksOnlyTheDealsPlayedToTheirEnd) {
    for (const int silentInDeal : {1, 2}) {
        SCOPED_TRACE("silent in deal " + std::to_string(silentInDeal));
        TearDown();
        dir = NewTempDir();
        Start(MatchClock{2000, 5000});
        JoinAll();
        // Seat 1 bids in each of the first two deals, so that both are played out.
        copies[0]->calls = {2, 2};
        int balanceOfDealOne = 0;
        copies[0]->rig.link.onSend = [&, copy = copies[0].get()](const std::string& text) {
            if (text == "bnext" && copy->rig.g().SeriesDeals == 1)
                balanceOfDealOne = copy->rig.g().DealBalance;
            copy->Send(text);
        };
        // Seat 3 stops answering in the play of that deal.
        copies[2]->silent = [&, copy = copies[2].get()] {
            const TGameState& g = copy->rig.g();
            return g.SeriesDeals == silentInDeal && IsPlayPhase(g.Phase);
        };
        ASSERT_TRUE(
            RunUntil([&] { return copies[0]->ended && copies[1]->ended && copies[3]->ended; }, 30000));
        for (int s : {1, 2, 4}) {
            EXPECT_EQ(copies[s - 1]->ended, 'T') << s;
            EXPECT_EQ(copies[s - 1]->received.back()[49], '3') << s;
        }
        EXPECT_EQ(copies[0]->rig.g().SeriesDeals, silentInDeal);
        const int deals = silentInDeal - 1;
        if (deals > 0) {
            EXPECT_NE(balanceOfDealOne, 0);
        }
        TourneyStore tourney(*store);
        for (int s = 1; s <= 4; ++s) {
            const auto n = tourney.Numbers(service::NickKey(kNicks[s - 1]));
            ASSERT_TRUE(n);
            EXPECT_EQ(n->kon, deals) << s;
            EXPECT_EQ(n->score, deals == 0 ? 0 : (s <= 2 ? balanceOfDealOne : -balanceOfDealOne)) << s;
        }
        const auto holders = tourney.Holders(1);
        ASSERT_TRUE(holders);
        for (const auto& h : *holders) EXPECT_FALSE(h.taken);
    }
}

TEST_F(GameServerTest, ALeaverEndsTheMatchForTheOthers) {
    Start(MatchClock{});
    JoinAll();
    copies[2]->socket.abort();
    Pump([&] { return copies[0]->ended && copies[1]->ended && copies[3]->ended; }, 3000);
    for (int s : {1, 2, 4}) {
        ASSERT_EQ(copies[s - 1]->ended, 'a') << s;
        EXPECT_EQ(copies[s - 1]->received.back()[5], '3');
    }
    const auto holders = TourneyStore(*store).Holders(1);
    ASSERT_TRUE(holders);
    for (const auto& h : *holders) EXPECT_FALSE(h.taken);
}

// Seats whose copies never come to the table are given back (after 60 s in
// service; a second here), from the first absent seat up; a joined seat stays.
TEST_F(GameServerTest, SeatsWithoutACopyAreFreedAfterTheirTime) {
    MatchClock clock;
    clock.seatWithoutCopySeconds = 1;
    clock.sweepMilliseconds = 100;
    Start(clock);
    copies[0]->Join(base + 1);
    ASSERT_TRUE(Pump([&] { return server->Table(1).Connected()[0]; }, 3000));
    TourneyStore tourney(*store);
    EXPECT_TRUE((*tourney.Holders(1))[1].taken); // not yet: the time has not passed
    Pump([&] { return !(*tourney.Holders(1))[1].taken; }, 4000);
    const auto holders = tourney.Holders(1);
    ASSERT_TRUE(holders);
    EXPECT_TRUE((*holders)[0].taken);
    for (int s = 1; s < 4; ++s) EXPECT_FALSE((*holders)[s].taken) << "seat " << s + 1;
}

TEST_F(GameServerTest, OnlyTheHoldersOfTheTablesSeatsMayJoin) {
    Start(MatchClock{});
    TourneyStore tourney(*store);
    ASSERT_EQ(tourney.Free(1, 4, "127.0.0.1"), service::SeatAnswer::Done);
    copies[3]->Join(base + 1); // seat 4 is no longer held
    copies[0]->Join(base + 1);
    // A second connection for a seat already joined.
    QTcpSocket second;
    second.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(base + 1));
    ASSERT_TRUE(second.waitForConnected(5000));
    second.write(("connect1" + std::string(41, '#') + "1").c_str(), 50);
    RunUntil(
        [&] {
            return copies[3]->socket.state() == QAbstractSocket::UnconnectedState &&
                   second.state() == QAbstractSocket::UnconnectedState;
        },
        3000);
    EXPECT_EQ(copies[3]->socket.state(), QAbstractSocket::UnconnectedState);
    EXPECT_EQ(second.state(), QAbstractSocket::UnconnectedState);
    EXPECT_EQ(copies[0]->socket.state(), QAbstractSocket::ConnectedState);
    EXPECT_EQ(server->Table(1).Connected()[0], true);
    EXPECT_EQ(server->Table(1).Connected()[3], false);
    EXPECT_FALSE(server->Table(1).Playing());
}

} // namespace
} // namespace quor::test
