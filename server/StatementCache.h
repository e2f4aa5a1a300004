#pragma once
// Statements prepared once per connection and run again with new values:
// preparing costs a parse on SQLite and a round trip to the server on
// PostgreSQL, on every request. Each worker thread keeps the statements of
// its own connection.

#include <QSqlQuery>
#include <QString>

class QSqlDriver;

namespace quor::service {

// Makes `query` this connection's prepared copy of `sql`. When that copy is
// still running (the same statement inside its own result loop), `query` is
// prepared on its own instead.
bool PrepareCached(QSqlQuery& query, const QString& sql);
// Resets the statements run since the last reset, so that no read stays open
// on an idle connection (a SQLite reader would hold back the write-ahead log).
void ResetCachedStatements();
// Forgets the statements of a connection about to be closed.
void DropCachedStatements(const QSqlDriver* connection);

} // namespace quor::service
