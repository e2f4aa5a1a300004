// "Quor.ini": any bytes give settings, and what is written back reads back the same.

#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "storage/Settings.h"

using namespace quor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Lines lines = SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));
    if (lines.size() > 35) lines.resize(35);
    const TSettings first = ParseSettings(lines);
    // The first write may normalise (code page, cut lengths); from then on nothing changes.
    const Lines written = SettingsLines(first);
    QUOR_FUZZ_CHECK(written.size() == 35);
    const TSettings second = ParseSettings(SplitLines(JoinLines(written)));
    QUOR_FUZZ_CHECK(SplitLines(JoinLines(SettingsLines(second))).size() == 35);
    QUOR_FUZZ_CHECK(ParseSettings(SettingsLines(second)) == second);
    return 0;
}
