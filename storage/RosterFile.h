#pragma once
// Reading, checking and writing a roster file of the game folder.

#include <filesystem>
#include <optional>
#include <string>

#include "storage/FileText.h"

namespace quor {

// What the check at start-up found in one roster file.
enum class RosterStartOutcome {
    Ok,
    Missing,   // the program cannot start: "not found"
    Incorrect, // checksums or signature differ: the program cannot start
};

struct RosterStartCheck {
    RosterStartOutcome outcome = RosterStartOutcome::Missing;
    // 17 lines of the right widths; for the local roster a false here blocks
    // writing the settings file for the run.
    bool layoutOk = false;
    // False: warn once and skip every roster write of the run.
    bool writable = false;
    // Characters 1..10 of line 17.
    std::string flags;
    bool StartInRussian() const { return !flags.empty() && flags[0] == '1'; }
    // "idd" at 7..9 keeps the first paint from announcing this copy to the service.
    bool AnnounceAtStart() const { return flags.size() < 9 || flags.substr(6, 3) != "idd"; }
};

// No roster comes near this size; a larger file is refused unread.
inline constexpr std::size_t kMaxRosterBytes = 64u << 10;

// The check of the file's text alone (writable left false). Checksums that
// match over fields that cannot hold what they do make the file incorrect too.
RosterStartCheck CheckRosterText(const std::string& bytes);
RosterStartCheck CheckRosterAtStart(const std::filesystem::path& path);

// The lines of a roster that can be edited: at least 17 lines; nullopt when
// the file cannot be read or is too short.
std::optional<Lines> ReadRoster(const std::filesystem::path& path);

enum class WriteOutcome {
    Written,
    Skipped, // the file was found not writable at start
    Failed,  // "Error of disk writing!"; the old file stays
};

// Recomputes line 17's checksums and writes the 17 lines; a line holding a
// line end is refused (Failed), as it would split the file.
WriteOutcome WriteRoster(const std::filesystem::path& path, Lines lines, bool writable = true);

} // namespace quor
