#pragma once
// Where the game keeps its files.

#include <filesystem>

namespace quor {

// The shared data folder of an installed game (<prefix>/share/quor beside
// <prefix>/bin), or an empty path when the executable does not sit in such a prefix.
std::filesystem::path InstalledDataFolder(const std::filesystem::path& executableFolder);

// The folder of the executable when we may write there (a portable install),
// else $XDG_DATA_HOME/quor/game (~/.local/share/quor/game without it). An
// installed game always keeps its files per user, even when run by root.
std::filesystem::path DefaultGameFolder(const std::filesystem::path& executableFolder);

} // namespace quor
