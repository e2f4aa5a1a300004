/*
 * Lists the schema steps by number, each a list of SQL statements, and adapts a statement to
 * PostgreSQL or SQLite. ForDialect resolves two marks: "{ID}" stands for the dialect's
 * auto-numbered key, and a leading "{PG}" keeps a statement for PostgreSQL only. The list is built
 * on the first call and returned by reference.
 */
#include "server/Migrations.h"

namespace quor::service {

const std::vector<Migration>& Migrations() {
    // Step 1 creates every table and index; the seats table's UNIQUE nick_key limits an account to
    // one seat at any table. In step 2, setval with false makes the next nextval return the value
    // given: if the highest score under gid 100 is 41, the next line is numbered 42, and with no
    // rows it is 1.
    static const std::vector<Migration> steps = {
        {1,
         {
             "CREATE TABLE accounts (nick_key TEXT PRIMARY KEY, nick TEXT NOT NULL, pw_hash TEXT NOT NULL,"
             " city TEXT NOT NULL, country1 TEXT NOT NULL, country2 TEXT NOT NULL, sex TEXT NOT NULL,"
             " email TEXT NOT NULL, dater TEXT NOT NULL, r01 TEXT NOT NULL, r02 TEXT NOT NULL, r03 TEXT NOT "
             "NULL,"
             " balance BIGINT NOT NULL DEFAULT 0, r05 BIGINT NOT NULL DEFAULT 0, r06 BIGINT NOT NULL DEFAULT "
             "0,"
             " kon BIGINT NOT NULL DEFAULT 0, best BIGINT NOT NULL DEFAULT 0,"
             " rating DOUBLE PRECISION NOT NULL DEFAULT 0, sessions BIGINT NOT NULL DEFAULT 0,"
             " konl BIGINT NOT NULL DEFAULT 0, score BIGINT NOT NULL DEFAULT 0, game_r1 BIGINT NOT NULL "
             "DEFAULT 0,"
             " game_r2 TEXT NOT NULL DEFAULT '#', info TEXT NOT NULL DEFAULT '', created_at BIGINT NOT NULL)",
             "CREATE INDEX accounts_by_rating ON accounts (rating DESC)",
             "CREATE TABLE results (id {ID}, gid INTEGER NOT NULL, nick TEXT NOT NULL, city TEXT NOT NULL,"
             " country TEXT NOT NULL, score BIGINT NOT NULL, r07 TEXT NOT NULL, r08 TEXT NOT NULL,"
             " r09 TEXT NOT NULL, r10 TEXT NOT NULL, created_at BIGINT NOT NULL)",
             "CREATE INDEX results_by_score ON results (gid, score DESC, id)",
             "CREATE INDEX results_by_owner ON results (gid, nick, city)",
             "CREATE TABLE awards (id {ID}, nick_key TEXT NOT NULL, place INTEGER NOT NULL,"
             " amount INTEGER NOT NULL, booked INTEGER NOT NULL DEFAULT 0, created_at BIGINT NOT NULL)",
             "CREATE INDEX awards_by_nick ON awards (nick_key, id)",
             "CREATE TABLE counters (gid INTEGER NOT NULL, name TEXT NOT NULL, value BIGINT NOT NULL,"
             " PRIMARY KEY (gid, name))",
             "CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT NOT NULL)",
             "CREATE TABLE seats (tbl INTEGER NOT NULL, seat INTEGER NOT NULL, nick_key TEXT NOT NULL UNIQUE,"
             " nick TEXT NOT NULL, country TEXT NOT NULL, city TEXT NOT NULL, sex TEXT NOT NULL,"
             " ip TEXT NOT NULL, holder_address TEXT NOT NULL, taken_at BIGINT NOT NULL,"
             " PRIMARY KEY (tbl, seat))",
             "CREATE TABLE tables_in_play (tbl INTEGER PRIMARY KEY, started_at BIGINT NOT NULL)",
             "CREATE TABLE tourney_players (nick_key TEXT PRIMARY KEY, nick TEXT NOT NULL, city TEXT NOT "
             "NULL,"
             " country TEXT NOT NULL, sex TEXT NOT NULL, score BIGINT NOT NULL DEFAULT 0,"
             " kon BIGINT NOT NULL DEFAULT 0, rating DOUBLE PRECISION NOT NULL DEFAULT 0)",
         }},
        // PostgreSQL numbers chat lines from a sequence, so that senders need
        // not wait for each other; SQLite has one writer and counts them.
        {2,
         {
             "{PG}CREATE SEQUENCE chat_numbers",
             "{PG}SELECT setval('chat_numbers', COALESCE((SELECT MAX(score) FROM results WHERE gid = 100), 0)"
             " + 1, false)",
         }},
    };
    return steps;
}

std::string ForDialect(const std::string& statement, bool postgres) {
    const std::string onlyPostgres = "{PG}";
    // A "{PG}" statement becomes an empty string for SQLite; for PostgreSQL only the mark is
    // removed.
    if (statement.starts_with(onlyPostgres)) return postgres ? statement.substr(onlyPostgres.size()) : "";
    std::string out = statement;
    const std::string key = "{ID}";
    // SQLite's AUTOINCREMENT never reuses the numbers of deleted rows; BIGSERIAL takes its numbers
    // from a sequence.
    const std::string id = postgres ? "BIGSERIAL PRIMARY KEY" : "INTEGER PRIMARY KEY AUTOINCREMENT";
    // The search resumes after the inserted text, so "id {ID}, gid" becomes "id BIGSERIAL PRIMARY
    // KEY, gid" for PostgreSQL.
    for (std::size_t at = out.find(key); at != std::string::npos; at = out.find(key, at + id.size()))
        out.replace(at, key.size(), id);
    return out;
}

} // namespace quor::service
