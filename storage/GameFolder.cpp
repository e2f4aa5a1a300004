#include "storage/GameFolder.h"

#include <cstdlib>
#include <unistd.h>

namespace quor {

std::filesystem::path DefaultGameFolder(const std::filesystem::path& executableFolder) {
    if (!executableFolder.empty() && ::access(executableFolder.c_str(), W_OK) == 0) return executableFolder;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/')
        return std::filesystem::path(data) / "quor" / "game";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr && *home != '\0' ? home : ".") / ".local" / "share" /
           "quor" / "game";
}

} // namespace quor
