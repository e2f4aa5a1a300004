#pragma once
// The rating of an offline player and its display.

#include <string>

namespace quor {

// (d x r + b / 200) / n rounded to six decimals and limited to -99.99..99.99,
// with d the deals at the series start, n the deals now, b the series balance.
double NewRating(int dealsNow, int balance, double ratingAtStart, int dealsAtStart);
// Two decimals, a comma, a leading minus, padded on the left to `width` ("0,00", " -0,40").
std::string RatingText(double rating, int width = 6);
// A rating field read back: digits, blanks and "-", the first other character
// is the decimal separator; "#" fields (unset) read as 0.
double ParseRating(const std::string& text);

} // namespace quor
