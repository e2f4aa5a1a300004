/*
 * Picks one of two help pages built into the program and either writes it to a file in the game
 * folder or shows it in an in-program window. A language without help falls back to English
 * (language 0) in both paths. Writing is skipped when the file already holds the same text.
 */
#include "ui/help/Help.h"

#include <QDialog>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "storage/FileText.h"
#include "ui/Phrases.h"
#include "ui/widgets/CardsButton.h"

namespace quor {

// Defined in other files; the extern declarations let this file reach them.
extern const char* const kHelpEnglish;
extern const char* const kHelpRussian;

// Only languages 0 and 1 have a page.
bool HelpExists(int language) {
    return language == 0 || language == 1;
}

// Any language other than 1 gets the English page.
std::string_view HelpPage(int language) {
    return language == 1 ? kHelpRussian : kHelpEnglish;
}

std::optional<std::filesystem::path> WriteHelpFile(const std::filesystem::path& gameFolder, int language) {
    const int shown = HelpExists(language) ? language : 0;
    const std::filesystem::path folder = gameFolder / "Help";
    const std::filesystem::path file = folder / ("Quor-" + PictureCode(shown) + ".html");
    const std::string_view page = HelpPage(shown);
    // If the file on disk already equals the page, it is returned without rewriting.
    if (const std::optional<std::string> old = ReadWholeFile(file); old && *old == page) return file;
    std::error_code error;
    // A failure here is ignored; it shows up when the write fails and nullopt is returned.
    std::filesystem::create_directories(folder, error);
    if (!WriteWholeFile(file, page)) return std::nullopt;
    return file;
}

void ShowHelpWindow(QWidget* parent, int language, const QString& title, const QString& closeText,
                    bool newButtons) {
    QDialog window(parent);
    window.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&window);
    auto* browser = new QTextBrowser(&window);
    const std::string_view page = HelpPage(HelpExists(language) ? language : 0);
    // The page is UTF-8; its size is passed explicitly so the conversion does not rely on a
    // terminator.
    browser->setHtml(QString::fromUtf8(page.data(), static_cast<qsizetype>(page.size())));
    layout->addWidget(browser);
    auto* close = new TJexCardsButton(closeText, &window);
    close->SetNata(newButtons);
    StyleCardsButton(close, DRed, Qt::white);
    QObject::connect(close, &QPushButton::clicked, &window, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
    window.resize(760, 560);
    window.exec();
}

} // namespace quor
