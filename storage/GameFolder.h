#pragma once
// Where the game keeps its files.

#include <filesystem>

namespace quor {

// The folder of the executable when we may write there (a portable install),
// else $XDG_DATA_HOME/quor/game (~/.local/share/quor/game without it).
std::filesystem::path DefaultGameFolder(const std::filesystem::path& executableFolder);

} // namespace quor
