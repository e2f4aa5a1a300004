// quor-cli's JSON commands: malformed input gives a message and a status, never a fault.
// The first byte chooses the command, the rest is its stdin.

#include <cstdint>
#include <sstream>
#include <string>

#include "tools/cli/Commands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const char* const kCommands[] = {"score", "auction", "bid"};
    const std::string command = kCommands[data[0] % 3];
    std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    std::ostringstream out, err;
    quor::cli::Run({command}, in, out, err);
    return 0;
}
