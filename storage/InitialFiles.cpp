#include "storage/InitialFiles.h"

#include <string>
#include <system_error>

#include "storage/FileText.h"
#include "storage/RosterFormat.h"
#include "storage/StatisticsFile.h"

namespace quor {

InitialFilesResult WriteInitialFiles(const std::filesystem::path& gameFolder) {
    InitialFilesResult result;
    std::error_code ec;
    std::filesystem::create_directories(gameFolder, ec);
    const std::pair<const char*, std::string> files[] = {
        {kLocalRosterName, JoinLines(InitialRoster(false))},
        {kNetworkRosterName, JoinLines(InitialRoster(true))},
        {kStatisticsFileName, StatisticsText(StatisticsCounters{})},
    };
    for (const auto& [name, bytes] : files) {
        const std::filesystem::path path = gameFolder / name;
        // An empty file is what a start cut off before its first write left:
        // it holds nothing to keep.
        const bool written = FileIsEmpty(path) ? WriteWholeFile(path, bytes) : WriteNewFile(path, bytes);
        if (written)
            result.written.push_back(path);
        else if (!NameTaken(path))
            result.failed.push_back(path);
    }
    return result;
}

} // namespace quor
