#pragma once
// The fields of a request body. The game sends a form in two ways: raw
// (code page 1251, nothing escaped, so a value may hold a space, "+" or "=")
// and as an escaped form list (escapes in UTF-8, or in code page 1251 from
// other clients). Both arrive as name=value pairs joined by "&"; values are
// decoded to UTF-8 here, so the services see one text form.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quor::service {

struct FieldBounds {
    std::size_t maxFields = 64;
    std::size_t maxNameLength = 32;
    std::size_t maxValueLength = 512; // bytes after decoding
};

class FormFields {
  public:
    // nullopt when the body breaks the bounds.
    static std::optional<FormFields> Parse(std::string_view body, const FieldBounds& bounds = {});

    bool Has(std::string_view name) const;
    // The first value of the name, "" when absent.
    std::string Value(std::string_view name) const;
    std::optional<long long> Integer(std::string_view name) const;
    std::optional<double> Decimal(std::string_view name) const;
    // Field names in the order sent.
    const std::vector<std::pair<std::string, std::string>>& All() const { return fields_; }
    // The name of the field that follows `name`, "" when none.
    std::string NameAfter(std::string_view name) const;

  private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

// A value decoded to UTF-8: percent escapes are undone (their bytes read as
// UTF-8 when they form it, else as code page 1251); unescaped bytes are code page 1251.
std::string DecodeFieldValue(std::string_view raw);

// Strict decimal numbers: an optional sign and digits, or a decimal point number.
std::optional<long long> ParseInteger(std::string_view text);
std::optional<double> ParseDecimal(std::string_view text);

} // namespace quor::service
