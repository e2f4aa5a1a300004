#include "server/StoreUrl.h"

#include <charconv>

#include "server/FormFields.h"

namespace quor::service {
namespace {

// Undoes %XX in the parts of a PostgreSQL address (a password may hold "@" or ":").
std::string Unescape(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            int v = 0;
            const auto r = std::from_chars(s.data() + i + 1, s.data() + i + 3, v, 16);
            if (r.ec == std::errc{} && r.ptr == s.data() + i + 3) {
                out += static_cast<char>(v);
                i += 2;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

} // namespace

std::optional<StoreUrl> ParseStoreUrl(std::string_view text, std::string& error) {
    StoreUrl url;
    if (text.starts_with("sqlite:")) {
        url.kind = StoreUrl::Kind::Sqlite;
        url.path = std::string(text.substr(7));
        if (url.path.empty()) {
            error = "the SQLite store needs a path: sqlite:PATH";
            return std::nullopt;
        }
        return url;
    }
    std::string_view rest;
    if (text.starts_with("postgresql://"))
        rest = text.substr(13);
    else if (text.starts_with("postgres://"))
        rest = text.substr(11);
    else {
        error = "unknown store address (sqlite:PATH or postgresql://user:password@host:port/dbname)";
        return std::nullopt;
    }
    url.kind = StoreUrl::Kind::Postgres;
    const std::size_t at = rest.rfind('@');
    if (at != std::string_view::npos) {
        const std::string_view credentials = rest.substr(0, at);
        const std::size_t colon = credentials.find(':');
        url.user = Unescape(credentials.substr(0, colon));
        if (colon != std::string_view::npos) url.password = Unescape(credentials.substr(colon + 1));
        rest = rest.substr(at + 1);
    }
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos || slash + 1 >= rest.size()) {
        error = "the PostgreSQL address needs a database name";
        return std::nullopt;
    }
    url.database = Unescape(rest.substr(slash + 1));
    if (const std::size_t q = url.database.find('?'); q != std::string::npos) url.database.resize(q);
    const std::string_view hostPort = rest.substr(0, slash);
    const std::size_t colon = hostPort.rfind(':');
    if (colon != std::string_view::npos) {
        const auto port = ParseInteger(hostPort.substr(colon + 1));
        if (!port || *port <= 0 || *port > 65535) {
            error = "bad port in the PostgreSQL address";
            return std::nullopt;
        }
        url.port = static_cast<int>(*port);
        url.host = std::string(hostPort.substr(0, colon));
    } else if (!hostPort.empty()) {
        url.host = std::string(hostPort);
    }
    if (url.host.empty()) url.host = "127.0.0.1";
    return url;
}

} // namespace quor::service
