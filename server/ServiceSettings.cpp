/*
 * Reads and writes named string settings in the settings table, each inside one store Read or
 * Write.
 */
#include "server/ServiceSettings.h"

#include <QSqlQuery>

namespace quor::service {

std::string SettingIn(QSqlDatabase& db, const std::string& name, const std::string& fallback) {
    QSqlQuery q(db);
    // A missing row and a failed query both give the fallback, so SettingIn alone cannot tell them
    // apart.
    if (Exec(q, "SELECT value FROM settings WHERE name = ?", {Text(name)}) && q.next())
        return q.value(0).toString().toStdString();
    return fallback;
}

std::optional<std::string> ReadSetting(Store& store, const std::string& name, const std::string& fallback) {
    std::string value;
    // nullopt comes only when the store's Read reports failure, since the callback itself always
    // returns true.
    if (!store.Read([&](QSqlDatabase& db) {
            value = SettingIn(db, name, fallback);
            return true;
        }))
        return std::nullopt;
    return value;
}

bool WriteSetting(Store& store, const std::string& name, const std::string& value) {
    return store.Write([&](QSqlDatabase& db) {
        QSqlQuery q(db);
        // The upsert replaces an existing value by name, which needs name to be unique in the
        // settings table.
        return Exec(q,
                    "INSERT INTO settings (name, value) VALUES (?, ?)"
                    " ON CONFLICT (name) DO UPDATE SET value = excluded.value",
                    {Text(name), Text(value)});
    });
}

} // namespace quor::service
