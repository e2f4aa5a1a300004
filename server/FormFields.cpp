/*
 * Turns a request body into ordered name and value pairs, decoded to UTF-8, and reads numbers from
 * them. Parse splits the body on "&" and "=", enforces FieldBounds, and passes each name and value
 * through DecodeFieldValue, which separates runs of percent escapes from runs of plain bytes
 * before converting each run. The accessors scan the kept vector in send order, so a repeated name
 * answers with its first value. ParseInteger and ParseDecimal accept only a whole string of number
 * characters.
 */
#include "server/FormFields.h"

#include <charconv>
#include <cmath>

#include "core/Text1251.h"

namespace quor::service {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        // The lead byte sets how many continuation bytes follow; C0, C1 and any byte from F5 up
        // are refused as lead bytes.
        if (c < 0x80)
            extra = 0;
        else if ((c & 0xE0) == 0xC0 && c >= 0xC2)
            extra = 1;
        else if ((c & 0xF0) == 0xE0)
            extra = 2;
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4)
            extra = 3;
        else
            return false;
        // The last continuation byte sits at i + extra, which must still lie inside the string; a
        // character cut off at the end fails, and the run is then read as code page 1251.
        if (i + extra >= s.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

} // namespace

std::string DecodeFieldValue(std::string_view raw) {
    std::string out;
    std::string escaped; // the bytes of the current run of escapes
    // A run of escapes is judged as a whole: "%C3%A9" forms valid UTF-8 and is kept as it stands,
    // while a lone "%E9" does not and is converted from code page 1251.
    auto flushEscaped = [&] {
        if (escaped.empty()) return;
        out += IsValidUtf8(escaped) ? escaped : Cp1251ToUtf8(escaped);
        escaped.clear();
    };
    std::string plain;
    auto flushPlain = [&] {
        if (plain.empty()) return;
        out += Cp1251ToUtf8(plain);
        plain.clear();
    };
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // An escape needs two hex digits after the "%". A "%4" at the end or a "%zz" goes to the
        // plain branch, and so does "+", which is kept as "+".
        if (raw[i] == '%' && i + 2 < raw.size() && HexDigit(raw[i + 1]) >= 0 && HexDigit(raw[i + 2]) >= 0) {
            flushPlain();
            escaped += static_cast<char>(HexDigit(raw[i + 1]) * 16 + HexDigit(raw[i + 2]));
            i += 2;
        } else {
            flushEscaped();
            plain += raw[i];
        }
    }
    flushEscaped();
    flushPlain();
    return out;
}

std::optional<FormFields> FormFields::Parse(std::string_view body, const FieldBounds& bounds) {
    FormFields form;
    std::size_t start = 0;
    // The "<=" lets the text after the last "&" count as a pair; an empty body or a trailing "&"
    // gives only empty pairs, which are skipped.
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        const std::string_view pair = body.substr(start, end - start);
        if (!pair.empty()) {
            // Checked before adding, so maxFields pairs fit, and one more fails the whole body.
            if (form.fields_.size() >= bounds.maxFields) return std::nullopt;
            const std::size_t eq = pair.find('=');
            const std::string_view name = pair.substr(0, eq);
            const std::string_view value =
                eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1);
            // The name is measured as sent, before its escapes are undone; the value is measured
            // after decoding but before its line breaks are dropped.
            if (name.size() > bounds.maxNameLength) return std::nullopt;
            std::string decoded = DecodeFieldValue(value);
            if (decoded.size() > bounds.maxValueLength) return std::nullopt;
            // Line breaks of the list form's text building are not part of any value.
            std::erase_if(decoded, [](char c) { return c == '\r' || c == '\n'; });
            std::string decodedName = DecodeFieldValue(name);
            std::erase_if(decodedName, [](char c) { return c == '\r' || c == '\n'; });
            form.fields_.emplace_back(std::move(decodedName), std::move(decoded));
        }
        start = end + 1;
    }
    return form;
}

bool FormFields::Has(std::string_view name) const {
    for (const auto& f : fields_)
        if (f.first == name) return true;
    return false;
}

std::string FormFields::Value(std::string_view name) const {
    for (const auto& f : fields_)
        if (f.first == name) return f.second;
    return {};
}

std::string FormFields::NameAfter(std::string_view name) const {
    for (std::size_t i = 0; i + 1 < fields_.size(); ++i)
        if (fields_[i].first == name) return fields_[i + 1].first;
    return {};
}

std::optional<long long> FormFields::Integer(std::string_view name) const {
    // An absent field and a malformed one both give nullopt.
    if (!Has(name)) return std::nullopt;
    return ParseInteger(Value(name));
}

std::optional<double> FormFields::Decimal(std::string_view name) const {
    if (!Has(name)) return std::nullopt;
    return ParseDecimal(Value(name));
}

std::optional<long long> ParseInteger(std::string_view text) {
    // from_chars takes a leading "-" but not a "+", so a single "+" is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // At most 18 characters keeps every accepted value inside long long: 999999999999999999 fits.
    if (text.empty() || text.size() > 18) return std::nullopt;
    long long v = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<double> ParseDecimal(std::string_view text) {
    std::string t(text);
    // Some locales write the decimal separator as a comma.
    for (char& c : t)
        if (c == ',') c = '.';
    // The checks run after commas are replaced, so "1,5" passes as 1.5, while "1 5" or "0x1" is
    // refused.
    if (t.empty() || t.size() > 32) return std::nullopt;
    for (char c : t)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return std::nullopt;
    double v = 0;
    // Only a leading "+" is skipped; a "+" inside the text, as in "1e+5", is left to from_chars.
    const char* begin = t.data() + (t.front() == '+' ? 1 : 0);
    const auto [ptr, ec] = std::from_chars(begin, t.data() + t.size(), v);
    if (ec != std::errc{} || ptr != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace quor::service
