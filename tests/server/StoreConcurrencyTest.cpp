// Many worker threads on one store: the gate that admits them in turn, and
// statements prepared once per connection under concurrent reads and writes.

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "ServiceProcess.h"
#include "server/Store.h"
#include "server/WorkGate.h"

namespace quor::test {
namespace {

using service::WorkGate;

void WaitFor(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(WorkGate, AdmitsNoMoreThanItsSlotsInTheOrderTheyCame) {
    WorkGate gate(2);
    std::atomic<int> inside{0}, most{0};
    std::vector<std::thread> crowd;
    for (int i = 0; i < 8; ++i)
        crowd.emplace_back([&] {
            WorkGate::Pass pass(gate);
            const int now = ++inside;
            int seen = most.load();
            while (now > seen && !most.compare_exchange_weak(seen, now)) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            --inside;
        });
    for (auto& t : crowd) t.join();
    EXPECT_EQ(most.load(), 2);

    // One slot, held: the waiters queue up one by one and enter in that order.
    WorkGate one(1);
    auto holder = std::make_unique<WorkGate::Pass>(one);
    std::mutex orderLock;
    std::vector<int> order;
    std::vector<std::thread> queue;
    for (int i = 0; i < 5; ++i) {
        queue.emplace_back([&, i] {
            WorkGate::Pass pass(one);
            std::lock_guard<std::mutex> lock(orderLock);
            order.push_back(i);
        });
        WaitFor([&] { return one.Waiting() == i + 1; });
        ASSERT_EQ(one.Waiting(), i + 1);
    }
    holder.reset();
    for (auto& t : queue) t.join();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(WorkGate, APassInsideAPassDoesNotWaitForItself) {
    WorkGate gate(1);
    {
        WorkGate::Pass outer(gate);
        { WorkGate::Pass inner(gate); } // would wait forever if it took a slot
        EXPECT_EQ(gate.Waiting(), 0);
        // Stepping out lets another in while the outer pass is still in scope.
        WorkGate::StepOut();
        std::thread other([&] { WorkGate::Pass pass(gate); });
        other.join();
    }
    // The slot was given back exactly once: one pass enters, the next waits.
    WorkGate::Pass first(gate);
    std::atomic<bool> entered{false};
    std::thread second([&] {
        WorkGate::Pass pass(gate);
        entered = true;
    });
    WaitFor([&] { return gate.Waiting() == 1; });
    EXPECT_EQ(gate.Waiting(), 1);
    EXPECT_FALSE(entered.load());
    WorkGate::StepOut();
    second.join();
    EXPECT_TRUE(entered.load());
}

class StoreConcurrency : public testing::Test {
  protected:
    std::string dir = NewTempDir();
    std::unique_ptr<service::Store> store;

    void SetUp() override {
        const std::string url = TestDb(dir);
        if (UsingPostgres()) EmptyPostgres(url);
        std::string error;
        store = std::make_unique<service::Store>(*service::ParseStoreUrl(url, error));
        ASSERT_TRUE(store->Open(error)) << error;
    }
    void TearDown() override {
        store.reset();
        std::system(("rm -rf '" + dir + "'").c_str());
    }

    bool Insert(int score) {
        return store->Write([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            return service::Exec(q,
                                 "INSERT INTO results (gid, nick, city, country, score, r07, r08, r09, r10,"
                                 " created_at) VALUES (58, 'N', 'C', '#', ?, '#', '#', '#', '#', 0)",
                                 {score});
        });
    }
};

TEST_F(StoreConcurrency, CachedStatementsKeepEveryAnsweredWriteAndNestedReadsApart) {
    constexpr int kThreads = 8, kEach = 25;
    std::atomic<int> answered{0}, badReads{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                if (Insert(t * kEach + i)) ++answered;
                // The same statement again inside its own result loop: each run has rows of its own.
                long long outer = 0, inner = 0, expected = 0;
                const bool ok = store->Read([&](QSqlDatabase& db) {
                    QSqlQuery q(db);
                    if (!service::Exec(q, "SELECT score FROM results WHERE gid = ? ORDER BY id", {58}))
                        return false;
                    while (q.next()) {
                        ++outer;
                        QSqlQuery again(db);
                        if (!service::Exec(again, "SELECT score FROM results WHERE gid = ? ORDER BY id",
                                           {58}))
                            return false;
                        long long rows = 0;
                        while (again.next()) ++rows;
                        // Later writes may add rows, never take them away.
                        if (rows < outer) return false;
                        inner += rows;
                        expected += outer;
                    }
                    return true;
                });
                if (!ok || inner < expected || outer == 0) ++badReads;
            }
        });
    for (auto& w : workers) w.join();
    EXPECT_EQ(answered.load(), kThreads * kEach);
    EXPECT_EQ(badReads.load(), 0);
    long long stored = 0;
    ASSERT_TRUE(store->Read([&](QSqlDatabase& db) {
        QSqlQuery q(db);
        if (!service::Exec(q, "SELECT COUNT(*), COUNT(DISTINCT score) FROM results WHERE gid = ?", {58}) ||
            !q.next())
            return false;
        stored = q.value(0).toLongLong();
        return q.value(1).toLongLong() == stored;
    }));
    EXPECT_EQ(stored, kThreads * kEach);
}

} // namespace
} // namespace quor::test
