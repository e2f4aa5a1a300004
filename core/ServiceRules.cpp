/*
 * Turns a world-list place into its award and writes a rating as a locale-independent decimal
 * word.
 */
#include "core/ServiceRules.h"

#include <charconv>
#include <cmath>

namespace quor {

int AwardOfPlace(long long place) {
    if (place == 1) return 25;
    if (place >= 2 && place <= 10) return 10;
    return 0;
}

std::string DecimalWord(double value) {
    if (!std::isfinite(value)) value = 0;
    char buffer[64];
    // std::to_chars ignores the locale. Example: 1.5 gives "1.500000", which is trimmed to "1.5",
    // and 2.0 ends as "2".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    std::string s(buffer, result.ptr);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.0000001 prints as "-0.000000" and trims to "-0", which is written
    // as "0".
    if (s == "-0") s = "0";
    return s;
}

} // namespace quor
