/*
 * Reads stdin as one JSON object and pulls typed, range-checked fields out of it, throwing
 * InputError with a message that names the field on any mismatch. Every field reader goes through
 * Field, so a missing key fails the same way everywhere. It also converts cards to text, writes
 * the result as one line and parses the numeric command-line options.
 */
#include "tools/cli/JsonIo.h"

#include <charconv>
#include <istream>
#include <iterator>
#include <ostream>

#include "core/Seats.h"

namespace quor::cli {

Json ReadInput(std::istream& in) {
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // With no callback and exceptions turned off, nlohmann::json returns a discarded value for bad
    // text instead of throwing.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) throw InputError("stdin is not valid JSON");
    if (!j.is_object()) throw InputError("stdin must hold one JSON object");
    return j;
}

static const Json& Field(const Json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end()) throw InputError(std::string("missing field \"") + key + "\"");
    return *it;
}

int IntField(const Json& j, const char* key, int lo, int hi) {
    const Json& v = Field(j, key);
    if (!v.is_number_integer()) throw InputError(std::string("\"") + key + "\" must be an integer");
    // The value is read as long long and range-checked before narrowing, so 5000000000 is rejected
    // rather than wrapped into an int.
    const long long n = v.get<long long>();
    if (n < lo || n > hi)
        throw InputError(std::string("\"") + key + "\" must be within " + std::to_string(lo) + ".." +
                         std::to_string(hi));
    return static_cast<int>(n);
}

CardCode CardValue(const Json& value, const char* what, bool allowNone) {
    if (!value.is_string()) throw InputError(std::string(what) + ": a card must be a string");
    const auto card = CardFromUtf8(value.get<std::string>());
    // CardFromUtf8 gives an empty optional for text that names no card; the empty card passes only
    // when allowNone is set.
    if (!card || (!allowNone && card->IsNone()))
        throw InputError(std::string(what) + ": \"" + value.get<std::string>() + "\" is not a card");
    return *card;
}

std::vector<CardCode> CardsField(const Json& j, const char* key, std::size_t maxCount, bool allowNone) {
    const Json& v = Field(j, key);
    if (!v.is_array()) throw InputError(std::string("\"") + key + "\" must be an array of cards");
    // The size is checked before any element is converted, so an over-long array fails with one
    // message.
    if (v.size() > maxCount)
        throw InputError(std::string("\"") + key + "\" holds more than " + std::to_string(maxCount) +
                         " cards");
    std::vector<CardCode> cards;
    for (const Json& item : v) cards.push_back(CardValue(item, key, allowNone));
    return cards;
}

char StrainField(const Json& j, const char* key) {
    const Json& v = Field(j, key);
    if (!v.is_string()) throw InputError(std::string("\"") + key + "\" must be a strain");
    const auto strain = StrainFromUtf8(v.get<std::string>());
    if (!strain) throw InputError(std::string("\"") + key + "\" must be one of п к б ч #");
    return *strain;
}

std::vector<int> CallsField(const Json& j, const char* key) {
    const Json& v = Field(j, key);
    if (!v.is_array()) throw InputError(std::string("\"") + key + "\" must be an array of call codes");
    std::vector<int> calls;
    for (const Json& item : v) {
        if (!item.is_number_integer()) throw InputError(std::string("\"") + key + "\" holds a non-integer");
        const long long c = item.get<long long>();
        // Only bids and kPass pass. The extra c < 0 and c > kPass tests run on the full long long,
        // so a value such as 4294967297, whose int cast wraps to 1, is still rejected.
        if (!(IsBid(static_cast<int>(c)) || c == kPass) || c < 0 || c > kPass)
            throw InputError(std::string("\"") + key + "\": " + std::to_string(c) +
                             " is not a call (1..35, 38)");
        calls.push_back(static_cast<int>(c));
    }
    return calls;
}

std::string CardText(CardCode c) {
    return CardToUtf8(c);
}

void WriteOutput(std::ostream& out, const Json& j) {
    // dump() without an indent gives the whole object on one line, ended by the newline.
    out << j.dump() << "\n";
}

int ParseCount(const std::string& text, const std::string& option, int lo, int hi) {
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12x", "" and " 12" all fail. A number out of long long
    // range sets ec as well.
    if (ec != std::errc() || ptr != text.data() + text.size() || value < lo || value > hi)
        throw InputError(option + " must be a whole number within " + std::to_string(lo) + ".." +
                         std::to_string(hi));
    return static_cast<int>(value);
}

std::uint64_t ParseSeed(const std::string& text) {
    std::uint64_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars for an unsigned type takes no minus sign, so "-1" is rejected here instead of
    // wrapping.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size())
        throw InputError("--seed must be a whole number from 0 to 18446744073709551615");
    return value;
}

} // namespace quor::cli
