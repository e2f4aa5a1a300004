#pragma once
// What the game and its online service agree on beyond the forms: the award
// of a world-list place, and how a decimal number is written as a word.

#include <string>

namespace quor {

// The place's award in Jexs: 25 for the first place, 10 for places 2..10.
int AwardOfPlace(long long place);
// A decimal number with a point (whatever the locale) and up to six decimals,
// without trailing zeros: the rating as a word of a request or an answer.
std::string DecimalWord(double value);

} // namespace quor
