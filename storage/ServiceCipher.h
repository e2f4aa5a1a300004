#pragma once
// The stored form of the service addresses: not readable at a glance in the
// settings file, and read back only by this routine.

#include <optional>
#include <string>

namespace quor {

std::string EncipherAddress(const std::string& plain);
// nullopt for a text that is not a stored address.
std::optional<std::string> DecipherAddress(const std::string& stored);

// The built-in addresses of the records and the statistics services: the
// local stand-in service until the settings or the service configuration say otherwise.
inline constexpr const char* kBuiltInRecordsAddress = "http://127.0.0.1:8058/records";
inline constexpr const char* kBuiltInStatsAddress = "http://127.0.0.1:8058/stats";

} // namespace quor
