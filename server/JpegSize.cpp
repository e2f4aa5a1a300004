/*
 * Finds a JPEG's first frame header by walking its marker segments after the start-of-image marker
 * and reads the two big-endian 16-bit numbers in it, height first. A broken chain of segments,
 * scan data, or the end of the bytes before any frame header gives nullopt.
 */
#include "server/JpegSize.h"

namespace quor::service {

std::optional<PixelSize> JpegSize(std::string_view b) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(b[i]); };
    if (b.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return std::nullopt;
    std::size_t i = 2;
    while (i + 4 <= b.size()) {
        if (byte(i) != 0xFF) return std::nullopt;
        const unsigned char marker = byte(i + 1);
        if (marker == 0xFF) { // fill byte
            ++i;
            continue;
        }
        // These markers carry no length field, so only their two bytes are skipped.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt; // no frame header before the data
        const std::size_t length = (byte(i + 2) << 8) | byte(i + 3);
        if (length < 2 || i + 2 + length > b.size()) return std::nullopt;
        // C4, C8 and CC lie in the frame range but are not frame headers, so they are skipped as
        // ordinary segments.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 7) return std::nullopt;
            PixelSize size;
            // After the length comes one precision byte, so the height is at i + 5 and the width
            // at i + 7.
            size.height = (byte(i + 5) << 8) | byte(i + 6);
            size.width = (byte(i + 7) << 8) | byte(i + 8);
            return size;
        }
        i += 2 + length;
    }
    return std::nullopt;
}

} // namespace quor::service
