// The window's side of the options dialog, the language and the help: what
// each changed setting does to the window at once.

#include <QAction>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMovie>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include "res/OwnPictures.h"
#include "ui/MainWindow.h"
#include "ui/ModuleNames.h"
#include "ui/Pictures.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/help/Help.h"
#include "ui/modules/CardPictures.h"
#include "ui/modules/ModuleDownload.h"
#include "ui/modules/ModuleFiles.h"
#include "ui/widgets/CardsButton.h"
#include "ui/widgets/FitCaption.h"

namespace quor {

// Connects the options dialog to the main window. MakeOptionsHost packs callbacks into an
// OptionsHost, and the modal dialog calls them while it runs. OptionChanged turns each reported
// change into an immediate update of the music, cursor, deck pictures, background, menu or window
// size. OpenOptions stores the dialog in optionsDialog_ only while exec runs, so ApplyLanguage can
// retranslate an open dialog and skip a closed one. ApplyLanguage also retexts the title, menu
// buttons, panels and popup entries. AddOptionEntries wires the menu's Options button and places a
// popup entry after Speed.
bool TForm1::CompanionFilePresent(const std::string& file) const {
    return !FindModuleFile(QString::fromStdString(file)).isEmpty();
}

void TForm1::ShowOptionNotice(const QString& text) {
    ShowNotice(text, QString());
}

OptionsHost TForm1::MakeOptionsHost() {
    OptionsHost host;
    // Every callback captures this, so the host must not outlive the window; OpenOptions keeps it
    // inside a dialog that lives only on its stack.
    host.changed = [this](OptionChange change) { OptionChanged(change); };
    host.filePresent = [this](const std::string& file) { return CompanionFilePresent(file); };
    host.openSpeed = [this](QWidget*) {
        // Without dialogs_ the speed request is dropped; the widget argument is not used.
        if (dialogs_) dialogs_->MSpeedClick();
    };
    host.notice = [this](const QString& text) { ShowOptionNotice(text); };
    host.sizeFits = [this](int mode) {
        // Rows are indexed by window mode and hold the least screen width and height. Modes 0 to 2
        // need nothing. On a 1280×800 screen mode 3 fits, but mode 4 fails because 1280 is less
        // than 1290.
        static const int kNeeded[6][2] = {{0, 0}, {0, 0}, {0, 0}, {990, 670}, {1290, 870}, {1520, 1020}};
        const QScreen* s = screen();
        // With no screen known, only modes up to 2 count as fitting.
        if (!s) return mode <= 2;
        const QSize size = s->size();
        return size.width() >= kNeeded[mode][0] && size.height() >= kNeeded[mode][1];
    };
    host.deckPreview = [](int deck) { return DeckPreview(deck); };
    host.cardSize = [this](int mode) {
        const QSize full = FullScreenClientArea();
        // The card size for a mode is measured against the full-screen client area with the
        // current deck, not against the window as it is now.
        const Geometry g = GeometryFor(mode, FullWidthDeck(settings_.Deck), full.width(), full.height());
        return QSize(g.CardW, g.CardH);
    };
    host.download = [this](QWidget*, int which, const DownloadProgress& progress) {
        return DownloadModule(
            which, QString::fromStdString(settings_.DownloadLocation),
            QString::fromStdString(folder_.string()),
            [this](const QString& sound) { PlaySound(sound.toStdString(), false); }, 15000, progress);
    };
    return host;
}

void TForm1::OpenOptions() {
    TFormOptions dialog(this, settings_, MakeOptionsHost());
    // optionsDialog_ points at a stack object, so it must be cleared after exec returns; otherwise
    // a later ApplyLanguage would reach a destroyed dialog.
    optionsDialog_ = &dialog;
    if (settings_.OwnCursor) dialog.setCursor(quor::OwnCursor("CURARROW"));
    dialog.adjustSize();
    CentreOver(&dialog, this);
    PlaySound("WOpenFo", false);
    // exec blocks, and each change the user makes arrives meanwhile through host.changed and
    // OptionChanged.
    dialog.exec();
    optionsDialog_ = nullptr;
}

void TForm1::OptionChanged(OptionChange change) {
    switch (change) {
    case OptionChange::Language:
        ApplyLanguage(false);
        break;
    case OptionChange::Music:
        // The music belongs to the title and the menu.
        SetMusicPlaying(settings_.MusicOn && screen_ != Screen::Table);
        break;
    case OptionChange::MenuAnimation:
        if (screen_ == Screen::Menu)
            for (QLabel* a : menuAnimations_) {
                // Off the menu the animations are left as they are; pausing keeps the current
                // frame shown.
                if (settings_.MenuAnimation)
                    a->movie()->start();
                else
                    a->movie()->setPaused(true);
            }
        break;
    case OptionChange::AnimateCards:
    case OptionChange::Game:
        // The table keeps its own copy of these two flags, so both the AnimateCards change and the
        // Game change refresh it.
        table_->Settings().AnimateCards = settings_.AnimateCards;
        table_->Settings().ShowCardsAtEnd = settings_.ShowCardsAtEnd;
        break;
    case OptionChange::OwnCursor:
        if (settings_.OwnCursor)
            setCursor(quor::OwnCursor("CURARROW"));
        else
            unsetCursor();
        break;
    case OptionChange::NetGame:
        if (screen_ == Screen::Menu) FillRoster();
        update();
        break;
    case OptionChange::WindowSize:
        // Recording games is kept to the small window.
        if (settings_.WindowMode != 1) settings_.GifRecording = false;
        SetWindowMode(settings_.WindowMode);
        break;
    case OptionChange::Fonts:
    case OptionChange::NewButtons:
        TJexCardsButton::SetNewButtons(settings_.NewButtons);
        if (screen_ == Screen::Menu) ShowMenu(false);
        update();
        break;
    case OptionChange::Deck:
        // A deck whose module is missing falls back to the classic deck with its notice.
        LoadFaces(settings_, geometry_, deckPictures_,
                  [this](const QString& text) { ShowOptionNotice(text); });
        // cards_ take geometry_ again after the faces are loaded, so both draw with the same
        // sizes.
        cards_.SetGeometry(geometry_);
        update();
        break;
    case OptionChange::Backs:
        LoadBacks(settings_, geometry_, deckPictures_,
                  [this](const QString& text) { ShowOptionNotice(text); });
        update();
        break;
    case OptionChange::Background:
    case OptionChange::Design:
        LoadBackground(settings_, geometry_, settings_.MenuTheme == 1, background_,
                       [this](const QString& text) { ShowOptionNotice(text); });
        // Records whether the loaded background is the themed one, the same flag that was passed
        // to LoadBackground.
        backgroundThemed_ = settings_.MenuTheme == 1;
        // The menu's buttons and panels wear the face of the chosen design.
        if (screen_ == Screen::Menu) ShowMenu(false);
        update();
        break;
    default:
        break;
    }
}

void TForm1::ApplyLanguage(bool firstTime) {
    standardTexts_.Apply(settings_.Language);
    setWindowTitle(Text(RowN(0)));
    // Button 5 takes rows[5], which is RowA(0). Buttons 6 to 10 take rows[0] to rows[4]: i = 6
    // gives RowA(3) and i = 10 gives RowA(1).
    const RowKey rows[6] = {RowA(3), RowA(2), RowA(5), RowA(4), RowA(1), RowA(0)};
    menuButtons_[5]->setText(Text(rows[5]));
    for (int i = 6; i < 11; ++i) menuButtons_[i]->setText(Text(rows[i - 6]));
    // The panel's row follows RosterView: 0 gives RowA(6) and 1 gives RowA(7).
    menuPanels_[3]->setText(Text(RowA(6 + settings_.RosterView)));
    for (const auto& [action, row] : popupTexts_) action->setText(Text(row));
    ApplyControls();
    if (dialogs_) {
        if (QAction* a = dialogs_->GenCountAction()) a->setText(Text(RowA(9)));
        // The F2 shortcut is appended after translation, so every language shows it.
        if (QAction* a = dialogs_->MConvAction()) a->setText(Text(RowA(11)) + " (F2)");
        if (QAction* a = dialogs_->MSpeedAction()) a->setText(Text(RowA(12)));
    }
    // The faces follow the scripts of the language.
    if (screen_ == Screen::Menu) ShowMenu(false);
    if (screen_ == Screen::Table) PlaceTableButtons();
    FitMenuTexts(false);
    // The caption pictures follow the language at the next paint.
    update();
    // When firstTime is set, or no dialog is open, the dialog is not touched.
    if (!firstTime && optionsDialog_) optionsDialog_->ApplyLanguage();
}

void TForm1::FitMenuTexts(bool fontsJustSet) {
    for (int i = 5; i < 11; ++i) {
        // Right after fonts are set, the full caption size is recorded first, so FitCaption
        // shrinks from the new font rather than an old fitted one.
        if (fontsJustSet) RememberFullCaptionSize(menuButtons_[i]);
        FitCaption(menuButtons_[i]);
    }
}

void TForm1::AddOptionEntries(QMenu* popup) {
    connect(menuButtons_[7], &QPushButton::clicked, this, &TForm1::OpenOptions);
    // "Options" follows "Speed" in the popup menu.
    optionsAction_ = new QAction(Text(RowA(2)), popup);
    const QList<QAction*> entries = popup->actions();
    QAction* speed = dialogs_ ? dialogs_->MSpeedAction() : nullptr;
    const qsizetype at = speed ? entries.indexOf(speed) : -1;
    // The entry goes before the action that follows Speed. With entries [A, Speed, B], at is 1 and
    // Options lands before B. If Speed is missing or last, nullptr appends it at the end.
    popup->insertAction(at >= 0 && at + 1 < entries.size() ? entries[at + 1] : nullptr, optionsAction_);
    // Registering the pair lets ApplyLanguage retext this entry with the rest.
    popupTexts_.push_back({optionsAction_, RowA(2)});
    connect(optionsAction_, &QAction::triggered, this, [this] {
        // The screen is checked again at trigger time, as well as when the popup opens.
        if (screen_ == Screen::Menu) OpenOptions();
    });
    // The window size and the deck are chosen between series, as from the menu's button.
    connect(popup, &QMenu::aboutToShow, this,
            [this] { optionsAction_->setEnabled(screen_ == Screen::Menu); });
}

void TForm1::OpenHelp() {
    if (!HelpExists(settings_.Language)) {
        // Said first in the reader's language, then the English help opens.
        const QString excuse = Text(RowA(31)).replace("\n\r", "\n");
        QMessageBox::information(this, Text(RowA(18)), excuse);
    }
    const std::optional<std::filesystem::path> file = WriteHelpFile(folder_, settings_.Language);
    // If the help file cannot be written, or no URL handler accepts it, control falls through to
    // the built-in help window.
    if (file && QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file->string()))))
        return;
    // No browser on this desktop: the program shows the page itself.
    ShowHelpWindow(this, settings_.Language, Text(RowA(13)), Text(RowA(30)));
}

void TForm1::SaveSettingsOrWarn() {
    // Only a Failed result is reported; any other result passes silently.
    if (SaveSettings(folder_ / "Quor.ini", settings_, settingsBlocked_) == SaveResult::Failed)
        QMessageBox::critical(this, Text(RowN(0)), Text(RowA(96)));
}

} // namespace quor
