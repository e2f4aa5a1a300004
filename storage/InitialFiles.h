#pragma once
// The files a new game folder starts with.

#include <filesystem>
#include <vector>

namespace quor {

struct InitialFilesResult {
    std::vector<std::filesystem::path> written; // the files that were missing and are now there
    std::vector<std::filesystem::path> failed;  // missing files that could not be written
};

// Writes "Quor.clb", "Quor.net" (five empty entries, our top ten, sealed) and
// "Quor.sta" (nine zeros and their checksum) where they are missing; an
// existing file is never touched, unless it is empty. Each file appears
// whole or not at all. Creates the folder when needed.
InitialFilesResult WriteInitialFiles(const std::filesystem::path& gameFolder);

} // namespace quor
