/*
 * Runs the options dialog modally and applies each setting the moment it changes. MakeOptionsHost
 * fills an OptionsHost with callbacks that lead back into the window, and every change the dialog
 * reports reaches OptionChanged. OptionChanged updates the frame, the menu or the game table
 * directly. dialog_ points at the dialog only while its exec runs, so ApplyLanguage reaches the
 * dialog only during that time. AddMenuEntry ties both the menu's Options button and a new popup
 * entry to Open.
 */
#include "ui/screens/OptionsScreen.h"
#include "ui/PhraseRows.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include "core/Table.h"
#include "res/OwnPictures.h"
#include "ui/ModuleNames.h"
#include "ui/dialogs/DealDialogs.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/modules/ModuleDownload.h"
#include "ui/modules/ModuleFiles.h"
#include "ui/online/PassportDialog.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/TableScreen.h"
#include "ui/widgets/CardsButton.h"

namespace quor {

OptionsScreen::OptionsScreen(ScreenHost& host, MenuScreen& menu, TableScreen& table)
    : host_(host), menu_(menu), table_(table) {}

void OptionsScreen::ShowOptionNotice(const QString& text) {
    host_.ShowNotice(text, QString());
}

// Every callback captures this, so the returned OptionsHost must not be used after this screen is
// gone.
OptionsHost OptionsScreen::MakeOptionsHost() {
    OptionsHost host;
    host.changed = [this](OptionChange change) { OptionChanged(change); };
    host.modules = host_.Modules();
    host.filePresent = [this](const std::string& file) {
        return !FindModuleFile(host_.Modules(), QString::fromStdString(file)).isEmpty();
    };
    host.openSpeed = [this](QWidget*) { host_.Dialogs().MSpeedClick(); };
    host.openPassport = [this](QWidget* parent) {
        OpenPassport(parent, host_.RecordDialogs(), host_.Settings());
    };
    host.notice = [this](const QString& text) { ShowOptionNotice(text); };
    // mode indexes kNeeded, so it must be 0..5. Modes 0..2 have no minimum size, and they are the
    // only modes that fit when the frame has no screen. For example, mode 4 fits a 1366x900
    // screen, but it does not fit 1280x1024, whose width is under 1290.
    host.sizeFits = [this](int mode) {
        static const int kNeeded[6][2] = {{0, 0}, {0, 0}, {0, 0}, {990, 670}, {1290, 870}, {1520, 1020}};
        const QScreen* s = host_.Frame().screen();
        if (!s) return mode <= 2;
        const QSize size = s->size();
        return size.width() >= kNeeded[mode][0] && size.height() >= kNeeded[mode][1];
    };
    host.deckPreview = [this](int deck, bool large) { return DeckPreview(host_.Modules(), deck, large); };
    // The card size is measured against the full screen's client area and the chosen deck, not
    // against the current window.
    host.cardSize = [this](int mode) {
        const QSize full = host_.FullScreenClientArea();
        const Geometry g =
            GeometryFor(mode, FullWidthDeck(host_.Settings().Deck), full.width(), full.height());
        return QSize(g.CardW, g.CardH);
    };
    host.download = [this](QWidget*, int which, const DownloadProgress& progress) {
        return DownloadModule(
            which, QString::fromStdString(host_.Settings().DownloadLocation),
            QString::fromStdString(host_.GameFolder().string()),
            [this](const QString& sound) { host_.PlaySoundEffect(sound); }, 15000, progress);
    };
    return host;
}

// The dialog lives on the stack for the length of exec. dialog_ is set before the modal loop so
// that a language change during the loop reaches the dialog. It is cleared before the object is
// destroyed.
void OptionsScreen::Open() {
    QWidget* frame = &host_.Frame();
    TFormOptions dialog(frame, host_.Settings(), MakeOptionsHost());
    dialog_ = &dialog;
    if (host_.Settings().OwnCursor) dialog.setCursor(quor::OwnCursor("CURARROW"));
    dialog.adjustSize();
    CentreOver(&dialog, frame);
    host_.PlaySoundEffect("WOpenFo");
    dialog.exec();
    dialog_ = nullptr;
}

void OptionsScreen::ApplyLanguage() {
    if (dialog_) dialog_->ApplyLanguage();
}

void OptionsScreen::OptionChanged(OptionChange change) {
    TSettings& settings = host_.Settings();
    // Read once, before any case can change the screen or the window.
    const bool onMenu = host_.CurrentScreen() == WindowScreen::Menu;
    switch (change) {
    case OptionChange::Language:
        host_.ApplyLanguage(false);
        break;
    case OptionChange::Music:
        // The music belongs to the title and the menu.
        host_.SetMusicPlaying(settings.MusicOn && host_.CurrentScreen() != WindowScreen::Table);
        break;
    case OptionChange::MenuAnimation:
        if (onMenu) menu_.ApplyAnimationSetting();
        break;
    // Both cases copy both flags into the table's own settings. The window's settings object is
    // not the one the table reads.
    case OptionChange::AnimateCards:
    case OptionChange::Game:
        host_.GameTable().Settings().AnimateCards = settings.AnimateCards;
        host_.GameTable().Settings().ShowCardsAtEnd = settings.ShowCardsAtEnd;
        break;
    case OptionChange::OwnCursor:
        if (settings.OwnCursor)
            host_.Frame().setCursor(quor::OwnCursor("CURARROW"));
        else
            host_.Frame().unsetCursor();
        break;
    case OptionChange::NetGame:
        if (onMenu) menu_.FillRoster();
        host_.Frame().update();
        break;
    case OptionChange::WindowSize:
        // Recording games is kept to the small window.
        if (settings.WindowMode != 1) settings.GifRecording = false;
        // GifRecording is cleared before the window mode is applied.
        host_.SetWindowMode(settings.WindowMode);
        break;
    case OptionChange::Fonts:
    case OptionChange::NewButtons:
        // The button style is set under the frame first, so the menu's relayout builds with it.
        TJexCardsButton::SetNewButtonsUnder(host_.Frame(), settings.NewButtons);
        host_.RefreshMenu();
        host_.Frame().update();
        break;
    case OptionChange::Deck:
        // A deck whose module is missing falls back to the classic deck with its notice.
        host_.ReloadFaces([this](const QString& text) { ShowOptionNotice(text); });
        host_.Frame().update();
        break;
    case OptionChange::Backs:
        host_.ReloadBacks([this](const QString& text) { ShowOptionNotice(text); });
        host_.Frame().update();
        break;
    case OptionChange::Background:
    case OptionChange::Design:
        host_.ReloadBackground([this](const QString& text) { ShowOptionNotice(text); });
        // The menu's buttons and panels wear the face of the chosen design.
        host_.RefreshMenu();
        host_.Frame().update();
        break;
    default:
        break;
    }
}

// Calling this more than once connects the menu's Options button again each time.
QAction* OptionsScreen::AddMenuEntry(QMenu* popup, QAction* speed) {
    QWidget* frame = &host_.Frame();
    QObject::connect(menu_.Button(MenuControl::Options), &QPushButton::clicked, frame, [this] { Open(); });
    // "Options" follows "Speed" in the popup menu.
    QAction* options = new QAction(host_.Text(Row::Options), popup);
    const QList<QAction*> entries = popup->actions();
    const qsizetype at = speed ? entries.indexOf(speed) : -1;
    // With popup entries [A, Speed, B], Speed is at 1, so Options goes before B at index 2. If
    // Speed is absent or last, nullptr appends Options at the end.
    popup->insertAction(at >= 0 && at + 1 < entries.size() ? entries[at + 1] : nullptr, options);
    // The enabled state is refreshed only when the popup opens, so the screen is checked again
    // when the entry fires.
    QObject::connect(options, &QAction::triggered, frame, [this] {
        if (host_.CurrentScreen() == WindowScreen::Menu) Open();
    });
    // The window size and the deck are chosen between series, as from the menu's button.
    QObject::connect(popup, &QMenu::aboutToShow, frame,
                     [this, options] { options->setEnabled(host_.CurrentScreen() == WindowScreen::Menu); });
    return options;
}

} // namespace quor
