#pragma once
// Where the service's addresses come from: built-in defaults (the local
// service), the settings' records and statistics addresses, a base address
// given on the command line, and the service configuration fetched at start-up.

#include <optional>
#include <string>

namespace quor::online {

inline constexpr const char* kDefaultServiceBase = "http://127.0.0.1:8058";

struct ServiceAddresses {
    std::string account, records, stats, dealStats, tourney;
    std::string pictureBase; // + NAME + ".jpg"
    std::string pictureUpload;
    std::string config, news, newsPage, externalAddress, routerHelp;
};

// Every address under one base ("http://host:port", with or without a trailing "/").
ServiceAddresses AddressesUnder(const std::string& base);
// A base address as the command line gives it: http or https with a host; nullopt otherwise.
std::optional<std::string> ParseServiceBase(const std::string& text);

} // namespace quor::online
