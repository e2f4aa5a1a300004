#pragma once
// Reads one player record line of a roster file ("Quor.clb" or "Quor.net").

#include <optional>
#include <string>

namespace quor {

// The raw bytes of line `slot` (1-based), without its line end; nullopt when
// the file cannot be read or has fewer lines.
std::optional<std::string> ReadRosterLine(const std::string& path, int slot);

} // namespace quor
