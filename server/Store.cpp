#include "server/Store.h"

#include <QSqlError>
#include <algorithm>
#include <atomic>
#include <thread>
#include <unordered_map>

#include "server/Migrations.h"
#include "server/StatementCache.h"

namespace quor::service {
namespace {

std::atomic<int> nextStoreId{1};

QString ConnectionName(const std::string& storeId) {
    thread_local const std::size_t threadKey = std::hash<std::thread::id>{}(std::this_thread::get_id());
    return QString::fromStdString(storeId + "-" + std::to_string(threadKey));
}

bool RunPlain(QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    return q.exec(sql);
}

// A broken connection is opened again on the next request, with its statements prepared anew.
void CloseBroken(QSqlDatabase& db) {
    DropCachedStatements(db.driver());
    db.close();
}

// Two requests per core: one runs while the other waits for the store's answer.
int GateSlots() {
    return 2 * static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace

QVariant Text(const std::string& utf8) {
    return QVariant(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

bool Exec(QSqlQuery& query, const QString& sql, std::initializer_list<QVariant> values) {
    if (!PrepareCached(query, sql)) return false;
    int at = 0;
    for (const QVariant& v : values) query.bindValue(at++, v);
    return query.exec();
}

Store::Store(StoreUrl url)
    : url_(std::move(url)), id_("quor-store-" + std::to_string(nextStoreId++)), gate_(GateSlots()) {}

std::optional<QSqlDatabase> Store::Connection(std::string& error) {
    const QString name = ConnectionName(id_);
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen()) return db;
        DropCachedStatements(db.driver());
        if (db.open()) return db;
        error = db.lastError().text().toStdString();
        return std::nullopt;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(IsPostgres() ? "QPSQL" : "QSQLITE", name);
    if (!db.isValid()) {
        error = IsPostgres() ? "the Qt PostgreSQL driver is missing (libqt6sql6-psql)"
                             : "the Qt SQLite driver is missing (libqt6sql6-sqlite)";
        return std::nullopt;
    }
    if (IsPostgres()) {
        db.setHostName(QString::fromStdString(url_.host));
        db.setPort(url_.port);
        db.setUserName(QString::fromStdString(url_.user));
        db.setPassword(QString::fromStdString(url_.password));
        db.setDatabaseName(QString::fromStdString(url_.database));
        db.setConnectOptions("connect_timeout=5");
    } else {
        db.setDatabaseName(QString::fromStdString(url_.path));
        db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=10000");
    }
    if (!db.open()) {
        error = db.lastError().text().toStdString();
        return std::nullopt;
    }
    if (!Configure(db, error)) return std::nullopt;
    return db;
}

bool Store::Configure(QSqlDatabase& db, std::string& error) {
    if (IsPostgres()) return true;
    // WAL lets readers go on beside the writer; FULL makes a commit durable
    // before the answer leaves, even if the process is killed.
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"}) {
        if (!RunPlain(db, pragma)) {
            error = std::string("cannot set ") + pragma;
            return false;
        }
    }
    return true;
}

bool Store::Open(std::string& error) {
    if (!Connection(error)) return false;
    return Migrate(error);
}

bool Store::Migrate(std::string& error) {
    bool ok = Write([&](QSqlDatabase& db) {
        if (IsPostgres()) {
            // Several services may start at once on one PostgreSQL store.
            QSqlQuery lock(db);
            if (!lock.exec("SELECT pg_advisory_xact_lock(58058)")) return false;
        }
        QSqlQuery q(db);
        if (!q.exec("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY)"))
            return false;
        int current = 0;
        if (!q.exec("SELECT MAX(version) FROM schema_migrations")) return false;
        if (q.next() && !q.value(0).isNull()) current = q.value(0).toInt();
        for (const Migration& m : Migrations()) {
            if (m.version <= current) continue;
            for (const std::string& statement : m.statements) {
                const std::string sql = ForDialect(statement, IsPostgres());
                if (sql.empty()) continue; // a step of the other store
                QSqlQuery s(db);
                if (!s.exec(QString::fromStdString(sql))) {
                    error =
                        "migration " + std::to_string(m.version) + ": " + s.lastError().text().toStdString();
                    return false;
                }
            }
            QSqlQuery mark(db);
            if (!Exec(mark, "INSERT INTO schema_migrations (version) VALUES (?)", {m.version})) return false;
        }
        return true;
    });
    if (!ok && error.empty()) error = "cannot bring the store's schema up to date";
    return ok;
}

struct Store::QueuedWrite {
    const std::function<bool(QSqlDatabase&)>* work;
    bool done = false;
    bool ok = false;
};

bool Store::Write(const std::function<bool(QSqlDatabase&)>& work) {
    std::string error;
    std::optional<QSqlDatabase> db = Connection(error);
    if (!db) return false;
    return IsPostgres() ? WriteAlone(*db, work) : WriteTogether(*db, work);
}

bool Store::WriteAlone(QSqlDatabase& db, const std::function<bool(QSqlDatabase&)>& work) {
    // PostgreSQL may refuse a transaction that met a concurrent one; it is run again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        WorkGate::Pass pass(gate_);
        if (!RunPlain(db, "BEGIN")) {
            CloseBroken(db);
            return false;
        }
        const bool done = work(db);
        ResetCachedStatements();
        if (!done) {
            RunPlain(db, "ROLLBACK");
            return false;
        }
        // Waiting for the disk takes no core: the server flushes the commits
        // that wait together at once.
        WorkGate::StepOut();
        if (RunPlain(db, "COMMIT")) return true;
        RunPlain(db, "ROLLBACK");
    }
    return false;
}

bool Store::WriteTogether(QSqlDatabase& db, const std::function<bool(QSqlDatabase&)>& work) {
    // Waiting for the batch takes no core; the thread that commits it goes
    // around the gate.
    WorkGate::StepOut();
    QueuedWrite mine{&work};
    std::unique_lock<std::mutex> lock(queueLock_);
    queue_.push_back(&mine);
    while (!mine.done) {
        if (committing_) {
            committed_.wait(lock);
            continue;
        }
        // This thread commits everything that waits, its own write among it.
        committing_ = true;
        std::vector<QueuedWrite*> batch(queue_.begin(), queue_.end());
        queue_.clear();
        lock.unlock();
        CommitTogether(db, batch);
        lock.lock();
        for (QueuedWrite* w : batch) w->done = true;
        committing_ = false;
        committed_.notify_all();
    }
    return mine.ok;
}

void Store::CommitTogether(QSqlDatabase& db, const std::vector<QueuedWrite*>& batch) {
    if (!RunPlain(db, "BEGIN IMMEDIATE")) {
        CloseBroken(db);
        return;
    }
    // A work that fails rolls back to its savepoint and leaves the others' work.
    bool open = true;
    for (QueuedWrite* w : batch) {
        QSqlQuery savepoint(db);
        if (!Exec(savepoint, "SAVEPOINT one_write")) {
            open = false;
            break;
        }
        w->ok = (*w->work)(db);
        ResetCachedStatements();
        QSqlQuery end(db);
        if (!w->ok) Exec(end, "ROLLBACK TO one_write");
        Exec(end, "RELEASE one_write");
        ResetCachedStatements();
    }
    if (open && RunPlain(db, "COMMIT")) return;
    RunPlain(db, "ROLLBACK");
    for (QueuedWrite* w : batch) w->ok = false;
}

bool Store::Read(const std::function<bool(QSqlDatabase&)>& work) {
    std::string error;
    std::optional<QSqlDatabase> db = Connection(error);
    if (!db) return false;
    WorkGate::Pass pass(gate_);
    const bool done = work(*db);
    ResetCachedStatements();
    return done;
}

bool Store::LockTable(QSqlDatabase& db, const char* table) {
    if (!IsPostgres()) return true;
    QSqlQuery q(db);
    return q.exec(QString("LOCK TABLE %1 IN EXCLUSIVE MODE").arg(table));
}

bool Store::LockList(QSqlDatabase& db, int gid) {
    if (!IsPostgres()) return true;
    QSqlQuery q(db);
    // Two-number advisory keys: class 58059 is the lists, apart from the
    // schema's single-number key.
    return Exec(q, "SELECT pg_advisory_xact_lock(58059, CAST(? AS integer))", {gid});
}

} // namespace quor::service
