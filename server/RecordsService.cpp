/*
 * Answers the records requests. HandleRecords checks that the gid is a known list, then picks by
 * form fields among the list length, storing a result, a player's own entries and the top ten.
 * Reads run inside the store's Read callback and writes inside Write; a failed query makes the
 * callback return false, which becomes a 503. Entries go out as "$…*" groups. The chat list is
 * ordered newest first, and its score column holds a line number that the service assigns. The
 * account list needs a verified password and books an award with each result.
 */
#include "server/RecordsService.h"

#include <QSqlQuery>

#include "server/AccountService.h"
#include "server/AnswerText.h"
#include "server/FieldRules.h"
#include "server/ServiceSettings.h"

namespace quor::service {
namespace {

// Scores beyond plus or minus one hundred million are refused as bad requests.
constexpr long long kScoreLimit = 100'000'000;

std::string S(const QSqlQuery& q, int column) {
    return q.value(column).toString().toStdString();
}

// One list entry: place, id, score, nick, country, city, R07..R10.
std::string EntryRecord(long long place, const QSqlQuery& q) {
    // Columns follow kEntryColumns: id is column 0 and score column 1, so those two go out as
    // numbers and the rest pass through Word.
    return "$" +
           Words({std::to_string(place), std::to_string(q.value(0).toLongLong()),
                  std::to_string(q.value(1).toLongLong()), Word(S(q, 2)), Word(S(q, 3)), Word(S(q, 4)),
                  Word(S(q, 5)), Word(S(q, 6)), Word(S(q, 7)), Word(S(q, 8))}) +
           "*";
}

const char* kEntryColumns = "id, score, nick, country, city, r07, r08, r09, r10";

// The chat lists newest first; a result list by score, the earlier entry first on a tie.
QString ListOrder(long long gid) {
    return gid == kChatList ? "score DESC, id DESC" : "score DESC, id ASC";
}

Answer ReadTopList(ServiceContext& ctx, long long gid) {
    std::string answer;
    if (!ctx.store.Read([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            if (!Exec(q,
                      QString("SELECT %1 FROM results WHERE gid = ? ORDER BY %2 LIMIT 10")
                          .arg(kEntryColumns, ListOrder(gid)),
                      {gid}))
                return false;
            // In the top list, a place is simply the position in the query order, 1 to 10.
            long long place = 0;
            while (q.next()) answer += EntryRecord(++place, q);
            return true;
        }))
        return StoreFailure();
    return Ok(answer);
}

// The place of a stored entry in its list.
bool PlaceOf(QSqlDatabase& db, long long gid, long long id, long long score, long long& place) {
    QSqlQuery q(db);
    const bool chat = gid == kChatList;
    const QString sql =
        chat ? "SELECT COUNT(*) FROM results WHERE gid = ? AND (score > ? OR (score = ? AND id > ?))"
             : "SELECT COUNT(*) FROM results WHERE gid = ? AND (score > ? OR (score = ? AND id < ?))";
    // Counts the entries ahead in the same order ListOrder uses. In a world list, an equal score
    // with a smaller id is ahead; in the chat, a larger id is. With scores 90, 80 (id 5) and 80
    // (id 9), id 9 has two ahead and gets place 3.
    if (!Exec(q, sql, {gid, score, score, id}) || !q.next()) return false;
    place = q.value(0).toLongLong() + 1;
    return true;
}

Answer ReadOwnList(ServiceContext& ctx, long long gid, const FormFields& f) {
    std::string answer;
    if (!ctx.store.Read([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            if (!Exec(
                    q,
                    QString(
                        "SELECT %1 FROM results WHERE gid = ? AND nick = ? AND city = ? ORDER BY %2 LIMIT 10")
                        .arg(kEntryColumns, ListOrder(gid)),
                    {gid, Text(f.Value("nick")), Text(f.Value("city"))}))
                return false;
            // Each own entry's place is counted over the whole list, so there is one extra query
            // per row, at most ten.
            while (q.next()) {
                long long place = 0;
                if (!PlaceOf(db, gid, q.value(0).toLongLong(), q.value(1).toLongLong(), place)) return false;
                answer += EntryRecord(place, q);
            }
            return true;
        }))
        return StoreFailure();
    return Ok(answer);
}

Answer ReadListLength(ServiceContext& ctx, long long gid) {
    long long count = 0;
    if (!ctx.store.Read([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            if (!Exec(q, "SELECT COUNT(*) FROM results WHERE gid = ?", {gid}) || !q.next()) return false;
            count = q.value(0).toLongLong();
            return true;
        }))
        return StoreFailure();
    // The length is wrapped on both sides, e.g. 42 entries answer "$42$".
    return Ok("$" + std::to_string(count) + "$");
}

Answer WriteResult(ServiceContext& ctx, long long gid, const FormFields& f) {
    const std::string nick = f.Value("nick"), city = f.Value("city");
    std::string r10 = f.Value("R10");
    // The last value carries the list terminator.
    if (!r10.empty() && r10.back() == '*') r10.pop_back();
    const auto score = f.Integer("score");
    const bool chat = gid == kChatList;
    // The nick passes if it fits either the nick rule or the city rule.
    if (!IsNick(nick) && !IsCity(nick)) return BadRequest();
    if (!score || *score < -kScoreLimit || *score > kScoreLimit || !IsShortText(city, 15) ||
        !IsPlainWord(f.Value("country"), 15) || !IsPlainWord(f.Value("R7"), 1) ||
        !IsPlainWord(f.Value("R8"), 10) || !IsPlainWord(f.Value("R9"), 60) ||
        !IsPlainWord(r10, chat ? 200 : 20))
        return BadRequest();
    std::optional<std::string> account;
    if (gid == kAccountList) {
        // Only the account list checks the password; a wrong or missing one is answered 403 before
        // anything is read or written.
        account = VerifiedAccount(ctx, nick, f.Value("pw"));
        if (!account) return Refused();
    }
    const auto paused = ReadSetting(ctx.store, chat ? kChatPaused : kListsPaused, "0");
    if (!paused) return StoreFailure();
    // While the lists are paused, the request still succeeds, with the text "no", and stores
    // nothing.
    if (*paused == "1") return Ok("no");
    long long place = -1;
    // A world result's place is counted over what is committed before it is
    // stored: a new entry comes after every stored one of the same score. The
    // count reads beside other readers, outside the one writer's batch, which
    // every waiting write shares. Two results sent in the same moment may
    // both miss the other.
    if (!chat && !ctx.store.Read([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            if (!Exec(q, "SELECT COUNT(*) FROM results WHERE gid = ? AND score >= ?", {gid, *score}) ||
                !q.next())
                return false;
            // Counting score >= puts the new entry after every equal score: with stored 90, 80,
            // 80, a new 80 gets place 4.
            place = q.value(0).toLongLong() + 1;
            return true;
        }))
        return StoreFailure();
    if (!ctx.store.Write([&](QSqlDatabase& db) {
            // The service numbers the chat lines, so two senders never share a
            // number.
            long long value = *score;
            if (chat) {
                QSqlQuery next(db);
                // On Postgres a sequence gives the number; otherwise it is one more than the
                // chat's highest score (gid 100 written out), read in the same Write callback as
                // the insert.
                const QString sql = ctx.store.IsPostgres()
                                        ? "SELECT nextval('chat_numbers')"
                                        : "SELECT COALESCE(MAX(score), 0) + 1 FROM results "
                                          "WHERE gid = 100";
                if (!Exec(next, sql) || !next.next()) return false;
                value = next.value(0).toLongLong();
            }
            QSqlQuery q(db);
            if (!Exec(q,
                      "INSERT INTO results (gid, nick, city, country, score, r07, r08, r09, r10, created_at)"
                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      {gid, Text(nick), Text(city), Text(f.Value("country")), value, Text(f.Value("R7")),
                       Text(f.Value("R8")), Text(f.Value("R9")), Text(r10),
                       QVariant::fromValue<qlonglong>(NowSeconds())}))
                return false;
            if (chat) {
                // A chat line answers its own number instead of a place.
                place = value;
                return true;
            }
            // The award uses the place counted before the insert. Because it is written after the
            // insert in the same callback, a failed insert books no award.
            if (account) {
                // The newest result decides the award that AddBalance may book.
                QSqlQuery award(db);
                if (!Exec(award,
                          "INSERT INTO awards (nick_key, place, amount, created_at) VALUES (?, ?, ?, ?)",
                          {Text(*account), place, AwardOfPlace(place),
                           QVariant::fromValue<qlonglong>(NowSeconds())}))
                    return false;
            }
            return true;
        }))
        return StoreFailure();
    // A world result at place 4 answers "$4"; a chat line numbered 57 answers "$57".
    return Ok("$" + std::to_string(place));
}

} // namespace

bool IsKnownList(long long gid) {
    // Any gid other than these four is a bad request, for reading and writing alike.
    return gid == 58 || gid == 158 || gid == kAccountList || gid == kChatList;
}

Answer HandleRecords(ServiceContext& ctx, const FormFields& f) {
    // rgid takes precedence: with it, only the length is answered, whatever other fields are
    // present.
    if (f.Has("rgid")) {
        const auto gid = f.Integer("rgid");
        if (!gid || !IsKnownList(*gid)) return BadRequest();
        return ReadListLength(ctx, *gid);
    }
    const auto gid = f.Integer("gid");
    if (!gid || !IsKnownList(*gid)) return BadRequest();
    // Order matters: a score means a write even when nick and city are also sent; the own list
    // needs both nick and city; anything else gets the top ten.
    if (f.Has("score")) return WriteResult(ctx, *gid, f);
    if (f.Has("nick") && f.Has("city")) return ReadOwnList(ctx, *gid, f);
    return ReadTopList(ctx, *gid);
}

} // namespace quor::service
