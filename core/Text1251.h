#pragma once
// Conversion between the Windows Cyrillic code page of files and wire text
// and the UTF-8 used for display and on the command line.

#include <optional>
#include <string>
#include <string_view>

namespace quor {

// Every byte has a meaning except 0x98, which becomes U+FFFD.
std::string Cp1251ToUtf8(std::string_view bytes);
// nullopt when the text is not valid UTF-8 or holds a character the code page lacks.
std::optional<std::string> Utf8ToCp1251(std::string_view utf8);
// As above, but unrepresentable characters and broken sequences become '?'.
std::string Utf8ToCp1251Lossy(std::string_view utf8);

} // namespace quor
