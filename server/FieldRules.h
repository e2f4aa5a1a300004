#pragma once
// The character rules of names, cities and passwords that the game's own
// dialogs apply; the service applies them again, since any program can post.

#include <string>
#include <string_view>

namespace quor::service {

// Latin letters, digits and ! ( ) , - . @ _ ; 2..12 characters; no leading ".".
bool IsNick(std::string_view utf8);
// The same characters plus Cyrillic letters; 2..15 characters.
bool IsCity(std::string_view utf8);
// The nick's characters, 4..12.
bool IsPassword(std::string_view utf8);
// A single word of at most `maxChars` characters with no control characters.
bool IsPlainWord(std::string_view utf8, std::size_t maxChars);
// Text of at most `maxChars` characters with no control characters.
bool IsShortText(std::string_view utf8, std::size_t maxChars);
// The key of an account: nicks differ by more than letter case.
std::string NickKey(std::string_view nick);

} // namespace quor::service
