#pragma once
// The one store of the service, SQLite or PostgreSQL through Qt SQL: one
// connection per worker thread, every statement prepared with bound values,
// every write in a transaction that is committed before the answer goes out.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <condition_variable>
#include <deque>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/StoreUrl.h"
#include "server/WorkGate.h"

namespace quor::service {

class Store {
  public:
    explicit Store(StoreUrl url);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Connects and brings the schema up to date.
    bool Open(std::string& error);
    bool IsPostgres() const { return url_.kind == StoreUrl::Kind::Postgres; }
    // Admits requests to the store a few at a time; a request holds a pass
    // over all its visits.
    WorkGate& Gate() { return gate_; }

    // Runs the work in one transaction; the work returns false to roll back.
    // True only when the work succeeded and the commit reached the disk. On
    // SQLite, writes that arrive together share one commit (each in a savepoint
    // of its own), so that one disk flush answers many of them; PostgreSQL runs
    // them side by side.
    bool Write(const std::function<bool(QSqlDatabase&)>& work);
    // Reads need no transaction; false when the connection failed.
    bool Read(const std::function<bool(QSqlDatabase&)>& work);

    // Serialises a whole table against other processes sharing the store
    // (PostgreSQL); SQLite writers are serialised already. Inside Write only.
    bool LockTable(QSqlDatabase& db, const char* table);
    // Serialises the writers of one list (gid) until the transaction ends, so
    // that numbers and places are counted over every earlier entry. Inside Write only.
    bool LockList(QSqlDatabase& db, int gid);

    // This thread's connection, opened on first use.
    std::optional<QSqlDatabase> Connection(std::string& error);

  private:
    struct QueuedWrite;
    bool Configure(QSqlDatabase& db, std::string& error);
    bool Migrate(std::string& error);
    bool WriteAlone(QSqlDatabase& db, const std::function<bool(QSqlDatabase&)>& work);
    bool WriteTogether(QSqlDatabase& db, const std::function<bool(QSqlDatabase&)>& work);
    void CommitTogether(QSqlDatabase& db, const std::vector<QueuedWrite*>& batch);

    StoreUrl url_;
    std::string id_;
    // Reads, and PostgreSQL writes up to their commit; the SQLite writer goes
    // around it, as every waiting write depends on it.
    WorkGate gate_;
    // SQLite has one writer at a time: the first waiting writer commits the
    // works of all that wait (group commit), the others sleep until it is done.
    std::mutex queueLock_;
    std::condition_variable committed_;
    std::deque<QueuedWrite*> queue_;
    bool committing_ = false;
};

// Prepares and runs a statement with its values bound in order.
bool Exec(QSqlQuery& query, const QString& sql, std::initializer_list<QVariant> values = {});
QVariant Text(const std::string& utf8);

} // namespace quor::service
