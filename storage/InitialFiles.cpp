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
        if (std::filesystem::exists(path, ec)) continue;
        (WriteNewFile(path, bytes) ? result.written : result.failed).push_back(path);
    }
    return result;
}

} // namespace quor
