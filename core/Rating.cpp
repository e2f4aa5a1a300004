/*
 * Computes a player's new rating from the series balance and formats or reads back ratings in the
 * roster's comma-decimal form.
 */
#include "core/Rating.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quor {

double NewRating(int dealsNow, int balance, double ratingAtStart, int dealsAtStart) {
    if (dealsNow <= 0) return ratingAtStart;
    // Example: 10 deals at rating 1.5, a balance of 400 and 12 deals now give (15 + 2) / 12 =
    // 1.416667. With dealsNow at 0 or below, the start rating is kept, which avoids dividing by
    // zero.
    double value = (dealsAtStart * ratingAtStart + balance / 200.0) / dealsNow;
    value = std::round(value * 1e6) / 1e6;
    return std::clamp(value, -99.99, 99.99);
}

std::string RatingText(double rating, int width) {
    // Example: -0.4 gives n = -40 and digits "40", padded to "040", then "0,40", then "-0,40", and
    // finally " -0,40" at width 6.
    const long long n = std::llround(rating * 100.0);
    std::string digits = std::to_string(std::llabs(n));
    std::string text;
    if (n == 0) {
        text = "0,00";
    } else {
        if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
        text = digits.substr(0, digits.size() - 2) + "," + digits.substr(digits.size() - 2);
        if (n < 0) text.insert(0, "-");
    }
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
    return text;
}

// Example: "1,25" gives whole "1" and fraction "25", so 1 + 0.2 + 0.05 = 1.25. A "-" anywhere
// makes the value negative.
double ParseRating(const std::string& text) {
    std::string whole, fraction;
    bool negative = false, inFraction = false;
    for (char c : text) {
        if (c == ' ') continue;
        if (c == '-') {
            negative = true;
        } else if (c >= '0' && c <= '9') {
            (inFraction ? fraction : whole) += c;
        } else if (!inFraction) {
            // A "#" before any separator marks an unset field, while one after the separator ends
            // the scan like any other character.
            if (c == '#') return 0.0;
            inFraction = true;
        } else {
            break;
        }
    }
    double value = whole.empty() ? 0.0 : std::strtod(whole.c_str(), nullptr);
    double scale = 0.1;
    for (char c : fraction) {
        value += (c - '0') * scale;
        scale /= 10;
    }
    return negative ? -value : value;
}

} // namespace quor
