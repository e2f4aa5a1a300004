#include "server/StatementCache.h"

#include <QHash>
#include <QSqlDriver>
#include <map>
#include <vector>

namespace quor::service {
namespace {

struct ThreadStatements {
    std::map<const QSqlDriver*, QHash<QString, QSqlQuery>> byConnection;
    std::vector<QSqlQuery> running; // shares the results of the cached copies
};

// SQLite keeps no copy of rows already read; PostgreSQL's forward-only results
// would be cut short by a statement run inside their result loop.
void ReadForward(QSqlQuery& query) {
    if (query.driver() && query.driver()->dbmsType() == QSqlDriver::SQLite) query.setForwardOnly(true);
}

ThreadStatements& Mine() {
    thread_local ThreadStatements statements;
    return statements;
}

} // namespace

bool PrepareCached(QSqlQuery& query, const QString& sql) {
    ThreadStatements& mine = Mine();
    QHash<QString, QSqlQuery>& cache = mine.byConnection[query.driver()];
    const auto it = cache.constFind(sql);
    if (it != cache.constEnd()) {
        if (it->isActive()) {
            // Running further up this thread's stack: a separate statement.
            ReadForward(query);
            return query.prepare(sql);
        }
        // A copy shares the prepared statement: what the cache is for.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        query = QSqlQuery(*it);
        QT_WARNING_POP

        mine.running.push_back(query);
        return true;
    }
    ReadForward(query);
    if (!query.prepare(sql)) return false;
    cache.insert(sql, query);
    mine.running.push_back(query);
    return true;
}

void ResetCachedStatements() {
    ThreadStatements& mine = Mine();
    for (QSqlQuery& query : mine.running) query.finish();
    mine.running.clear();
}

void DropCachedStatements(const QSqlDriver* connection) {
    ThreadStatements& mine = Mine();
    mine.running.clear();
    mine.byConnection.erase(connection);
}

} // namespace quor::service
