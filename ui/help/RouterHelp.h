#pragma once
// The page on hosting a network table behind a router, opened by the "?"
// button of the welcome dialog's network section: compiled in, in English and
// Russian, and written to the game folder (Help/Router-Eng.html, ...) so that
// the desktop's browser can open it.

#include <filesystem>
#include <optional>
#include <string_view>

namespace quor {

// The page of a language; the English one for a language without it.
std::string_view RouterHelpPage(int language);
// Writes the page unless the file already holds it; the path, or nothing when it cannot be written.
std::optional<std::filesystem::path> WriteRouterHelpFile(const std::filesystem::path& gameFolder,
                                                         int language);

} // namespace quor
