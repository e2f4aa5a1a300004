// What a faulty or hostile peer sends to the host over a real socket: hellos
// that get no reply, frames that the table refuses and that no other copy
// ever sees, and a copy that leaves in the middle of a deal.

#include <gtest/gtest.h>

#include "LoopbackCopies.h"
#include "core/PlayRules.h"
#include "core/TableMessages.h"

namespace quor {
namespace {

using test::ClientCopy;
using test::HostCopy;
using test::RawPeer;
using test::Settle;
using test::WaitFor;

std::string Hello(const std::string& game, const std::string& protocol, const std::string& name = "Raw ") {
    return "jex" + game + protocol + "connect1" + name;
}

TEST(HostileHello, OnlyARightHelloWhileASeatIsFreeIsAnswered) {
    HostCopy host;
    const quint16 port = host.Listen();
    ASSERT_NE(port, 0);
    struct Case {
        std::string hello;
        bool answered;
    };
    const std::vector<Case> cases = {
        {Hello("58", "26"), false},        // another protocol number
        {Hello("57", "25"), false},        // another game of the family
        {"jax5825connect1Raw ", false},    // another maker's word
        {"jex5825connect9Raw ", false},    // not a first connection
        {Hello("58", "25", "Ann "), true}, // the first client
        {Hello("58", "25", "Bob "), true},  {Hello("58", "25", "Cat "), true},
        {Hello("58", "25", "Dan "), false}, // a fourth hello: every seat is taken
    };
    std::vector<std::unique_ptr<RawPeer>> peers;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hello);
        peers.push_back(std::make_unique<RawPeer>());
        RawPeer& peer = *peers.back();
        ASSERT_TRUE(peer.Connect(port));
        peer.Send(c.hello);
        if (c.answered) {
            ASSERT_TRUE(WaitFor([&] { return peer.received.size() >= 26; }));
            EXPECT_EQ(peer.received.substr(0, 9), "connect2+");
        } else {
            Settle(300);
            EXPECT_EQ(peer.received, "");
        }
    }
    EXPECT_EQ(host.link.SeatedClients(), 3);
    EXPECT_EQ(DisplayName(host.link.Names()[4]), "Cat");
    // The first client learnt of the second and the third.
    EXPECT_EQ(peers[4]->received.substr(26, 9), "connect3+");
    EXPECT_EQ(peers[4]->received.substr(51, 9), "connect4+");
    EXPECT_EQ(host.link.FramesDropped(), 5);
}

// The host with three raw clients: role 2 sits North, who calls first in deal 1.
struct RawTable {
    HostCopy host;
    std::vector<std::unique_ptr<RawPeer>> peers; // roles 2, 3, 4
    bool Open() {
        const quint16 port = host.Listen();
        for (int i = 0; i < 3; ++i) {
            peers.push_back(std::make_unique<RawPeer>());
            if (!peers.back()->Connect(port)) return false;
            peers.back()->Send(Hello("58", "25", "R" + std::to_string(i + 2) + "  "));
            if (!WaitFor([&] { return host.link.SeatedClients() == i + 1; })) return false;
        }
        host.StartSeries();
        host.table.Button7Click(); // "To begin": the auction opens everywhere
        if (!WaitFor([&] {
                for (auto& p : peers)
                    if (p->received.find("hshow1") == std::string::npos) return false;
                return true;
            }))
            return false;
        for (auto& p : peers) p->received.clear();
        return true;
    }
    RawPeer& Role(int role) { return *peers[role - 2]; }
};

TEST(HostileFrames, RefusedFramesAreNeitherAppliedNorRelayed) {
    RawTable t;
    ASSERT_TRUE(t.Open());
    const TGameState& g = t.host.table.State();
    ASSERT_EQ(g.SeatAtPlace[g.Phase], 2); // North, role 2, is due
    const auto bids = g.Bids;
    struct Case {
        int role;
        std::string frame;
        const char* why;
    };
    const std::vector<Case> refused = {
        {3, "htg013", "out of turn: West calls while North is due"},
        {2, "htg993", "signed with another role than the connection's"},
        {2, "htg992", "not a call"},
        {2, "htgx12", "malformed value"},
        {2, "hhd012", "a card in the auction"},
        {2, "hslit2", "a step only the host makes"},
        {2, "hclos2", "a step only the host makes"},
        {2, "hqqqq2", "no such frame"},
    };
    for (const Case& c : refused) t.Role(c.role).Send(c.frame);
    ASSERT_TRUE(WaitFor([&] { return t.host.table.RefusedMoves() == static_cast<int>(refused.size()); }));
    EXPECT_EQ(g.Bids, bids);
    // A good call after the refused ones is applied and relayed unchanged, alone.
    t.Role(2).Send("htg042");
    ASSERT_TRUE(WaitFor([&] { return t.Role(3).received == "htg042" && t.Role(4).received == "htg042"; }));
    EXPECT_EQ(g.Bids[2][1], 4);
    // East (role 4) now bids a call that is not above one heart: illegal.
    t.Role(4).Send("htg014");
    ASSERT_TRUE(WaitFor([&] { return t.host.table.RefusedMoves() == static_cast<int>(refused.size()) + 1; }));
    Settle(200);
    EXPECT_EQ(t.Role(2).received, "");
    EXPECT_EQ(t.Role(3).received, "htg042");
    EXPECT_EQ(t.Role(4).received, "htg042");
    EXPECT_EQ(g.Bids[3][1], kNoCall);
}

TEST(HostileFrames, AFloodIsDroppedAndTheTableGoesOn) {
    RawTable t;
    ASSERT_TRUE(t.Open());
    // A chat line without end, then garbage: bounded pieces, shown or dropped.
    t.Role(3).Send("s3" + std::string(20000, 'x'));
    t.Role(3).Send(std::string(20000, '?'));
    ASSERT_TRUE(WaitFor([&] { return t.host.link.FramesDropped() > 0; }));
    Settle(300);
    EXPECT_FALSE(t.host.table.WasInterrupted());
    t.Role(2).Send("htg042");
    ASSERT_TRUE(WaitFor([&] { return t.host.table.State().Bids[2][1] == 4; }));
}

struct FourCopies {
    HostCopy host;
    std::vector<std::unique_ptr<ClientCopy>> clients;
    bool Open() {
        const quint16 port = host.Listen();
        for (int i = 0; i < 3; ++i) {
            clients.push_back(std::make_unique<ClientCopy>("C" + std::to_string(i + 2), 400 + i));
            clients.back()->link.Connect("127.0.0.1", port);
            if (!WaitFor([&] { return clients.back()->link.Seated(); })) return false;
        }
        host.StartSeries();
        if (!WaitFor([&] {
                for (auto& c : clients)
                    if (c->table.State().AwaitingFirstDeck) return false;
                return true;
            }))
            return false;
        host.table.Button7Click();
        clients[0]->humanCalls = {1};
        // Into the play: some cards on the table.
        return WaitFor([&] {
            test::AnswerOrTick(host.table, host.humanCalls);
            for (auto& c : clients) test::AnswerOrTick(c->table, c->humanCalls);
            return host.table.State().TrickNo >= 3;
        });
    }
};

TEST(LeavingMidDeal, AClientThatLeavesEndsEveryTableWithTheNotice) {
    FourCopies t;
    ASSERT_TRUE(t.Open());
    for (auto& c : t.clients)
        ASSERT_TRUE(IsPlayPhase(c->table.State().Phase) || c->table.State().Phase == kPhaseTrickComplete);
    // Role 3 goes away without a word.
    t.clients[1]->link.CloseConnections();
    ASSERT_TRUE(WaitFor([&] {
        return t.host.table.WasInterrupted() && t.clients[0]->table.WasInterrupted() &&
               t.clients[2]->table.WasInterrupted();
    }));
    for (test::CopySeams* copy :
         {static_cast<test::CopySeams*>(&t.host), static_cast<test::CopySeams*>(t.clients[0].get()),
          static_cast<test::CopySeams*>(t.clients[2].get())}) {
        EXPECT_TRUE(copy->view.HasEvent("interrupted notice"));
        EXPECT_TRUE(copy->view.HasEvent("menu"));
        EXPECT_EQ(copy->view.CountSound("WWrongs"), 1);
    }
    EXPECT_EQ(t.host.table.State().Running, 0);
    EXPECT_FALSE(t.host.table.Controls().ChatShown);
}

TEST(LeavingMidDeal, AHostThatLeavesEndsEveryClientsTable) {
    FourCopies t;
    ASSERT_TRUE(t.Open());
    ASSERT_EQ(t.host.table.State().Running, 1);
    t.host.table.QuitTable();
    ASSERT_TRUE(WaitFor([&] {
        for (auto& c : t.clients)
            if (!c->table.WasInterrupted()) return false;
        return true;
    }));
    for (auto& c : t.clients) EXPECT_TRUE(c->view.HasEvent("interrupted notice"));
}

} // namespace
} // namespace quor
