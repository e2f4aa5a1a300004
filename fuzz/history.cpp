// History files: any bytes are checked and shown without a fault; appending
// to an intact file gives an intact file with one record more.

#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "storage/HistoryFormat.h"

using namespace quor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const HistoryCheck check = CheckHistoryText(text);
    HistoryRowsOfText(text);
    if (!check.intact) return 0;
    std::tm when{};
    when.tm_mday = 1;
    when.tm_year = 124;
    const std::string next = AppendHistoryText(text, {HisStr{"Fuzz", 4, 100, 0.5, GameKind::Local}}, when);
    const HistoryCheck after = CheckHistoryText(next);
    QUOR_FUZZ_CHECK(after.intact && after.records == check.records + 1);
    return 0;
}
