/*
 * Picks the service addresses at start-up and reads the service configuration document. A
 * command-line base replaces everything; otherwise records and statistics addresses stored in the
 * settings replace the defaults. The document is fetched once per lookup. Its stored addresses
 * take effect only through ApplyServiceConfiguration, and only when they decipher to a valid base.
 */
#include "online/ServiceConfiguration.h"

#include "storage/ServiceCipher.h"

namespace quor::online {
namespace {

// A stored address counts only when it deciphers and passes ParseServiceBase. The deciphered text
// itself is returned, so trailing slashes stay.
std::optional<std::string> Deciphered(const std::optional<std::string>& stored) {
    if (!stored) return std::nullopt;
    const std::optional<std::string> plain = DecipherAddress(*stored);
    if (!plain || !ParseServiceBase(*plain)) return std::nullopt;
    return plain;
}

} // namespace

ServiceAddresses StartupAddresses(const TSettings& settings, const std::optional<std::string>& base) {
    if (base) return AddressesUnder(*base);
    ServiceAddresses a = AddressesUnder(kDefaultServiceBase);
    if (const auto records = Deciphered(settings.RecordsServiceAddress)) a.records = *records;
    if (const auto stats = Deciphered(settings.StatsServiceAddress)) a.stats = *stats;
    return a;
}

std::optional<std::string> ConfigValue(std::string_view document, std::string_view key) {
    const std::size_t at = document.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    // The +1 skips one character after the key, e.g. "AccPath=abc#" gives "abc"; with no "#" the
    // value runs to the document's end.
    const std::size_t start = at + key.size() + 1;
    if (start >= document.size()) return std::nullopt;
    const std::string_view rest = document.substr(start);
    std::string value(rest.substr(0, rest.find('#')));
    // A value ends at its line too.
    while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
    if (value.empty()) return std::nullopt;
    return value;
}

void LookUpChat(const std::optional<std::string>& document, ServiceConfiguration& c) {
    c.chatPaused = document && ConfigValue(*document, "CTGamesPause").has_value();
}

void LookUpLists(const std::optional<std::string>& document, ServiceConfiguration& c) {
    c.listsPaused = document && ConfigValue(*document, "WTGamesPause").has_value();
    // The records address is read only when lists are not paused, and stays nullopt otherwise.
    if (document && !c.listsPaused) c.recordsStored = ConfigValue(*document, "WTGamesPatt");
}

void LookUpPaths(const std::optional<std::string>& document, ServiceConfiguration& c) {
    if (!document) return;
    c.statsStored = ConfigValue(*document, "StatPath");
    c.accountStored = ConfigValue(*document, "AccPath");
}

ServiceConfiguration FetchServiceConfiguration(IWebClient& web, const std::string& configUrl) {
    ServiceConfiguration c;
    auto fetch = [&]() -> std::optional<std::string> {
        HttpReply reply = web.Get(configUrl);
        if (!reply.ok) return std::nullopt;
        return std::move(reply.body);
    };
    // One failed fetch leaves only that lookup's fields at their defaults.
    LookUpChat(fetch(), c);
    LookUpLists(fetch(), c);
    LookUpPaths(fetch(), c);
    return c;
}

void ApplyServiceConfiguration(const ServiceConfiguration& c, ServiceAddresses& addresses,
                               TSettings& settings) {
    if (const auto records = Deciphered(c.recordsStored)) {
        addresses.records = *records;
        // The settings keep the enciphered form; the account address changes only the addresses in
        // use.
        settings.RecordsServiceAddress = *c.recordsStored;
    }
    if (const auto stats = Deciphered(c.statsStored)) {
        addresses.stats = *stats;
        settings.StatsServiceAddress = *c.statsStored;
    }
    if (const auto account = Deciphered(c.accountStored)) addresses.account = *account;
}

} // namespace quor::online
