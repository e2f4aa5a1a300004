#pragma once
// The service configuration document read at start-up: two pause switches and
// replacement addresses (in their stored, enciphered form) of the records,
// statistics and account services.

#include <optional>
#include <string>
#include <string_view>

#include "online/ServiceAddresses.h"
#include "online/WebClient.h"
#include "storage/Settings.h"

namespace quor::online {

struct ServiceConfiguration {
    bool chatPaused = false;
    bool listsPaused = false;
    std::optional<std::string> recordsStored, statsStored, accountStored;
};

// The addresses in use at start-up: all under `base` when the command line
// names a service; otherwise the built-in ones, with the records and
// statistics addresses of the settings when they decipher to an address.
ServiceAddresses StartupAddresses(const TSettings& settings, const std::optional<std::string>& base);

// The value of a key found anywhere in the document: it starts one character
// after the key and runs to the next "#"; an empty value counts as absent.
std::optional<std::string> ConfigValue(std::string_view document, std::string_view key);

// The three lookups of one document text each (nullopt: that fetch failed).
void LookUpChat(const std::optional<std::string>& document, ServiceConfiguration& c);
void LookUpLists(const std::optional<std::string>& document, ServiceConfiguration& c);
void LookUpPaths(const std::optional<std::string>& document, ServiceConfiguration& c);

// Fetches the document three times, once for each lookup, each with a fresh client.
ServiceConfiguration FetchServiceConfiguration(IWebClient& web, const std::string& configUrl);

// The replacement addresses that decipher to an address take effect: in the
// addresses in use and, for records and statistics, in the settings.
void ApplyServiceConfiguration(const ServiceConfiguration& c, ServiceAddresses& addresses,
                               TSettings& settings);

} // namespace quor::online
