// The series journal: any bytes are refused or read without a fault, and a
// journal that reads is exactly what its files would write.

#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "storage/SeriesJournal.h"

using namespace quor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::vector<JournalFile>> files = ParseJournal(text);
    if (files) QUOR_FUZZ_CHECK(JournalText(*files) == text);
    return 0;
}
