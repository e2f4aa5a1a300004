/*
 * Converts text between CP1251 and UTF-8 through iconv, opening one descriptor per call. Each
 * public function builds a Converter, flags UTF-8 input where needed, and runs it with a callback
 * that settles each bad sequence: a replacement text to append before skipping on, or nullopt,
 * which ends the whole conversion.
 */
#include "core/Text1251.h"

#include <cerrno>
#include <iconv.h>
#include <vector>

namespace quor {
namespace {

// One conversion descriptor per call keeps the functions free of shared state.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as possible; on a bad input sequence calls onBad, which
    // decides whether to skip (returning the replacement) or fail.
    template <typename OnBad> std::optional<std::string> Run(std::string_view in, OnBad onBad) {
        // A failed iconv_open yields nullopt, which the two non-optional functions turn into an
        // empty string.
        if (cd_ == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
        std::string out;
        // Output is gathered piecewise: if the buffer fills, iconv reports E2BIG and the loop
        // keeps what was written and calls again from where it stopped.
        std::vector<char> buffer(in.size() * 4 + 16);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        while (srcLeft > 0) {
            char* dst = buffer.data();
            size_t dstLeft = buffer.size();
            const size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer.data(), dst);
            if (rc == static_cast<size_t>(-1)) {
                if (errno == E2BIG) continue;
                const std::optional<std::string> replacement = onBad();
                if (!replacement) return std::nullopt;
                out += *replacement;
                size_t skip = 1;
                // Skip a whole UTF-8 sequence when the input is UTF-8.
                const unsigned char lead = static_cast<unsigned char>(*src);
                // Otherwise exactly one byte is skipped. Example: lead 0xD0 then 0x41 starts at 2,
                // finds 0x41 is no continuation byte, drops to 1, so 0x41 is converted next.
                if (utf8Input_ && lead >= 0xC0) {
                    skip = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
                    while (skip > 1 &&
                           (skip > srcLeft || (static_cast<unsigned char>(src[skip - 1]) & 0xC0) != 0x80))
                        --skip;
                }
                src += skip;
                srcLeft -= skip;
                // Resets the descriptor's state before conversion resumes past the skipped bytes.
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return out;
    }
    bool utf8Input_ = false;

  private:
    iconv_t cd_;
};

} // namespace

std::string Cp1251ToUtf8(std::string_view bytes) {
    Converter c("UTF-8", "CP1251");
    return c.Run(bytes, [] { return std::optional<std::string>("\xEF\xBF\xBD"); }).value_or(std::string());
}

std::optional<std::string> Utf8ToCp1251(std::string_view utf8) {
    Converter c("CP1251", "UTF-8");
    c.utf8Input_ = true;
    return c.Run(utf8, [] { return std::optional<std::string>(); });
}

std::string Utf8ToCp1251Lossy(std::string_view utf8) {
    Converter c("CP1251", "UTF-8");
    c.utf8Input_ = true;
    return c.Run(utf8, [] { return std::optional<std::string>("?"); }).value_or(std::string());
}

} // namespace quor
