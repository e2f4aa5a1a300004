/*
 * Finds tokens, numbers and records in service answers by locating the markers "$", "*", "#" and
 * "~", without parsing the answer as a whole. Record texts go through RecordSplit, which pads them
 * with blanks, so word 0 is always empty and the trailing piece is dropped. Numbers are read with
 * from_chars under a length limit, and the word accessors return nullopt past the end of a record.
 */
#include "online/AnswerReaders.h"

#include <charconv>
#include <cmath>

namespace quor::online {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Declared ahead because RecordSplit above uses it.
std::vector<std::string> Split(std::string_view text, char separator);

// The words of a record text with a blank added on both sides; the word after
// the added trailing blank is no word of the record.
std::vector<std::string> RecordSplit(std::string_view text, char separator) {
    // "a b" becomes " a b ", which splits into "", "a", "b", ""; pop_back leaves "", "a", "b".
    std::vector<std::string> words = Split(" " + std::string(text) + " ", separator);
    words.pop_back();
    return words;
}

// Each separator cuts, so neighbouring separators give empty words; n separators give n + 1 words,
// and empty text gives one empty word.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> words;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            words.emplace_back(text.substr(start));
            return words;
        }
        words.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// The text of the first record: after the first "$" up to `end` or the end.
std::optional<std::string_view> FirstRecordText(std::string_view answer, char end) {
    const std::size_t open = answer.find('$');
    if (open == std::string_view::npos) return std::nullopt;
    const std::string_view rest = answer.substr(open + 1);
    // Without `end`, the record runs to the end of the answer: "ok$12$x" with end '$' gives "12".
    return rest.substr(0, rest.find(end));
}

std::optional<long long> Integer(std::string_view text) {
    // At most 18 characters, so a run of digits stays below the long long limit; the whole text
    // must parse, so "12a" gives nullopt.
    if (text.empty() || text.size() > 18) return std::nullopt;
    long long v = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

} // namespace

bool HasToken(std::string_view answer, std::string_view token) {
    // A token of any length other than 2 never matches.
    return token.size() == 2 && answer.find(token) != std::string_view::npos;
}

bool HasTokenOutsideRecords(std::string_view answer, std::string_view token) {
    // Without a "$", substr keeps the whole answer.
    return HasToken(answer.substr(0, answer.find('$')), token);
}

std::optional<long long> NumberAfterLastDollar(std::string_view answer) {
    const std::size_t at = answer.rfind('$');
    if (at == std::string_view::npos) return std::nullopt;
    std::size_t end = at + 1;
    while (end < answer.size() && IsDigit(answer[end])) ++end;
    return Integer(answer.substr(at + 1, end - at - 1));
}

std::optional<long long> NumberAfterFirstDollar(std::string_view answer) {
    // "$12$" and "$12" give 12; "$ 12$" gives nullopt because of the space.
    const std::optional<std::string_view> text = FirstRecordText(answer, '$');
    if (!text) return std::nullopt;
    return Integer(*text);
}

std::vector<std::string> RecordWords(std::string_view answer, char end) {
    const std::optional<std::string_view> text = FirstRecordText(answer, end);
    if (!text) return {};
    return RecordSplit(*text, ' ');
}

std::vector<std::vector<std::string>> RecordList(std::string_view answer, std::size_t limit) {
    std::vector<std::vector<std::string>> records;
    std::size_t at = answer.find('$');
    while (at != std::string_view::npos && records.size() < limit) {
        const std::string_view rest = answer.substr(at + 1);
        const std::size_t close = rest.find('*');
        const std::string_view text = rest.substr(0, close);
        records.push_back(RecordSplit(text, ' '));
        // A record with no "*" after it ends the list.
        if (close == std::string_view::npos) break;
        // The next search starts just past this record's "*": "$a b*$c*" gives ["", "a", "b"] and
        // ["", "c"].
        at = answer.find('$', at + 1 + close + 1);
    }
    return records;
}

std::vector<std::string> TildeWords(std::string_view answer) {
    const std::optional<std::string_view> text = FirstRecordText(answer, '$');
    if (!text) return {};
    return RecordSplit(*text, '~');
}

std::string TextAfterLastDollar(std::string_view answer) {
    const std::size_t at = answer.rfind('$');
    if (at == std::string_view::npos) return {};
    const std::string_view rest = answer.substr(at + 1);
    return std::string(rest.substr(0, rest.find('#')));
}

std::optional<std::string> WordAt(const std::vector<std::string>& words, std::size_t i) {
    if (i >= words.size()) return std::nullopt;
    return words[i];
}

std::optional<long long> WordInteger(const std::vector<std::string>& words, std::size_t i) {
    if (i >= words.size()) return std::nullopt;
    std::string_view w = words[i];
    // One leading '+' is removed, since from_chars does not accept it.
    if (!w.empty() && w.front() == '+') w.remove_prefix(1);
    return Integer(w);
}

std::optional<double> WordDecimal(const std::vector<std::string>& words, std::size_t i) {
    if (i >= words.size()) return std::nullopt;
    std::string w = words[i];
    // A comma becomes a point, so "3,5" reads as 3.5.
    for (char& c : w)
        if (c == ',') c = '.';
    if (w.empty() || w.size() > 32) return std::nullopt;
    // Any character outside digits, signs, point and exponent rejects the word before parsing.
    for (char c : w)
        if (!(IsDigit(c) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return std::nullopt;
    // A leading '+' is skipped, and an infinite or NaN result is rejected.
    const char* begin = w.data() + (w.front() == '+' ? 1 : 0);
    double v = 0;
    const auto [ptr, ec] = std::from_chars(begin, w.data() + w.size(), v);
    if (ec != std::errc{} || ptr != w.data() + w.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace quor::online
