#include "tools/cli/HeadlessSeams.h"

#include <cmath>
#include <cstdio>

namespace quor::cli {

std::optional<std::string> MemoryPlayerRecord::ReadRecordLine(int, bool, std::string& path) {
    path = "memory";
    // The columns of a roster line: name, rating, deals, a blank, score, password code.
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "%10.6f%7d %6d", totals_.rating, totals_.deals, totals_.score);
    std::string line = totals_.name;
    line.resize(20, ' ');
    line += numbers;
    for (char& c : line)
        if (c == '.') c = ',';
    return line + std::string(15, '0');
}

int MemoryPlayerRecord::FinishSeriesRecord(const TGameState&, const SeriesSummary& s) {
    totals_.rating = s.rating;
    totals_.deals = s.dealNo;
    totals_.score = s.dealNo % 40 == 0 ? 0 : s.newTotal;
    return 0;
}

} // namespace quor::cli
