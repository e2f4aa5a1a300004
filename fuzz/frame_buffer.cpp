// The receive buffer of a connection and the set-up messages read from it:
// whatever pieces arrive, every message handed on has the length of its kind,
// the buffer stays within its bound, and the readers of seats, hellos and
// chat lines take any message without a fault. The first byte chooses the
// side; each following byte below 16 cuts the input into another read.

#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "net/FrameBuffer.h"
#include "net/SeatMessages.h"
#include "net/ServerTableFrames.h"

using namespace quor;

namespace {

void Check(FrameSource source, const std::string& m) {
    QUOR_FUZZ_CHECK(!m.empty());
    if (source == FrameSource::Server) {
        QUOR_FUZZ_CHECK(m.size() == (m[0] == 'b' ? 209u : 50u));
        (void)ParseServerChat(m);
        return;
    }
    switch (m[0]) {
    case 'h':
        QUOR_FUZZ_CHECK(m.size() == 6);
        break;
    case 'b':
        QUOR_FUZZ_CHECK(m.size() == 209);
        break;
    case 's':
        QUOR_FUZZ_CHECK(m.size() >= 2);
        (void)ParseChatMessage(m);
        break;
    case 'a':
        QUOR_FUZZ_CHECK(m == "abort");
        break;
    case 'j':
        QUOR_FUZZ_CHECK(m.size() == 19);
        (void)HelloName(m);
        break;
    case 'c':
        QUOR_FUZZ_CHECK(m.size() == 25 || m.size() == 26);
        QUOR_FUZZ_CHECK(ParseSeatMessage(m).has_value() || m.compare(0, 8, "connect2") != 0);
        break;
    default:
        QUOR_FUZZ_CHECK(false);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const FrameSource source = static_cast<FrameSource>(data[0] % 3);
    FrameBuffer buffer(source);
    std::string read;
    const auto deliver = [&] {
        if (!buffer.Append(read)) return;
        read.clear();
        while (const std::optional<std::string> m = buffer.Next()) Check(source, *m);
        QUOR_FUZZ_CHECK(buffer.Pending() <= FrameBuffer::kLimit);
    };
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] < 16) {
            deliver();
            continue;
        }
        read += static_cast<char>(data[i]);
    }
    deliver();
    return 0;
}
