#pragma once
// The character rules of the account and passport fields, shown with a lamp:
// red refused, yellow Cyrillic letters (accepted only for a city, and for the
// passport's nick), green accepted.

#include <string>
#include <string_view>

namespace quor::online {

enum class Lamp { Red, Yellow, Green };
enum class FieldKind { Nick = 1, City = 2, Password = 3, EMail = 4 };

// Latin letters, digits, ! ( ) , - . @ _
bool IsPlainNameChar(char32_t c);
// The Cyrillic letters of code page 1251, Ё and ё included.
bool IsCyrillicLetter(char32_t c);
// Code points of UTF-8 text; a broken sequence gives U+FFFD.
std::u32string CodePoints(std::string_view utf8);

Lamp FieldLamp(FieldKind kind, std::string_view utf8);
// Yellow counts as red except for a city.
bool LampAccepted(FieldKind kind, Lamp lamp);
std::size_t FieldLimit(FieldKind kind);

// A chat text or stamp as it travels: every character outside the rules becomes "_".
std::string ChatWireText(std::string_view utf8);
// "_" shown as a blank.
std::string ChatShownText(std::string text);

} // namespace quor::online
