// The service's request bodies and uploaded pictures: whatever a client sends,
// the form reader keeps to its bounds and yields UTF-8, and the picture size
// reader answers without reading past the bytes.

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "server/FormFields.h"
#include "server/JpegSize.h"

using namespace quor::service;

namespace {

bool IsUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int length = c < 0x80           ? 1
                           : (c >> 5) == 0x6  ? 2
                           : (c >> 4) == 0xE  ? 3
                           : (c >> 3) == 0x1E ? 4
                                              : 0;
        if (length == 0 || i + length > s.size()) return false;
        for (int k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
        i += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const FieldBounds bounds;
    if (const std::optional<FormFields> form = FormFields::Parse(bytes, bounds)) {
        QUOR_FUZZ_CHECK(form->All().size() <= bounds.maxFields);
        for (const auto& [name, value] : form->All()) {
            // The name is bounded as sent; a code-page byte is at most three in UTF-8.
            QUOR_FUZZ_CHECK(name.size() <= 3 * bounds.maxNameLength);
            QUOR_FUZZ_CHECK(value.size() <= bounds.maxValueLength);
            QUOR_FUZZ_CHECK(IsUtf8(value));
            QUOR_FUZZ_CHECK(form->Has(name));
        }
    }
    QUOR_FUZZ_CHECK(IsUtf8(DecodeFieldValue(bytes)));
    if (const std::optional<PixelSize> picture = JpegSize(bytes))
        QUOR_FUZZ_CHECK(picture->width >= 0 && picture->height >= 0 && picture->width <= 65535 &&
                        picture->height <= 65535);
    return 0;
}
