/*
 * Turns command-line words into ServiceOptions, fills in the data directory and store URL when
 * they are not given, and derives the host that game-server records carry. The parse walks the
 * words once. Each option that takes a value consumes the next word, and the first bad word stops
 * the parse with a message in error. A leading "admin" switches to admin mode, where the
 * non-option words become the command.
 */
#include "server/ServiceOptions.h"

#include <cstdlib>

#include "server/FormFields.h"

namespace quor::service {

std::string DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty XDG_DATA_HOME counts as unset. With HOME also unset, the path falls back under the
    // current directory, as ./.local/share/quor/service.
    if (xdg != nullptr && *xdg != '\0') return std::string(xdg) + "/quor/service";
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/.local/share/quor/service";
}

std::string UsageText() {
    return "usage: quor-service [--listen ADDR] [--port P] [--game-port-base B] [--data DIR] [--db URL]\n"
           "                    [--public-url URL] [--rate-limit N] [--move-seconds S] [--quiet]\n"
           "       quor-service admin [--data DIR] [--db URL] COMMAND\n"
           "  commands: pause chat|lists on|off; welcome TEXT; server on|off; news N; user NICK delete; "
           "stats\n";
}

std::optional<ServiceOptions> ParseServiceOptions(const std::vector<std::string>& args, std::string& error) {
    ServiceOptions o;
    std::size_t i = 0;
    // Only as the first word does "admin" switch modes; later, outside admin mode, it is an
    // unknown option.
    if (!args.empty() && args[0] == "admin") {
        o.admin = true;
        i = 1;
    }
    // value moves i onto the option's argument, so the loop's ++i then steps to the word after it.
    // When the argument is missing, value sets error and the caller returns nullopt.
    auto value = [&](const std::string& name) -> std::optional<std::string> {
        if (i + 1 >= args.size()) {
            error = name + " needs a value";
            return std::nullopt;
        }
        return args[++i];
    };
    // Accepts low through 65535; both callers pass 0 as low, so port 0 is accepted.
    auto port = [&](const std::string& name, int low) -> std::optional<int> {
        const auto v = value(name);
        if (!v) return std::nullopt;
        const auto n = ParseInteger(*v);
        if (!n || *n < low || *n > 65535) {
            error = name + " needs a port number";
            return std::nullopt;
        }
        return static_cast<int>(*n);
    };
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--listen") {
            const auto v = value(a);
            if (!v) return std::nullopt;
            o.listen = *v;
        } else if (a == "--port") {
            const auto v = port(a, 0);
            if (!v) return std::nullopt;
            o.port = *v;
        } else if (a == "--game-port-base") {
            const auto v = port(a, 0);
            if (!v) return std::nullopt;
            // The base may be at most 65525, so the ten ports from base to base+9 all stay within
            // 65535.
            if (*v > 65535 - 10) {
                error = "--game-port-base leaves no room for ten tables";
                return std::nullopt;
            }
            o.gamePortBase = *v;
        } else if (a == "--data") {
            const auto v = value(a);
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (a == "--db") {
            const auto v = value(a);
            if (!v) return std::nullopt;
            o.db = *v;
        } else if (a == "--public-url") {
            const auto v = value(a);
            if (!v) return std::nullopt;
            o.publicUrl = *v;
        } else if (a == "--rate-limit") {
            const auto v = value(a);
            if (!v) return std::nullopt;
            const auto n = ParseDecimal(*v);
            // Zero is accepted and turns the limit off; negatives are refused.
            if (!n || *n < 0) {
                error = "--rate-limit needs a number of requests per second (0: off)";
                return std::nullopt;
            }
            o.rateLimit = *n;
        } else if (a == "--move-seconds") {
            const auto v = value(a);
            if (!v) return std::nullopt;
            const auto n = ParseInteger(*v);
            if (!n || *n < 1 || *n > 3600) {
                error = "--move-seconds needs a number of seconds from 1 to 3600";
                return std::nullopt;
            }
            o.moveSeconds = static_cast<int>(*n);
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (o.admin && (o.adminWords.size() > 0 || !a.starts_with("--"))) {
            o.adminWords.push_back(a);
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    if (o.admin && o.adminWords.empty()) {
        error = "admin needs a command";
        return std::nullopt;
    }
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    // The default store is SQLite inside the data directory. It is set after dataDir is settled,
    // so a --data given without --db moves the store too.
    if (o.db.empty()) o.db = "sqlite:" + o.dataDir + "/quor.db";
    return o;
}

std::string PublicHost(const ServiceOptions& o) {
    if (!o.publicUrl.empty()) {
        std::string host = o.publicUrl;
        if (const auto scheme = host.find("://"); scheme != std::string::npos) host = host.substr(scheme + 3);
        host = host.substr(0, host.find_first_of("/:"));
        if (!host.empty()) return host;
    }
    if (o.listen == "0.0.0.0" || o.listen == "::" || o.listen.empty()) return "127.0.0.1";
    return o.listen;
}

} // namespace quor::service
