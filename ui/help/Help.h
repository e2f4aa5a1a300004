#pragma once
// The help: HTML pages compiled into the program and written to the game
// folder (Help/Quor-Eng.html, ...) so that the desktop's browser can open them.

#include <QString>
#include <filesystem>
#include <optional>
#include <string_view>

class QWidget;

namespace quor {

// The help exists in this language (English and Russian).
bool HelpExists(int language);
// The page of a language; the English one for a language without help.
std::string_view HelpPage(int language);
// Writes the page for the language (English when it has none) unless the file
// already holds it; the path, or nothing when it cannot be written.
std::optional<std::filesystem::path> WriteHelpFile(const std::filesystem::path& gameFolder, int language);

// The page in a window of the program itself, for a desktop without a browser.
void ShowHelpWindow(QWidget* parent, int language, const QString& title, const QString& closeText,
                    bool newButtons);

} // namespace quor
