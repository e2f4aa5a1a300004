/*
 * Reads the fixed columns of a roster line into PlayerTotals. The deals and score fields must each
 * be blank, unset ("#") or a whole integer filling the field up to its trailing blanks; otherwise
 * the line is refused.
 */
#include "core/PlayerRecord.h"

#include <charconv>

#include "core/Rating.h"

namespace quor {
namespace {

std::optional<int> ParseField(const std::string& field) {
    std::size_t b = field.find_first_not_of(' ');
    // An all-blank field reads as 0.
    if (b == std::string::npos) return 0;
    if (field[b] == '#') return 0; // unset
    const std::size_t e = field.find_last_not_of(' ');
    int value = 0;
    const char* first = field.data() + b;
    const char* last = field.data() + e + 1;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // Trailing text such as "12a" leaves ptr short of last and refuses the field.
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

} // namespace

std::optional<PlayerTotals> ParsePlayerRecordLine(const std::string& line) {
    if (line.size() < 44) return std::nullopt;
    // Column 38, between deals and score, is not read.
    const std::optional<int> deals = ParseField(line.substr(30, 7));
    const std::optional<int> score = ParseField(line.substr(38, 6));
    // Deals are counted up from 0; a negative count is a damaged entry.
    if (!deals || !score || *deals < 0) return std::nullopt;
    PlayerTotals t;
    t.name = line.substr(0, 20);
    t.rating = ParseRating(line.substr(20, 10));
    t.deals = *deals;
    t.score = *score;
    return t;
}

} // namespace quor
