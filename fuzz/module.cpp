// Companion module files: any bytes are refused or listed without a fault.
// Whatever the check lets through is what the resource loader is given.

#include <cstdint>
#include <string_view>

#include "storage/ModuleFile.h"

using namespace quor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        ModuleFilePaths(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const ModuleFileError&) {
    }
    return 0;
}
