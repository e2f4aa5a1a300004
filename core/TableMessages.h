#pragma once
// The messages a table sends to the other copies, as code page 1251 text.

#include <string>
#include <string_view>

#include "core/GameState.h"

namespace quor {

// "b", the 52 card codes of DealtCards, then their 52 rank values as two digits each.
std::string DeckMessage(const TGameState& g);
// An h-frame: "h", the body, and the sender's number ("hshow1", "hclos4").
std::string HFrame(std::string_view body, int ownNumber);
// "htg" or "hhd" with a two-digit value ("htg382", "hhd031").
std::string HFrame(std::string_view body, int value, int ownNumber);
// A number below 100 as two decimal digits with a leading zero.
std::string TwoDigits(int value);

} // namespace quor
