/*
 * Picks the folder the game keeps its files in: the executable's own folder when it is writable
 * and is not an installed prefix, else a per-user data folder.
 */
#include "storage/GameFolder.h"

#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace quor {

std::filesystem::path InstalledDataFolder(const std::filesystem::path& executableFolder) {
    // Only an executable folder named bin, with an existing share/quor folder beside it, counts as
    // installed.
    if (executableFolder.empty() || executableFolder.filename() != "bin") return {};
    const std::filesystem::path data = executableFolder.parent_path() / "share" / "quor";
    std::error_code error;
    return std::filesystem::is_directory(data, error) ? data : std::filesystem::path();
}

std::filesystem::path DefaultGameFolder(const std::filesystem::path& executableFolder) {
    if (!executableFolder.empty() && InstalledDataFolder(executableFolder).empty() &&
        ::access(executableFolder.c_str(), W_OK) == 0)
        return executableFolder;
    // A relative XDG_DATA_HOME is ignored, and an unset or empty HOME falls back to the current
    // folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/')
        return std::filesystem::path(data) / "quor" / "game";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr && *home != '\0' ? home : ".") / ".local" / "share" /
           "quor" / "game";
}

} // namespace quor
