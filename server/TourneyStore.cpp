/*
 * Keeps the tournament's seats, playing tables and player numbers in SQL tables and runs each
 * query inside a `store_.Read` or `store_.Write` callback that gets a `QSqlDatabase`. A callback
 * returns false when a query fails, and the public methods turn that into nullopt, false or
 * `SeatAnswer::Refused`. Each seat change locks `seats` first, then checks whether the table is
 * playing, who holds the seat and who holds the seat below, and changes rows in that same
 * callback. Freeing deletes a seat together with every higher seat of its table. `FinishMatch`
 * adds gains to `tourney_players`, recomputes the rating and clears the table.
 */
#include "server/TourneyStore.h"

#include <QSqlQuery>

#include "server/AnswerText.h"
#include "server/FieldRules.h"
#include "server/ServiceContext.h"

namespace quor::service {
namespace {

// Deletes this seat and every higher one, so seats stay filled from seat 1 with no gap: freeing
// seat 2 removes seats 2, 3 and 4 and leaves seat 1.
bool FreeFrom(QSqlDatabase& db, int table, int seat) {
    QSqlQuery q(db);
    return Exec(q, "DELETE FROM seats WHERE tbl = ? AND seat >= ?", {table, seat});
}

// Holder address of a seat, "" when free; false when the store failed.
bool HolderAddress(QSqlDatabase& db, int table, int seat, std::optional<std::string>& address) {
    QSqlQuery q(db);
    if (!Exec(q, "SELECT holder_address FROM seats WHERE tbl = ? AND seat = ?", {table, seat})) return false;
    // A free seat leaves `address` as nullopt rather than an empty string, and callers test it
    // with `!address`.
    address.reset();
    if (q.next()) address = q.value(0).toString().toStdString();
    return true;
}

bool TableInPlay(QSqlDatabase& db, int table, bool& inPlay) {
    QSqlQuery q(db);
    if (!Exec(q, "SELECT 1 FROM tables_in_play WHERE tbl = ?", {table})) return false;
    // Playing means a row for the table exists in `tables_in_play`; a false return is kept for a
    // failed query only.
    inPlay = q.next();
    return true;
}

QString ListColumn(char list) {
    // Any other character, 's' included, selects `score`. The result is only ever one of these
    // three names, and it is spliced into the SQL text of `Top` and `Place`.
    return list == 'r' ? "rating" : list == 'k' ? "kon" : "score";
}

// `ReadHolder` reads these columns by position, so their order must stay. The LEFT JOIN keeps
// seated players who have no `tourney_players` row; their null score, kon and rating read as 0.
const char* kHolderColumns =
    "SELECT s.tbl, s.seat, s.nick, s.country, s.city, s.sex, s.ip, p.score, p.kon, p.rating"
    " FROM seats s LEFT JOIN tourney_players p ON p.nick_key = s.nick_key";

// One row of kHolderColumns into its seat of `holders`.
void ReadHolder(const QSqlQuery& q, std::array<SeatHolder, kSeats>& holders) {
    const int seat = q.value(1).toInt();
    // Rows with a seat outside 1..`kSeats` are skipped rather than indexing past the array.
    if (seat < 1 || seat > kSeats) return;
    SeatHolder& h = holders[seat - 1];
    h.taken = true;
    h.nick = q.value(2).toString().toStdString();
    h.country = q.value(3).toString().toStdString();
    h.city = q.value(4).toString().toStdString();
    h.sex = q.value(5).toString().toStdString();
    h.ip = q.value(6).toString().toStdString();
    h.score = q.value(7).toLongLong();
    h.kon = q.value(8).toLongLong();
    h.rating = q.value(9).toDouble();
}

} // namespace

std::optional<std::array<SeatHolder, kSeats>> TourneyStore::Holders(int table) {
    // Seats without a row keep the `SeatHolder` defaults: `taken` false and "X" in every text
    // field.
    std::array<SeatHolder, kSeats> holders;
    if (!store_.Read([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            if (!Exec(q, QString(kHolderColumns) + " WHERE s.tbl = ?", {table})) return false;
            while (q.next()) ReadHolder(q, holders);
            return true;
        }))
        return std::nullopt;
    return holders;
}

// Both queries run in one Read. Seat rows are sorted into tables by their `tbl` column, then
// `tables_in_play` marks the playing tables. Table numbers outside 1..`kTables` are ignored.
std::optional<std::array<TableState, kTables>> TourneyStore::Tables() {
    std::array<TableState, kTables> tables;
    if (!store_.Read([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            if (!Exec(q, kHolderColumns)) return false;
            while (q.next()) {
                const int table = q.value(0).toInt();
                if (table >= 1 && table <= kTables) ReadHolder(q, tables[table - 1].holders);
            }
            QSqlQuery playing(db);
            if (!Exec(playing, "SELECT tbl FROM tables_in_play")) return false;
            while (playing.next()) {
                const int table = playing.value(0).toInt();
                if (table >= 1 && table <= kTables) tables[table - 1].inPlay = true;
            }
            return true;
        }))
        return std::nullopt;
    return tables;
}

// `answer` stays Refused when a rule stops the request, so a free seat below, a nick with no
// account and a nick already seated all return Refused, as a failed store does. Taken is kept for
// an occupied seat or a playing table.
SeatAnswer TourneyStore::Take(int table, int seat, const SeatHolder& holder, const std::string& fromAddress) {
    SeatAnswer answer = SeatAnswer::Refused;
    const std::string key = NickKey(holder.nick);
    const bool ok = store_.Write([&](QSqlDatabase& db) {
        if (!store_.LockTable(db, "seats")) return false;
        bool inPlay = false;
        if (!TableInPlay(db, table, inPlay)) return false;
        std::optional<std::string> own, below;
        if (!HolderAddress(db, table, seat, own)) return false;
        // A playing table answers Taken even for a free seat.
        if (own || inPlay) {
            answer = SeatAnswer::Taken;
            return true;
        }
        // Seat 1 needs no seat below it. For example, a request for seat 3 while seat 2 is free is
        // refused.
        if (seat > 1) {
            if (!HolderAddress(db, table, seat - 1, below)) return false;
            if (!below) return true;
        }
        QSqlQuery q(db);
        if (!Exec(q, "SELECT 1 FROM accounts WHERE nick_key = ?", {Text(key)})) return false;
        if (!q.next()) return true;
        QSqlQuery other(db);
        // A nick may hold one seat across all tables, not just this one.
        if (!Exec(other, "SELECT 1 FROM seats WHERE nick_key = ?", {Text(key)})) return false;
        if (other.next()) return true;
        QSqlQuery insert(db);
        // `holder_address` is what `Leave` and `Free` compare against the requester, and
        // `taken_at` is what `FreeStaleSeats` compares with its cutoff.
        if (!Exec(insert,
                  "INSERT INTO seats (tbl, seat, nick_key, nick, country, city, sex, ip, holder_address, "
                  "taken_at)"
                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {table, seat, Text(key), Text(holder.nick), Text(holder.country), Text(holder.city),
                   Text(holder.sex), Text(holder.ip), Text(fromAddress),
                   QVariant::fromValue<qlonglong>(NowSeconds())}))
            return false;
        answer = SeatAnswer::Done;
        return true;
    });
    return ok ? answer : SeatAnswer::Refused;
}

// Only the address that took the seat may leave, and not while the table is playing. An empty seat
// answers Refused. Leaving frees every seat above as well.
SeatAnswer TourneyStore::Leave(int table, int seat, const std::string& fromAddress) {
    SeatAnswer answer = SeatAnswer::Refused;
    const bool ok = store_.Write([&](QSqlDatabase& db) {
        if (!store_.LockTable(db, "seats")) return false;
        bool inPlay = false;
        std::optional<std::string> holder;
        if (!TableInPlay(db, table, inPlay) || !HolderAddress(db, table, seat, holder)) return false;
        if (inPlay || !holder || *holder != fromAddress) return true;
        if (!FreeFrom(db, table, seat)) return false;
        answer = SeatAnswer::Done;
        return true;
    });
    return ok ? answer : SeatAnswer::Refused;
}

SeatAnswer TourneyStore::Free(int table, int seat, const std::string& fromAddress) {
    SeatAnswer answer = SeatAnswer::Refused;
    const bool ok = store_.Write([&](QSqlDatabase& db) {
        if (!store_.LockTable(db, "seats")) return false;
        bool inPlay = false;
        std::optional<std::string> holder, below;
        if (!TableInPlay(db, table, inPlay) || !HolderAddress(db, table, seat, holder)) return false;
        // An empty seat counts as already free, so this answers Done even at a playing table,
        // because the check comes before the in-play test.
        if (!holder) {
            answer = SeatAnswer::Done;
            return true;
        }
        if (inPlay) return true;
        if (seat > 1 && !HolderAddress(db, table, seat - 1, below)) return false;
        // Another address may free the seat only when the seat below is empty. For example, if
        // seat 3 is held while seat 2 is free, anyone frees seats 3 and 4. Seat 1 is never broken
        // off, so only its holder can free it.
        const bool chainBroken = seat > 1 && !below;
        if (*holder != fromAddress && !chainBroken) return true;
        if (!FreeFrom(db, table, seat)) return false;
        answer = SeatAnswer::Done;
        return true;
    });
    return ok ? answer : SeatAnswer::Refused;
}

// Marking twice keeps the first `started_at`, because a conflict inserts nothing.
bool TourneyStore::MarkInPlay(int table) {
    return store_.Write([&](QSqlDatabase& db) {
        QSqlQuery q(db);
        return Exec(q,
                    "INSERT INTO tables_in_play (tbl, started_at) VALUES (?, ?) ON CONFLICT (tbl) DO NOTHING",
                    {table, QVariant::fromValue<qlonglong>(NowSeconds())});
    });
}

// `gains` is indexed by seat minus one. A seat whose gain has kon 0 is skipped, so a player who
// played no deal gets no `tourney_players` row.
bool TourneyStore::FinishMatch(int table, const std::array<TourneyNumbers, kSeats>& gains) {
    return store_.Write([&](QSqlDatabase& db) {
        if (!store_.LockTable(db, "seats")) return false;
        QSqlQuery q(db);
        if (!Exec(q, "SELECT seat, nick_key, nick, city, country, sex FROM seats WHERE tbl = ?", {table}))
            return false;
        while (q.next()) {
            const int seat = q.value(0).toInt();
            if (seat < 1 || seat > kSeats) continue;
            const TourneyNumbers& gain = gains[seat - 1];
            if (gain.kon == 0) continue;
            QSqlQuery up(db);
            // Rating after n games with total score S: S / n + n / 40.
            if (!Exec(up,
                      "INSERT INTO tourney_players (nick_key, nick, city, country, sex, score, kon, rating)"
                      " VALUES (?, ?, ?, ?, ?, ?, ?, 0) ON CONFLICT (nick_key) DO UPDATE SET"
                      " score = tourney_players.score + excluded.score, kon = tourney_players.kon + "
                      "excluded.kon,"
                      " nick = excluded.nick, city = excluded.city, country = excluded.country, sex = "
                      "excluded.sex",
                      {q.value(1), q.value(2), q.value(3), q.value(4), q.value(5),
                       QVariant::fromValue<qlonglong>(gain.score), QVariant::fromValue<qlonglong>(gain.kon)}))
                return false;
            // The `kon > 0` guard keeps the division defined. For example, score 120 over 8 deals
            // gives 120/8 + 8/40 = 15.2.
            QSqlQuery rating(db);
            if (!Exec(rating,
                      "UPDATE tourney_players SET rating = CAST(score AS DOUBLE PRECISION) / kon + kon / 40.0"
                      " WHERE nick_key = ? AND kon > 0",
                      {q.value(1)}))
                return false;
        }
        QSqlQuery done(db);
        // Freeing from seat 1 empties the table, and removing its `tables_in_play` row lets `Take`
        // seat players again.
        return FreeFrom(db, table, 1) && Exec(done, "DELETE FROM tables_in_play WHERE tbl = ?", {table});
    });
}

bool TourneyStore::FreeStaleSeats(int table, long long takenBefore,
                                  const std::array<bool, kSeats>& connected) {
    return store_.Write([&](QSqlDatabase& db) {
        bool inPlay = false;
        if (!TableInPlay(db, table, inPlay)) return false;
        if (inPlay) return true;
        QSqlQuery q(db);
        if (!Exec(q, "SELECT seat FROM seats WHERE tbl = ? AND taken_at < ? ORDER BY seat",
                  {table, QVariant::fromValue<qlonglong>(takenBefore)}))
            return false;
        while (q.next()) {
            const int seat = q.value(0).toInt();
            // Only the lowest stale seat whose holder is not connected is freed, together with
            // every seat above it. For example, if seats 1 to 3 are stale and only seat 1 is
            // connected, seats 2 and 3 go.
            if (seat >= 1 && seat <= kSeats && !connected[seat - 1]) return FreeFrom(db, table, seat);
        }
        return true;
    });
}

std::optional<TourneyNumbers> TourneyStore::Numbers(const std::string& nickKey) {
    std::optional<TourneyNumbers> numbers;
    if (!store_.Read([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            if (!Exec(q, "SELECT score, kon, rating FROM tourney_players WHERE nick_key = ?",
                      {Text(nickKey)}))
                return false;
            // A nick with no row gets zeroed numbers; nullopt is kept for a failed store.
            numbers = TourneyNumbers{};
            if (q.next())
                *numbers = {q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toDouble()};
            return true;
        }))
        return std::nullopt;
    return numbers;
}

std::optional<std::vector<std::vector<std::string>>> TourneyStore::Top(char list) {
    std::vector<std::vector<std::string>> rows;
    if (!store_.Read([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            const QString column = ListColumn(list);
            // Only players with at least one deal are listed, equal values are ordered by
            // `nick_key`, and at most ten rows come back.
            if (!q.exec(QString("SELECT nick, city, country, sex, %1 FROM tourney_players WHERE kon > 0"
                                " ORDER BY %1 DESC, nick_key LIMIT 10")
                            .arg(column)))
                return false;
            while (q.next()) {
                // Ratings are shown truncated to a whole number, so 15.2 is shown as "15".
                const std::string value = list == 'r'
                                              ? std::to_string(static_cast<long long>(q.value(4).toDouble()))
                                              : std::to_string(q.value(4).toLongLong());
                // The place is the row count before this push, so the rows are numbered 1 to 10.
                rows.push_back({std::to_string(rows.size() + 1), Word(q.value(0).toString().toStdString()),
                                Word(q.value(1).toString().toStdString()),
                                Word(q.value(2).toString().toStdString()),
                                Word(q.value(3).toString().toStdString()), value});
            }
            return true;
        }))
        return std::nullopt;
    return rows;
}

std::optional<long long> TourneyStore::Place(char list, double value) {
    long long better = 0;
    if (!store_.Read([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            if (!Exec(q,
                      QString("SELECT COUNT(*) FROM tourney_players WHERE kon > 0 AND %1 > ?")
                          .arg(ListColumn(list)),
                      {value}) ||
                !q.next())
                return false;
            better = q.value(0).toLongLong();
            return true;
        }))
        return std::nullopt;
    // Only strictly better players are counted, so ties share a place. For example, two players
    // above 15.2 put 15.2 third.
    return better + 1;
}

std::optional<int> TourneyStore::OpenTables() {
    int count = 0;
    if (!store_.Read([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            // Counts tables with any seat held, playing tables included, since their seats stay
            // until `FinishMatch`.
            if (!q.exec("SELECT COUNT(DISTINCT tbl) FROM seats") || !q.next()) return false;
            count = q.value(0).toInt();
            return true;
        }))
        return std::nullopt;
    return count;
}

} // namespace quor::service
