/*
 * Picks the compiled-in router help page for a language and writes it into the game folder's Help
 * directory, skipping the write when the file already holds that exact text.
 */
#include "ui/help/RouterHelp.h"

#include "storage/FileText.h"
#include "ui/Phrases.h"

namespace quor {

extern const char* const kRouterHelpEnglish;
extern const char* const kRouterHelpRussian;

std::string_view RouterHelpPage(int language) {
    return language == 1 ? kRouterHelpRussian : kRouterHelpEnglish;
}

std::optional<std::filesystem::path> WriteRouterHelpFile(const std::filesystem::path& gameFolder,
                                                         int language) {
    const int shown = language == 1 ? 1 : 0;
    const std::filesystem::path folder = gameFolder / "Help";
    const std::filesystem::path file = folder / ("Router-" + PictureCode(shown) + ".html");
    const std::string_view page = RouterHelpPage(shown);
    // The comparison is byte for byte, so any edit to a page's text makes the next call rewrite
    // the file.
    if (const std::optional<std::string> old = ReadWholeFile(file); old && *old == page) return file;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!WriteWholeFile(file, page)) return std::nullopt;
    return file;
}

} // namespace quor
