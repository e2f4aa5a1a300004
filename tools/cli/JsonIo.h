#pragma once
// Reading and checking the JSON of the command-line contract.

#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameState.h"

namespace quor::cli {

// A malformed input: reported as one line on stderr with a non-zero exit.
class InputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

using Json = nlohmann::json;

// The whole of stdin as one JSON object.
Json ReadInput(std::istream& in);
// A required integer field within [lo, hi].
int IntField(const Json& j, const char* key, int lo, int hi);
// A required array of card codes (UTF-8, "##" allowed when allowNone).
std::vector<CardCode> CardsField(const Json& j, const char* key, std::size_t maxCount, bool allowNone);
CardCode CardValue(const Json& value, const char* what, bool allowNone);
char StrainField(const Json& j, const char* key);
std::vector<int> CallsField(const Json& j, const char* key);
std::string CardText(CardCode c);
void WriteOutput(std::ostream& out, const Json& j);
// A whole decimal number of an option within [lo, hi].
int ParseCount(const std::string& text, const std::string& option, int lo, int hi);
// A seed: any unsigned 64-bit decimal number.
std::uint64_t ParseSeed(const std::string& text);

} // namespace quor::cli
