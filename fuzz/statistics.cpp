// "Quor.sta": any bytes are checked and read without a fault; counters that
// read back are written as a file that checks and reads back the same.

#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "storage/StatisticsFile.h"

using namespace quor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckStatisticsText(text);
    std::optional<StatisticsCounters> counters = ParseStatistics(text);
    if (!counters) return 0;
    StatisticsRows(*counters);
    AddDealToStatistics(*counters, 1 + static_cast<int>(size % 4), size % 2 ? '+' : '-',
                        static_cast<int>(size * 7919 % 100000));
    StatisticsRows(*counters);
    const std::string written = StatisticsText(*counters);
    QUOR_FUZZ_CHECK(CheckStatisticsText(written) == StatisticsStatus::Valid);
    QUOR_FUZZ_CHECK(ParseStatistics(written) == counters);
    return 0;
}
