#pragma once
// The command line of quor-service.

#include <optional>
#include <string>
#include <vector>

namespace quor::service {

struct ServiceOptions {
    std::string listen = "127.0.0.1";
    int port = 8058;
    int gamePortBase = 26000;
    std::string dataDir;   // default $XDG_DATA_HOME/quor/service
    std::string db;        // default sqlite:DATA/quor.db
    std::string publicUrl; // the address players reach; the game servers' host comes from it
    bool quiet = false;
    double rateLimit = 100; // requests per second per address, 0 off
    int moveSeconds = 30;   // the game server's clock for each move
    // admin: the words after "admin"
    bool admin = false;
    std::vector<std::string> adminWords;
};

// nullopt with a message on a bad command line.
std::optional<ServiceOptions> ParseServiceOptions(const std::vector<std::string>& args, std::string& error);
std::string DefaultDataDir();
// The host that the tournament's table records carry.
std::string PublicHost(const ServiceOptions& options);
std::string UsageText();

} // namespace quor::service
