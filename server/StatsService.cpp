#include "server/StatsService.h"

#include <QSqlQuery>
#include <map>

#include "server/AnswerText.h"
#include "server/FieldRules.h"
#include "server/ServiceSettings.h"

namespace quor::service {
namespace {

// What one report may add to a counter: a single program's share.
constexpr long long kCounterStep = 1'000'000;

bool AddCounters(Store& store, long long gid, const std::vector<std::pair<std::string, long long>>& adds) {
    return store.Write([&](QSqlDatabase& db) {
        for (const auto& [name, value] : adds) {
            if (value == 0) continue;
            QSqlQuery q(db);
            if (!Exec(q,
                      "INSERT INTO counters (gid, name, value) VALUES (?, ?, ?)"
                      " ON CONFLICT (gid, name) DO UPDATE SET value = counters.value + excluded.value",
                      {gid, Text(name), value}))
                return false;
        }
        return true;
    });
}

std::optional<std::map<std::string, long long>> ReadCounters(Store& store, long long gid) {
    std::map<std::string, long long> values;
    if (!store.Read([&](QSqlDatabase& db) {
            QSqlQuery q(db);
            if (!Exec(q, "SELECT name, value FROM counters WHERE gid = ?", {gid})) return false;
            while (q.next()) values[q.value(0).toString().toStdString()] = q.value(1).toLongLong();
            return true;
        }))
        return std::nullopt;
    return values;
}

// Fields name1..nameN as bounded integers; nullopt when one is missing or out of bounds.
std::optional<std::vector<std::pair<std::string, long long>>>
NumberedFields(const FormFields& f, const char* prefix, int count, const char* counterPrefix) {
    std::vector<std::pair<std::string, long long>> out;
    for (int i = 1; i <= count; ++i) {
        const auto v = f.Integer(std::string(prefix) + std::to_string(i));
        if (!v || *v < -kCounterStep || *v > kCounterStep) return std::nullopt;
        out.emplace_back(std::string(counterPrefix) + std::to_string(i), *v);
    }
    return out;
}

Answer Stored(bool ok) {
    return ok ? Ok("ok$stored#") : StoreFailure();
}

Answer ReadServiceStats(ServiceContext& ctx, long long gid) {
    const auto c = ReadCounters(ctx.store, gid);
    const auto liker = ReadSetting(ctx.store, "liker" + std::to_string(gid), "#");
    long long accounts = 0;
    const bool counted = ctx.store.Read([&](QSqlDatabase& db) {
        QSqlQuery q(db);
        if (!q.exec("SELECT COUNT(*) FROM accounts") || !q.next()) return false;
        accounts = q.value(0).toLongLong();
        return true;
    });
    if (!c || !liker || !counted) return StoreFailure();
    auto at = [&](const std::string& name) {
        const auto it = c->find(name);
        return std::to_string(it == c->end() ? 0 : it->second);
    };
    std::vector<std::string> words = {at("starts"), at("installs"), at("likes"), Word(*liker)};
    for (int i = 1; i <= 12; ++i) words.push_back(at("series" + std::to_string(i)));
    words.push_back(std::to_string(accounts));
    words.push_back("#");
    return Ok("$" + Words(words) + "$");
}

} // namespace

Answer HandleStats(ServiceContext& ctx, const FormFields& f) {
    const auto gid = f.Integer("gid");
    if (!gid || *gid < 0 || *gid > 9999) return BadRequest();
    if (f.Has("stat1")) {
        const auto s1 = f.Integer("stat1"), s2 = f.Integer("stat2");
        if (!s1 || !s2 || *s1 < 0 || *s1 > 1 || *s2 < 0 || *s2 > 1) return BadRequest();
        return Stored(AddCounters(ctx.store, *gid, {{"starts", *s1}, {"installs", *s2}}));
    }
    if (f.Has("stat3")) {
        const auto s3 = f.Integer("stat3");
        const std::string nick = f.Value("stat4");
        if (!s3 || *s3 < 0 || *s3 > 1 || !IsPlainWord(nick, 12)) return BadRequest();
        if (!AddCounters(ctx.store, *gid, {{"likes", *s3}})) return StoreFailure();
        return Stored(WriteSetting(ctx.store, "liker" + std::to_string(*gid), nick));
    }
    if (f.Has("R1")) {
        const auto values = NumberedFields(f, "R", 12, "series");
        if (!values) return BadRequest();
        return Stored(AddCounters(ctx.store, *gid, *values));
    }
    return ReadServiceStats(ctx, *gid);
}

Answer HandleDealStats(ServiceContext& ctx, const FormFields& f) {
    const auto gid = f.Integer("gid");
    if (!gid || *gid < 0 || *gid > 9999) return BadRequest();
    if (f.Has("R1")) {
        const auto values = NumberedFields(f, "R", 40, "deal");
        if (!values) return BadRequest();
        return Stored(AddCounters(ctx.store, *gid, *values));
    }
    const auto c = ReadCounters(ctx.store, *gid);
    if (!c) return StoreFailure();
    std::vector<std::string> words;
    for (int i = 1; i <= 40; ++i) {
        const auto it = c->find("deal" + std::to_string(i));
        words.push_back(std::to_string(it == c->end() ? 0 : it->second));
    }
    return Ok("$" + Words(words) + "*");
}

} // namespace quor::service
