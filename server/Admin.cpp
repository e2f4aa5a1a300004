/*
 * Carries out one operator command, given already split into words. Settings change through
 * WriteSetting, and a user is deleted directly in the store. Done reports the outcome: exit 0 with
 * a line on out, or 1 with a line on err when the store refused. Exit 1 also covers a missing user
 * or an unreadable store, and 2 covers an unknown command or a bad value.
 */
#include "server/Admin.h"

#include <QFile>
#include <QSqlQuery>

#include "server/FieldRules.h"
#include "server/FormFields.h"
#include "server/ServiceSettings.h"
#include "server/TourneyStore.h"

namespace quor::service {
namespace {

int Done(bool ok, std::ostream& out, std::ostream& err, const std::string& what) {
    if (!ok) {
        err << "quor-service admin: the store refused the change\n";
        return 1;
    }
    out << what << "\n";
    return 0;
}

// Gives -1 when the query fails, so stats can tell a failed count from an empty table.
long long Count(QSqlDatabase& db, const char* sql) {
    QSqlQuery q(db);
    return q.exec(sql) && q.next() ? q.value(0).toLongLong() : -1;
}

} // namespace

int RunAdmin(Store& store, const std::string& dataDir, const std::vector<std::string>& w, std::ostream& out,
             std::ostream& err) {
    const std::string cmd = w.empty() ? "" : w[0];
    // Returns 1 for "on", 0 for "off", and -1 for any other word or a missing one.
    auto onOff = [&](std::size_t i) -> int {
        if (w.size() <= i) return -1;
        return w[i] == "on" ? 1 : w[i] == "off" ? 0 : -1;
    };
    // "pause chat on" stores "1" under kChatPaused, and "off" stores "0". "lists" sets
    // kListsPaused the same way.
    if (cmd == "pause" && w.size() == 3 && (w[1] == "chat" || w[1] == "lists") && onOff(2) >= 0) {
        const bool on = onOff(2) == 1;
        return Done(WriteSetting(store, w[1] == "chat" ? kChatPaused : kListsPaused, on ? "1" : "0"), out,
                    err, w[1] + (on ? " paused" : " running"));
    }
    if (cmd == "welcome" && w.size() >= 2) {
        std::string text;
        // Rejoins the words after "welcome" with single spaces: {"welcome","Hi","all"} gives "Hi
        // all".
        for (std::size_t i = 1; i < w.size(); ++i) text += (i > 1 ? " " : "") + w[i];
        if (!IsShortText(text, 120)) {
            err << "quor-service admin: the welcome text holds at most 120 characters on one line\n";
            return 2;
        }
        return Done(WriteSetting(store, kWelcomeText, text), out, err, "welcome text set");
    }
    if (cmd == "server" && w.size() == 2 && onOff(1) >= 0) {
        const bool on = onOff(1) == 1;
        // The tournament server switch is stored as "Y" or "N".
        return Done(WriteSetting(store, kServerStatus, on ? "Y" : "N"), out, err,
                    std::string("tournament server ") + (on ? "on" : "off"));
    }
    if (cmd == "news" && w.size() == 2) {
        const auto n = ParseInteger(w[1]);
        if (!n || *n < 0 || *n > 99999) {
            err << "quor-service admin: the news number is 0..99999\n";
            return 2;
        }
        // The number is stored in plain decimal; NewsDocument pads it to five digits.
        return Done(WriteSetting(store, kNewsNumber, std::to_string(*n)), out, err, "news number " + w[1]);
    }
    if (cmd == "user" && w.size() == 3 && w[2] == "delete") {
        const std::string key = NickKey(w[1]);
        bool found = false;
        // Removes the account together with its seats, tourney players and awards in one write.
        // Those three deletes run even when no account row matched.
        const bool ok = store.Write([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            if (!Exec(q, "DELETE FROM accounts WHERE nick_key = ?", {Text(key)})) return false;
            found = q.numRowsAffected() > 0;
            QSqlQuery seats(db), players(db), awards(db);
            return Exec(seats, "DELETE FROM seats WHERE nick_key = ?", {Text(key)}) &&
                   Exec(players, "DELETE FROM tourney_players WHERE nick_key = ?", {Text(key)}) &&
                   Exec(awards, "DELETE FROM awards WHERE nick_key = ?", {Text(key)});
        });
        // The picture file, named by nick key, is removed only after a successful write that found
        // the account.
        if (ok && found) QFile::remove(QString::fromStdString(dataDir + "/pictures/" + key + ".jpg"));
        if (ok && !found) {
            err << "quor-service admin: no user " << w[1] << "\n";
            return 1;
        }
        return Done(ok, out, err, "user " + w[1] + " deleted");
    }
    if (cmd == "stats" && w.size() == 1) {
        long long users = -1, records = -1, messages = -1;
        const bool ok = store.Read([&](QSqlDatabase& db) {
            users = Count(db, "SELECT COUNT(*) FROM accounts");
            // Results with gid 100 are counted as messages and all others as records.
            records = Count(db, "SELECT COUNT(*) FROM results WHERE gid <> 100");
            messages = Count(db, "SELECT COUNT(*) FROM results WHERE gid = 100");
            return users >= 0 && records >= 0 && messages >= 0;
        });
        // Open tables are read through TourneyStore outside this Read. Either failure gives exit
        // 1.
        const auto open = TourneyStore(store).OpenTables();
        if (!ok || !open) {
            err << "quor-service admin: the store cannot be read\n";
            return 1;
        }
        out << "users " << users << "\nrecords " << records << "\nmessages " << messages << "\nopen tables "
            << *open << "\n";
        return 0;
    }
    err << "quor-service admin: unknown command\n";
    return 2;
}

} // namespace quor::service
