/*
 * Handles the game's account requests. HandleAccount picks a handler from the fields a form
 * carries, and each handler checks its fields. Each handler runs SQL inside a ctx.store.Read or
 * Write callback; a false return from that callback becomes StoreFailure. Results are worded with
 * Word and Words into "$"-opened records. Requests that change data or read the caller's own rows
 * first pass VerifiedAccount. Rows are found by NickKey, so nicks that differ only in ASCII case
 * share one account.
 */
#include "server/AccountService.h"

#include <functional>

#include <QSqlQuery>
#include <array>
#include <cmath>

#include "server/AnswerText.h"
#include "server/FieldRules.h"

namespace quor::service {
namespace {

// Builds a per-game field name: G("kon") gives "crdquorkon".
std::string G(const char* name) {
    return std::string(kGameKey) + name;
}

std::string S(const QSqlQuery& q, int column) {
    return q.value(column).toString().toStdString();
}

std::string I(const QSqlQuery& q, int column) {
    return std::to_string(q.value(column).toLongLong());
}

// The profile fields in the order the requests send and the answers carry them.
constexpr std::array<const char*, 14> kInfoFields = {
    "name1", "name2", "about",    "telephone", "emailo",  "website",    "skype",
    "ok",    "vk",    "telegram", "facebook",  "twitter", "instagramm", "youtube"};
// The most characters, counted in code points by IsShortText, for the kInfoFields entry at the
// same index: for example 50 for "about" and 60 for "facebook".
constexpr std::array<std::size_t, 14> kInfoLimits = {20, 20, 50, 20, 50, 50, 50, 50, 50, 50, 60, 50, 50, 50};
// Joins the profile fields in the stored info text. SaveInfo passes each value through TildeField,
// which drops characters below 0x20, so a value never holds this separator and ReadInfo can split
// on it.
constexpr char kInfoSeparator = '\x1f';

Answer Register(ServiceContext& ctx, const FormFields& f) {
    const std::string nick = f.Value("nick"), pw = f.Value("pw"), city = f.Value("city");
    const std::string sex = f.Value("sex");
    // An absent or empty date becomes "00.00.0000", which is 10 characters and so passes the
    // IsPlainWord(dater, 10) check below.
    const std::string dater = f.Value("dater").empty() ? "00.00.0000" : f.Value("dater");
    // Any failing field rejects the whole registration before the store is touched; sex must be
    // exactly "M", "W" or "#".
    if (!IsNick(nick) || !IsPassword(pw) || !IsCity(city) || !IsPlainWord(f.Value("country1"), 15) ||
        !IsPlainWord(f.Value("country2"), 5) || !(sex == "M" || sex == "W" || sex == "#") ||
        !IsPlainWord(f.Value("email"), 30) || !IsPlainWord(dater, 10) || !IsPlainWord(f.Value("R01"), 20) ||
        !IsPlainWord(f.Value("R02"), 20) || !IsPlainWord(f.Value("R03"), 20))
        return BadRequest();
    // The read first lets a taken nick be answered "is" without hashing a password. The insert's
    // ON CONFLICT still covers a nick taken between this read and the write.
    const std::string key = NickKey(nick);
    bool taken = false;
    if (!ctx.store.Read([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            if (!Exec(q, "SELECT 1 FROM accounts WHERE nick_key = ?", {Text(key)})) return false;
            taken = q.next();
            return true;
        }))
        return StoreFailure();
    if (taken) return Ok("is");
    const std::optional<std::string> hash = ctx.passwords.Hash(pw);
    // A failed hash is answered like a store failure, and nothing is inserted.
    if (!hash) return StoreFailure();
    bool inserted = false;
    if (!ctx.store.Write([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            if (!Exec(q,
                      "INSERT INTO accounts (nick_key, nick, pw_hash, city, country1, country2, sex, email, "
                      "dater,"
                      " r01, r02, r03, r05, r06, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                      "?, ?)"
                      " ON CONFLICT (nick_key) DO NOTHING",
                      {Text(key), Text(nick), Text(*hash), Text(city), Text(f.Value("country1")),
                       Text(f.Value("country2")), Text(sex), Text(f.Value("email")), Text(dater),
                       Text(f.Value("R01")), Text(f.Value("R02")), Text(f.Value("R03")),
                       QVariant::fromValue<qlonglong>(f.Integer("R05").value_or(0)),
                       QVariant::fromValue<qlonglong>(f.Integer("R06").value_or(0)),
                       QVariant::fromValue<qlonglong>(NowSeconds())}))
                return false;
            // One affected row means this insert created the account. Zero means the conflict
            // clause skipped it, and that is answered "is" as well.
            inserted = q.numRowsAffected() == 1;
            return true;
        }))
        return StoreFailure();
    return Ok(inserted ? "ok" : "is");
}

// The signed-in account's own row read by `select`, answered as `answerOf` words it.
Answer ReadOwnRow(ServiceContext& ctx, const FormFields& f, const char* select,
                  const std::function<std::string(const QSqlQuery&)>& answerOf) {
    // After verification, a row that cannot be read makes the callback return false, so the caller
    // gets StoreFailure rather than Refused.
    const auto key = VerifiedAccount(ctx, f.Value("nick"), f.Value("pw"));
    if (!key) return Refused();
    std::string answer;
    if (!ctx.store.Read([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            if (!Exec(q, select, {Text(*key)}) || !q.next()) return false;
            answer = answerOf(q);
            return true;
        }))
        return StoreFailure();
    return Ok(answer);
}

// Answers "$city country1 country2 sex email dater r01 r02 r03 balance r05 r06$". The first nine
// columns are text passed through Word, so empty ones read "#". The last three are printed as
// integers.
Answer ReadUser(ServiceContext& ctx, const FormFields& f) {
    return ReadOwnRow(ctx, f,
                      "SELECT city, country1, country2, sex, email, dater, r01, r02, r03, balance, r05, r06"
                      " FROM accounts WHERE nick_key = ?",
                      [](const QSqlQuery& q) {
                          std::vector<std::string> words;
                          for (int c = 0; c < 9; ++c) words.push_back(Word(S(q, c)));
                          for (int c = 9; c < 12; ++c) words.push_back(I(q, c));
                          return "$" + Words(words) + "$";
                      });
}

Answer ReadGame(ServiceContext& ctx, const FormFields& f) {
    return ReadOwnRow(ctx, f,
                      "SELECT kon, best, rating, sessions, konl, score, game_r1, game_r2 FROM accounts"
                      " WHERE nick_key = ?",
                      [](const QSqlQuery& q) {
                          // Eight words for the saved game record: rating goes through DecimalWord
                          // and game_r2 through Word, and the rest are integers.
                          return "$" +
                                 Words({I(q, 0), I(q, 1), DecimalWord(q.value(2).toDouble()), I(q, 3),
                                        I(q, 4), I(q, 5), I(q, 6), Word(S(q, 7))}) +
                                 "$";
                      });
}

// Stores the caller's game record. The record is refused unless every number is present and within
// limits.
Answer SaveGame(ServiceContext& ctx, const FormFields& f) {
    const auto key = VerifiedAccount(ctx, f.Value("nick"), f.Value("pw"));
    if (!key) return Refused();
    const auto kon = f.Integer(G("kon")), best = f.Integer(G("best")), ses = f.Integer(G("ses"));
    const auto konl = f.Integer(G("konl")), score = f.Integer(G("score"));
    const auto rating = f.Decimal(G("rating"));
    // An absent R1 counts as 0 and an absent R2 as "#". An R1 that is present but not an integer
    // stays empty and fails inRange.
    const auto r1 = f.Has(G("R1")) ? f.Integer(G("R1")) : std::optional<long long>(0);
    const std::string r2 = f.Has(G("R2")) ? f.Value(G("R2")) : "#";
    constexpr long long kLimit = 1'000'000'000LL;
    // The bounds are exclusive: 999999999 passes and 1000000000 is refused. An absent or
    // non-numeric field also fails.
    auto inRange = [&](const std::optional<long long>& v) { return v && *v > -kLimit && *v < kLimit; };
    // kon, konl and ses must also be zero or more, while best, score and R1 may be negative.
    // rating is bounded by its absolute value.
    if (!inRange(kon) || !inRange(best) || !inRange(ses) || !inRange(konl) || !inRange(score) ||
        !inRange(r1) || !rating || std::fabs(*rating) > 1e9 || *kon < 0 || *konl < 0 || *ses < 0 ||
        !IsPlainWord(r2, 20))
        return BadRequest();
    if (!ctx.store.Write([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            // The write counts only when exactly one row changed. An account removed after
            // verification therefore gives StoreFailure.
            return Exec(
                       q,
                       "UPDATE accounts SET kon = ?, best = ?, rating = ?, sessions = ?, konl = ?, score = ?,"
                       " game_r1 = ?, game_r2 = ? WHERE nick_key = ?",
                       {QVariant::fromValue<qlonglong>(*kon), QVariant::fromValue<qlonglong>(*best), *rating,
                        QVariant::fromValue<qlonglong>(*ses), QVariant::fromValue<qlonglong>(*konl),
                        QVariant::fromValue<qlonglong>(*score), QVariant::fromValue<qlonglong>(*r1), Text(r2),
                        Text(*key)}) &&
                   q.numRowsAffected() == 1;
        }))
        return StoreFailure();
    return Ok("ok");
}

// Lists the ten best accounts that have kon above zero, by rating and then by nick key. Each
// record reads "$place nick city country2 country1 sex rating*", with country2 before country1.
// With no such accounts the answer is empty.
Answer ReadRatingList(ServiceContext& ctx) {
    std::string answer;
    if (!ctx.store.Read([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            if (!Exec(q, "SELECT nick, city, country2, country1, sex, rating FROM accounts WHERE kon > 0"
                         " ORDER BY rating DESC, nick_key LIMIT 10"))
                return false;
            int place = 0;
            while (q.next())
                answer += "$" +
                          Words({std::to_string(++place), Word(S(q, 0)), Word(S(q, 1)), Word(S(q, 2)),
                                 Word(S(q, 3)), Word(S(q, 4)), DecimalWord(q.value(5).toDouble())}) +
                          "*";
            return true;
        }))
        return StoreFailure();
    return Ok(answer);
}

// The place is one more than the number of accounts with kon above zero and a strictly higher
// rating. Three better accounts give "$4", and equal ratings share a place.
Answer ReadRatingPlace(ServiceContext& ctx, const FormFields& f) {
    const auto rating = f.Decimal(G("rating"));
    if (!rating) return BadRequest();
    long long better = 0;
    if (!ctx.store.Read([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            if (!Exec(q, "SELECT COUNT(*) FROM accounts WHERE kon > 0 AND rating > ?", {*rating}))
                return false;
            if (q.next()) better = q.value(0).toLongLong();
            return true;
        }))
        return StoreFailure();
    return Ok("$" + std::to_string(better + 1));
}

// Counts every account, including those with kon zero that the rating list leaves out.
Answer ReadUserCount(ServiceContext& ctx) {
    long long count = 0;
    if (!ctx.store.Read([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            if (!q.exec("SELECT COUNT(*) FROM accounts")) return false;
            if (q.next()) count = q.value(0).toLongLong();
            return true;
        }))
        return StoreFailure();
    return Ok("$" + std::to_string(count));
}

// Needs only a nick, not a password. An unknown nick is answered "no", and a known one is answered
// "$<balance>$".
Answer ReadBalance(ServiceContext& ctx, const FormFields& f) {
    std::optional<long long> balance;
    if (!ctx.store.Read([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            if (!Exec(q, "SELECT balance FROM accounts WHERE nick_key = ?", {Text(NickKey(f.Value("nick")))}))
                return false;
            if (q.next()) balance = q.value(0).toLongLong();
            return true;
        }))
        return StoreFailure();
    if (!balance) return Ok("no");
    return Ok("$" + std::to_string(*balance) + "$");
}

// An award is booked once, and only the award of the newest world result of
// this account, for the place that result reached.
Answer AddBalance(ServiceContext& ctx, const FormFields& f) {
    const auto key = VerifiedAccount(ctx, f.Value("nick"), f.Value("pw"));
    if (!key) return Refused();
    const auto amount = f.Integer("R04");
    if (!amount) return BadRequest();
    bool booked = false;
    // The lookup, the marking and the balance change all run in one write callback.
    if (!ctx.store.Write([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            if (!Exec(q, "SELECT id, amount, booked FROM awards WHERE nick_key = ? ORDER BY id DESC LIMIT 1",
                      {Text(*key)}))
                return false;
            // Without any award the answer is "no" and nothing changes.
            if (!q.next()) return true;
            const qlonglong id = q.value(0).toLongLong();
            // Only the newest award counts. It is credited only if it is still unbooked, its
            // amount equals R04 and that amount is positive; otherwise the answer is "no".
            if (q.value(2).toInt() != 0 || q.value(1).toLongLong() != *amount || *amount <= 0) return true;
            QSqlQuery mark(db);
            // The "booked = 0" condition lets only the request that flips the flag go on to credit
            // the balance. A request that finds it already flipped gets one affected row fewer and
            // answers "no".
            if (!Exec(mark, "UPDATE awards SET booked = 1 WHERE id = ? AND booked = 0", {id})) return false;
            if (mark.numRowsAffected() != 1) return true;
            QSqlQuery add(db);
            if (!Exec(add, "UPDATE accounts SET balance = balance + ? WHERE nick_key = ?",
                      {QVariant::fromValue<qlonglong>(*amount), Text(*key)}))
                return false;
            booked = true;
            return true;
        }))
        return StoreFailure();
    return Ok(booked ? "ok" : "no");
}

// Reads the info of any nick without a password and splits it into the 14 profile fields. For
// example, "Ann" + separator + "Bo" answers "$~Ann~Bo~" followed by twelve "~" for the empty
// fields.
Answer ReadInfo(ServiceContext& ctx, const FormFields& f) {
    std::optional<std::string> info;
    if (!ctx.store.Read([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            if (!Exec(q, "SELECT info FROM accounts WHERE nick_key = ?", {Text(NickKey(f.Value("nick")))}))
                return false;
            if (q.next()) info = S(q, 0);
            return true;
        }))
        return StoreFailure();
    if (!info) return Ok("no");
    std::vector<std::string> fields(kInfoFields.size());
    std::size_t at = 0;
    // Fields missing from the stored text stay empty, and text past the fourteenth field is
    // ignored. The condition "at <= size" keeps an empty field after a trailing separator. When no
    // separator is found, at moves past size and the loop ends.
    for (std::size_t i = 0; i < fields.size() && at <= info->size(); ++i) {
        std::size_t end = info->find(kInfoSeparator, at);
        if (end == std::string::npos) end = info->size();
        fields[i] = info->substr(at, end - at);
        at = end + 1;
    }
    std::string answer = "$~";
    for (const std::string& field : fields) answer += TildeField(field) + "~";
    return Ok(answer);
}

Answer SaveInfo(ServiceContext& ctx, const FormFields& f) {
    const auto key = VerifiedAccount(ctx, f.Value("nick"), f.Value("pw"));
    if (!key) return Refused();
    std::string info;
    for (std::size_t i = 0; i < kInfoFields.size(); ++i) {
        // The first field is named "namei" by the game.
        std::string value = i == 0 && f.Has("namei") ? f.Value("namei") : f.Value(kInfoFields[i]);
        // One value over its limit or holding a control character rejects the whole profile, and
        // nothing is written.
        if (!IsShortText(value, kInfoLimits[i])) return BadRequest();
        if (i > 0) info += kInfoSeparator;
        info += TildeField(value);
    }
    if (!ctx.store.Write([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            // The affected row count is not checked, so this answers "ok" whenever the statement
            // runs.
            return Exec(q, "UPDATE accounts SET info = ? WHERE nick_key = ?", {Text(info), Text(*key)});
        }))
        return StoreFailure();
    return Ok("ok");
}

} // namespace

// A malformed nick, or a password that is empty or over 64 bytes, is refused without reading the
// store. A failed read, an unknown account and a wrong password all give nullopt alike. The key,
// not the typed nick, is passed to Verify.
std::optional<std::string> VerifiedAccount(ServiceContext& ctx, const std::string& nick,
                                           const std::string& password) {
    if (!IsNick(nick) || password.empty() || password.size() > 64) return std::nullopt;
    const std::string key = NickKey(nick);
    std::optional<std::string> hash;
    if (!ctx.store.Read([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            if (!Exec(q, "SELECT pw_hash FROM accounts WHERE nick_key = ?", {Text(key)})) return false;
            if (q.next()) hash = S(q, 0);
            return true;
        }))
        return std::nullopt;
    if (!hash || !ctx.passwords.Verify(key, password, *hash)) return std::nullopt;
    return key;
}

// The order of the tests decides which request a form is. A form with "crdquorkon" and "nick"
// saves a game, while "crdquorkon" alone lists ratings, so the save test must come first. A form
// that carries several labels is handled by the first test it matches.
Answer HandleAccount(ServiceContext& ctx, const FormFields& f) {
    // Requests are told apart by their fields.
    if (f.Has("labeljexsave")) return AddBalance(ctx, f);
    if (f.Has("labeljexread")) return ReadBalance(ctx, f);
    if (f.Has("labelinfosave")) return SaveInfo(ctx, f);
    if (f.Has("labelinforead")) return ReadInfo(ctx, f);
    if (f.Has("label1")) return ReadUserCount(ctx);
    if (f.Has("label0")) return ReadUser(ctx, f);
    if (f.Has(G("kon")) && f.Has("nick")) return SaveGame(ctx, f);
    if (f.Has(G("kon"))) return ReadRatingList(ctx);
    if (f.Has(G("best")) && f.Has("nick")) return ReadGame(ctx, f);
    if (f.Has(G("rating"))) return ReadRatingPlace(ctx, f);
    if (f.Has("nick") && f.Has("pw") && f.Has("city")) return Register(ctx, f);
    return BadRequest();
}

} // namespace quor::service
