#include "storage/RosterLines.h"

#include <fstream>

namespace quor {

std::optional<std::string> ReadRosterLine(const std::string& path, int slot) {
    std::ifstream file(path, std::ios::binary);
    if (!file || slot < 1) return std::nullopt;
    std::string line;
    for (int n = 1; std::getline(file, line); ++n) {
        if (n == slot) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return line;
        }
    }
    return std::nullopt;
}

} // namespace quor
