#pragma once
// The service's answers are searched, never parsed as a whole: two-letter
// tokens anywhere, a number after the last or the first "$", records between
// "$" and "$" (or "*" in lists) split into words. The text is the answer's
// bytes as sent (code page 1251); words come back in the same bytes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor::online {

// "ok", "is" or "no" anywhere, by neighbouring characters.
bool HasToken(std::string_view answer, std::string_view token);
// The token before the first "$" only: a refusal is never inside a record,
// where a word such as "Unknown" would otherwise read as "no".
bool HasTokenOutsideRecords(std::string_view answer, std::string_view token);
// The digits right after the last "$"; nullopt without a "$" or a digit.
std::optional<long long> NumberAfterLastDollar(std::string_view answer);
// The number between the first "$" and the next "$" (or the end).
std::optional<long long> NumberAfterFirstDollar(std::string_view answer);
// The words of the first record: from after the first "$" up to `end` (or the
// end), a space added on both sides, split at single spaces. Word 0 is the
// empty text before the first space. Empty without a "$".
std::vector<std::string> RecordWords(std::string_view answer, char end = '$');
// Up to `limit` records, each from a "$" up to the next "*" (or the end), as words.
std::vector<std::vector<std::string>> RecordList(std::string_view answer, std::size_t limit = 10);
// The first record split at "~" instead of spaces (fields may hold spaces).
std::vector<std::string> TildeWords(std::string_view answer);
// The text after the last "$" up to "#" (or the end); empty without a "$".
std::string TextAfterLastDollar(std::string_view answer);

// A word as an integer or a decimal number (point or comma); nullopt when it is none.
std::optional<long long> WordInteger(const std::vector<std::string>& words, std::size_t i);
std::optional<double> WordDecimal(const std::vector<std::string>& words, std::size_t i);
// The word, or nullopt when the record is shorter.
std::optional<std::string> WordAt(const std::vector<std::string>& words, std::size_t i);

} // namespace quor::online
