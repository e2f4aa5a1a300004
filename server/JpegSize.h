#pragma once
// The pixel size of a JPEG from its frame header, without decoding it.

#include <optional>
#include <string_view>

namespace quor::service {

struct PixelSize {
    int width = 0, height = 0;
};

// nullopt when the bytes are not a baseline or progressive JPEG with a frame header.
std::optional<PixelSize> JpegSize(std::string_view bytes);

} // namespace quor::service
