/*
 * Checks text sent by players. CodePoints decodes UTF-8, and Check limits the length in code
 * points and the allowed characters. Each field kind gets its own bounds, and IsShortText only
 * bars control characters. NickKey lowers ASCII capitals to give the key that accounts and
 * pictures are stored under.
 */
#include "server/FieldRules.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quor::service {
namespace {

// The code points of a UTF-8 text; nullopt when it is not UTF-8.
std::optional<std::vector<std::uint32_t>> CodePoints(std::string_view s) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::uint32_t cp = 0;
        std::size_t extra = 0;
        // The lead byte gives the count of continuation bytes. For example, D0 96 gives (0x10 <<
        // 6) | 0x16 = 0x416.
        if (c < 0x80)
            cp = c;
        else if ((c & 0xE0) == 0xC0)
            cp = c & 0x1F, extra = 1;
        else if ((c & 0xF0) == 0xE0)
            cp = c & 0x0F, extra = 2;
        else if ((c & 0xF8) == 0xF0)
            cp = c & 0x07, extra = 3;
        else
            return std::nullopt;
        // A sequence cut off by the end of the text makes the whole text not UTF-8.
        if (i + extra >= s.size() && extra > 0) return std::nullopt;
        for (std::size_t k = 1; k <= extra; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (d & 0x3F);
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

bool IsNickChar(std::uint32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    // Besides ASCII letters and digits, only these eight marks are allowed.
    for (char allowed : std::string_view("!(),-.@_"))
        if (c == static_cast<unsigned char>(allowed)) return true;
    return false;
}

bool IsCyrillicLetter(std::uint32_t c) {
    // Covers the Cyrillic capitals and small letters from U+0410 to U+044F, plus the letter pair
    // U+0401 and U+0451.
    return (c >= 0x0410 && c <= 0x044F) || c == 0x0401 || c == 0x0451;
}

bool Check(std::string_view utf8, std::size_t minChars, std::size_t maxChars, bool cyrillic) {
    const auto cps = CodePoints(utf8);
    if (!cps || cps->size() < minChars || cps->size() > maxChars) return false;
    for (std::uint32_t c : *cps)
        if (!IsNickChar(c) && !(cyrillic && IsCyrillicLetter(c))) return false;
    return true;
}

} // namespace

bool IsNick(std::string_view utf8) {
    // A nick is 2 to 12 of the ASCII characters above and must not start with ".". The minimum of
    // 2 makes front() safe.
    return Check(utf8, 2, 12, false) && utf8.front() != '.';
}

bool IsCity(std::string_view utf8) {
    // Only a city may also use Cyrillic letters, up to 15 code points.
    return Check(utf8, 2, 15, true);
}

bool IsPassword(std::string_view utf8) {
    return Check(utf8, 4, 12, false);
}

// Empty text passes. Any character below 0x20, or 0x7F, fails.
bool IsShortText(std::string_view utf8, std::size_t maxChars) {
    const auto cps = CodePoints(utf8);
    if (!cps || cps->size() > maxChars) return false;
    for (std::uint32_t c : *cps)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

bool IsPlainWord(std::string_view utf8, std::size_t maxChars) {
    return IsShortText(utf8, maxChars) && utf8.find(' ') == std::string_view::npos;
}

std::string NickKey(std::string_view nick) {
    std::string key(nick);
    // Only ASCII capitals are lowered. Nicks accepted by IsNick are all ASCII, so "Ann" and "ANN"
    // both give "ann".
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

} // namespace quor::service
