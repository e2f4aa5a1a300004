#pragma once
// The store chosen on the command line: "sqlite:PATH" or
// "postgresql://user:password@host:port/dbname".

#include <optional>
#include <string>
#include <string_view>

namespace quor::service {

struct StoreUrl {
    enum class Kind { Sqlite, Postgres };
    Kind kind = Kind::Sqlite;
    std::string path; // SQLite
    std::string host = "127.0.0.1";
    int port = 5432;
    std::string user, password, database;
};

// nullopt with a message for anything else.
std::optional<StoreUrl> ParseStoreUrl(std::string_view text, std::string& error);

} // namespace quor::service
