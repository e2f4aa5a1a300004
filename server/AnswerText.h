#pragma once
// Building answers the game searches rather than parses: words split at single
// spaces (or at "~"), records opened by "$" and closed by "$" or "*". A value
// must therefore never carry a space, a marker or an empty word.

#include <string>
#include <string_view>
#include <vector>

#include "core/ServiceRules.h" // DecimalWord, for the answers that carry a rating

namespace quor::service {

// A value as one word of a record: spaces become "_", the markers "$", "*"
// and "~" become "-", and an empty value becomes "#".
std::string Word(std::string_view value);
// A value as one field of a tilde record: "~", "$" and "*" become spaces.
std::string TildeField(std::string_view value);
// Words joined by single spaces.
std::string Words(const std::vector<std::string>& words);
// The UTF-8 answer as it goes on the wire, in code page 1251.
std::string WireText(std::string_view utf8);

} // namespace quor::service
