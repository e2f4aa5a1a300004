/*
 * Builds a form body in one of two styles, and FormBody picks between them. Both styles join
 * name=value pairs with "&" and drop line breaks from values but not from names. The raw style
 * converts to code page 1251 and escapes only the four bytes that would cut a pair. The list style
 * percent-escapes every byte outside the unreserved set.
 */
#include "online/WireForm.h"

#include "core/Text1251.h"

namespace quor::online {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Writes the byte as "%" and two uppercase hex digits; for example, "&" becomes "%26".
void Escape(std::string& out, unsigned char c) {
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 15];
}

// A line break would end the field in the list form's text and means nothing in a value.
std::string WithoutLineBreaks(const std::string& value) {
    std::string out;
    for (char c : value)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

} // namespace

std::string RawFormBody(const FormFieldList& fields) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += '&';
        text += Utf8ToCp1251Lossy(fields[i].first);
        text += '=';
        // Line breaks are removed before the conversion. Names are converted but never escaped.
        for (char c : Utf8ToCp1251Lossy(WithoutLineBreaks(fields[i].second))) {
            if (c == '&' || c == '=' || c == '%' || c == '+')
                Escape(text, static_cast<unsigned char>(c));
            else
                text += c;
        }
    }
    return text;
}

std::string ListFormBody(const FormFieldList& fields) {
    std::string text;
    auto encode = [&](const std::string& utf8) {
        for (char ch : utf8) {
            const unsigned char c = static_cast<unsigned char>(ch);
            // Every byte of a multibyte UTF-8 character is escaped separately, so "é" becomes
            // "%C3%A9".
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                c == '.' || c == '_' || c == '~')
                text += ch;
            else
                Escape(text, c);
        }
    };
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += '&';
        encode(fields[i].first);
        text += '=';
        encode(WithoutLineBreaks(fields[i].second));
    }
    return text;
}

std::string FormBody(FormStyle style, const FormFieldList& fields) {
    return style == FormStyle::Raw ? RawFormBody(fields) : ListFormBody(fields);
}

} // namespace quor::online
