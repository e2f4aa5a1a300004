/*
 * Returns one line of a roster file as raw bytes, without checking the file. It reads the whole
 * file under the roster size cap and splits it. It fails on an unreadable file, on a slot below 1,
 * or on a slot beyond the last line.
 */
#include "storage/RosterLines.h"

#include "storage/FileText.h"
#include "storage/RosterFile.h"

namespace quor {

std::optional<std::string> ReadRosterLine(const std::string& path, int slot) {
    const std::optional<std::string> bytes = ReadWholeFile(path, kMaxRosterBytes);
    if (!bytes || slot < 1) return std::nullopt;
    Lines lines = SplitLines(*bytes);
    if (static_cast<std::size_t>(slot) > lines.size()) return std::nullopt;
    return std::move(lines[static_cast<std::size_t>(slot) - 1]);
}

} // namespace quor
