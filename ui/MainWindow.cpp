/*
 * Builds and runs the game's main window. The constructor loads the settings, checks both rosters,
 * wires the online hub, the screens, the table and the popup menu, and then starts two timers. The
 * window moves from the title to the menu to the table, and each input and paint handler
 * dispatches on screen_. Every size change follows the same order: ApplyWindowSize recomputes
 * geometry_ and reloads the background and card faces at that scale, then FitWindowToMode sizes
 * the window. waiting_ counts nested holds, and while it is above zero the 20 ms game tick does
 * nothing.
 */
#include "ui/MainWindow.h"
#include "ui/PhraseRows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>

#include "res/OwnPictures.h"
#include "storage/RosterFile.h"
#include "ui/FormColour.h"
#include "ui/ModuleNames.h"
#include "ui/NoticeBox.h"
#include "ui/Pictures.h"
#include "ui/modules/ModuleFiles.h"
#include "ui/modules/ModuleNotice.h"
#include "ui/widgets/CardsButton.h"

namespace quor {

// computer_ receives a lambda that reads settings_.ExpertLevel when it is called, so a level
// changed later in the options applies without rebuilding the players; settings_ is only loaded
// further down.
TForm1::TForm1(std::filesystem::path gameFolder, std::optional<std::uint64_t> seed,
               std::optional<std::string> serviceBase, QString installedModules)
    : folder_(std::move(gameFolder)), modules_{QString::fromStdString(folder_.string()),
                                               std::move(installedModules)},
      records_(folder_), computer_(PlayerSeedOf(seed), [this] { return settings_.ExpertLevel; }) {
    sound_ = std::make_unique<TSoundPlayer>();
    setWindowTitle("Quor");
    // The window keeps the design size until LeaveTitle applies the chosen window mode.
    setFixedSize(760, 500);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);

    settings_ = LoadSettings(folder_ / "Quor.ini");
    // The local roster is checked first, then the network one. A missing roster always overwrites
    // the message, while an incorrect one is reported only if no message is set yet.
    for (bool network : {false, true}) {
        const RosterStartCheck check = records_.CheckRosterAtStart(network);
        const QString path = QString::fromStdString(records_.RosterPath(network).string());
        if (check.outcome == RosterStartOutcome::Missing)
            startupError_ = Text(Row::CannotFindFile) + " \"" + path + "\"!";
        else if (check.outcome == RosterStartOutcome::Incorrect && startupError_.isEmpty())
            startupError_ = Text(Row::IncorrectFile) + " \"" + path + "\"!";
        // Any failed check, or a bad layout of the local roster, blocks saving the settings at
        // close.
        if (check.outcome != RosterStartOutcome::Ok || (!network && !check.layoutOk)) settingsBlocked_ = true;
        // Only the local roster's check can switch the language to 1.
        if (!network && check.StartInRussian()) settings_.Language = 1;
        if (check.outcome == RosterStartOutcome::Ok && !check.writable)
            QTimer::singleShot(0, this, [this, network] {
                QMessageBox::warning(this, Text(Row::GameName),
                                     RosterAttributesText(records_.RosterPath(network), RecordDialogs()));
            });
    }
    // From here on, storage notices raised by records_ appear as warning boxes.
    records_.SetNoticeSink([this](const StorageNotice& notice) {
        QMessageBox::warning(this, Text(Row::GameName), StorageNoticeText(notice, RecordDialogs()));
    });
    statisticsWatch_ = std::make_unique<StatisticsWatch>(records_, [this] {
        // The watch's callback only queues the box, so the warning never opens inside the watch's
        // own call.
        QTimer::singleShot(0, this, [this] {
            QMessageBox::warning(this, Text(Row::GameName), Text(Row::StatisticsFileInvalid));
        });
    });
    // The title is set again because the loaded settings may have changed the language.
    setWindowTitle(Text(Row::GameName));
    standardTexts_.Apply(settings_.Language);
    // This filter is application-wide, so every dialog frame created later passes through
    // dialogFrames_.
    qApp->installEventFilter(&dialogFrames_);

    online_ = std::make_unique<OnlineHub>(folder_, settings_, std::move(serviceBase));
    online_->SetHooks(OnlineWindowHooks{
        [this](RowKey row) { return Text(row); }, [this](const QString& text) { ShowNotice(text, {}); },
        [this](const QString& text) {
            return QMessageBox::question(this, Text(Row::GameName), text,
                                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        },
        [this](const QString& name) { PlaySoundEffect(name); }, [this](int ms) { tableScreen_->Pause(ms); },
        [this](bool busy) { HoldGame(busy); },
        [](bool busy) {
            // Qt stacks override cursors, so each busy call with true needs a matching call with
            // false to restore the arrow.
            if (busy)
                QApplication::setOverrideCursor(Qt::WaitCursor);
            else
                QApplication::restoreOverrideCursor();
        }});

    onlineSeams_ = std::make_unique<WindowOnlineServices>(online_->Services());
    // The window passes itself to the screens through its private ScreenHost base.
    ScreenHost& host = *this;
    menu_ = std::make_unique<MenuScreen>(host);
    tableScreen_ = std::make_unique<TableScreen>(host);
    tableScreen_->SetCardSpeaker([this](CardCode card) { SpeakCard(card); });
    table_ =
        std::make_unique<Table>(TableSeams{*tableScreen_, link_, computer_, records_, *onlineSeams_}, seed);
    net_ = std::make_unique<NetTable>(*table_, link_);
    tourney_ = std::make_unique<TourneyWindow>(host, *table_, link_, *tableScreen_);
    // When a tournament series ends, the tournament window is told.
    onlineSeams_->openTournamentWindow = [this] { tourney_->SeriesEnded(); };
    net_->onChat = [this](int role, const std::string& text, bool fromOther) {
        tableScreen_->Chat().AddLine(role, text, fromOther);
    };
    // The table keeps its own copy of these two options, taken from the loaded settings.
    table_->Settings().AnimateCards = settings_.AnimateCards;
    table_->Settings().ShowCardsAtEnd = settings_.ShowCardsAtEnd;
    options_ = std::make_unique<OptionsScreen>(host, *menu_, *tableScreen_);
    // BuildPopupMenu also creates dialogs_ from *table_ and online_, so it must run after both
    // exist.
    BuildPopupMenu();

    // timer1_ drives the title, menu and table every 20 ms; timer2_ checks the music every 55 ms.
    connect(&timer1_, &QTimer::timeout, this, &TForm1::Timer1Timer);
    timer1_.start(20);
    connect(&timer2_, &QTimer::timeout, this, &TForm1::Timer2Timer);
    timer2_.start(55);
}

TForm1::~TForm1() = default;

void TForm1::StartOnline() {
    // A roster whose line 17 carries "idd" at characters 7..9 belongs to a copy that does not count its
    // starts.
    const std::optional<Lines> roster = ReadRoster(records_.RosterPath(false));
    // A missing roster, or one shorter than 17 lines, counts the start.
    const bool countStart = !(roster && roster->size() >= 17 && (*roster)[16].substr(6, 3) == "idd");
    online_->Startup(settings_, countStart);
    RefreshMenu();
}

// Each "type/name" key is decoded by OwnImage once; whatever it returns, even a null image, is
// cached and returned from then on.
QImage TForm1::Picture(const QString& type, const QString& name) {
    const QString key = type + "/" + name;
    auto it = pictures_.find(key);
    if (it == pictures_.end()) it = pictures_.insert(key, OwnImage(type, name));
    return *it;
}

// Bundles the settings, the folder, the sound effects and the module folders that the record
// dialogs need.
DialogContext TForm1::RecordDialogs() {
    return DialogContext{settings_, folder_,
                         [this](std::string_view name) {
                             PlaySoundEffect(QString::fromUtf8(name.data(), qsizetype(name.size())));
                         },
                         modules_};
}

QString TForm1::Text(RowKey row) const {
    // The phrase comes from the built-in table in the current settings language.
    return QString::fromStdString(Phrase(BuiltInPhrases(), row, settings_.Language));
}

void TForm1::ShowNotice(const QString& line1, const QString& line2, const QString& link) {
    NoticeBox box(this, Text(Row::Attention), Text(Row::Ok), line1, line2, link, settings_.NewButtons);
    box.exec();
}

void TForm1::Timer1Timer() {
    // A flight, a pause or the computer's thinking holds the game: the driver
    // waits for it to end.
    if (waiting_ > 0) return;
    // tick_ advances only on ticks that are not held; the title animation is drawn from it.
    ++tick_;
    if (screen_ == Screen::Title) {
        update();
        return;
    }
    if (screen_ == Screen::Menu) {
        menu_->Tick();
        return;
    }
    if (screen_ == Screen::Table) table_->Timer1Timer();
}

void TForm1::SetTickInterval(int milliseconds) {
    // On a running timer, setInterval restarts the countdown, so an unchanged interval is skipped
    // to keep ticks from being delayed.
    if (milliseconds != timer1_.interval()) timer1_.setInterval(milliseconds);
}

void TForm1::LeaveTitle() {
    if (screen_ != Screen::Title) return;
    // Stopping and starting again makes the first menu tick fall a full 20 ms after the menu is
    // shown.
    timer1_.stop();
    ApplyWindowSize();
    ShowMenu(true);
    timer1_.start(20);
}

QSize TForm1::FullScreenClientArea() const {
    // Once maximised, the window's own client area is the measure.
    if (isVisible() && (windowState() & Qt::WindowMaximized)) return size();
    // Before that: the screen's work area less the frame the desktop draws around the window.
    const QRect area = screen() ? screen()->availableGeometry() : QRect(0, 0, 760, 500);
    const QMargins frame = isVisible() ? QMargins(geometry().left() - frameGeometry().left(),
                                                  geometry().top() - frameGeometry().top(),
                                                  frameGeometry().right() - geometry().right(),
                                                  frameGeometry().bottom() - geometry().bottom())
                                       : QMargins();
    // For example, a 1920 x 1040 work area with a frame of 8, 31, 8 and 8 gives 1904 x 1001. The
    // result never drops below half the design size, 380 x 250.
    return area.size().shrunkBy(frame).expandedTo(QSize(kDesignWidth, kDesignHeight) / 2);
}

void TForm1::FitWindowToMode() {
    if (settings_.WindowMode == 2) {
        // The limits left by setFixedSize are lifted first; otherwise the window could not grow
        // when maximised.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(geometry_.ClientW, geometry_.ClientH);
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    setWindowState(windowState() & ~Qt::WindowMaximized);
    setFixedSize(geometry_.ClientW, geometry_.ClientH);
    // The fixed-size window is centred on the screen's work area.
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Full screen follows the maximised client area whenever the desktop changes it.
    if (settings_.WindowMode != 2 || screen_ == Screen::Title) return;
    // Once the client area matches the geometry, nothing is rebuilt, which ends the chain of
    // resizes that refitting can set off.
    if (size() == QSize(geometry_.ClientW, geometry_.ClientH)) return;
    ApplyWindowSize();
    if (screen_ == Screen::Menu) ShowMenu(false);
    if (screen_ == Screen::Table) {
        tableScreen_->PlaceButtons();
        tableScreen_->ApplyControls();
    }
    update();
}

void TForm1::ApplyWindowSize() {
    const QSize fullArea = FullScreenClientArea();
    // The geometry must be set before the background and faces are loaded, because both are scaled
    // to it.
    geometry_ =
        GeometryFor(settings_.WindowMode, FullWidthDeck(settings_.Deck), fullArea.width(), fullArea.height());
    LoadBackground(modules_, settings_, geometry_, settings_.MenuTheme == 1, background_, ModuleNotice(this));
    backgroundThemed_ = settings_.MenuTheme == 1;
    tableScreen_->LoadFaces(geometry_, ModuleNotice(this));
}

void TForm1::LoadDesignBackground(bool themed) {
    // Nothing is reloaded if the same design's background is already loaded.
    if (backgroundThemed_ == themed && !background_.isNull()) return;
    LoadBackground(modules_, settings_, geometry_, themed, background_, ModuleNotice(this));
    backgroundThemed_ = themed;
}

void TForm1::ReloadBackground(const NoticeFn& notice) {
    LoadBackground(modules_, settings_, geometry_, settings_.MenuTheme == 1, background_, notice);
    backgroundThemed_ = settings_.MenuTheme == 1;
}

void TForm1::ReloadFaces(const NoticeFn& notice) {
    tableScreen_->LoadFaces(geometry_, notice);
}

void TForm1::ReloadBacks(const NoticeFn& notice) {
    tableScreen_->LoadBacks(geometry_, notice);
}

void TForm1::ShowMenu(bool rebuild) {
    // Coming back from a table of the other design: the menu's own background.
    if (screen_ == Screen::Table) LoadDesignBackground(settings_.MenuTheme == 1);
    screen_ = Screen::Menu;
    if (rebuild) FitWindowToMode();
    // Exiting to the menu and changing the name are disabled at the menu; TableControlsChanged
    // enables them again at the table.
    quitAction_->setEnabled(false);
    changeNameAction_->setEnabled(false);
    menu_->Show();
}

void TForm1::ReturnToMenu() {
    ShowMenu(true);
    // After the menu is rebuilt, the tournament window is told the player is back at the menu.
    tourney_->BackAtMenu();
}

void TForm1::RefreshMenu() {
    if (screen_ == Screen::Menu) ShowMenu(false);
}

void TForm1::EnterTable() {
    screen_ = Screen::Table;
    menu_->Hide();
    // The table has a design of its own.
    LoadDesignBackground(settings_.TableTheme == 1);
}

void TForm1::ExitToMenuConfirmed() {
    table_->QuitTable();
}

void TForm1::SetWindowMode(int mode) {
    // A mode outside 1..5 is clamped, for example 7 becomes 5 and 0 becomes 1.
    settings_.WindowMode = std::clamp(mode, 1, 5);
    ApplyWindowSize();
    FitWindowToMode();
    // The menu is rebuilt for the new size; at the table only the buttons are placed again.
    if (screen_ == Screen::Menu) ShowMenu(true);
    if (screen_ == Screen::Table) tableScreen_->PlaceButtons();
    update();
}

void TForm1::TableControlsChanged(const TTableControls& c) {
    SetTickInterval(c.Timer1Interval);
    quitAction_->setEnabled(c.MenuQuit);
    dialogs_->ControlsChanged();
    // The name of a club member can change during a local series.
    const TGameState& g = table_->State();
    // Renaming needs exit allowed, a local table, an account mode no higher than signed in, and no
    // network game.
    changeNameAction_->setEnabled(c.MenuQuit && g.IsLocalTable() && g.AccountMode <= kAccountSignedIn &&
                                  !settings_.NetGame);
}

void TForm1::paintEvent(QPaintEvent*) {
    // Music and online startup are queued behind the first paint, so the window is already drawn
    // when they run.
    if (!firstPaintDone_) {
        firstPaintDone_ = true;
        QTimer::singleShot(0, this, &TForm1::PrepareMusic);
        QTimer::singleShot(0, this, &TForm1::StartOnline);
    }
    QPainter p(this);
    PaintWindow(p);
    // The statistics watch is told of paints only once the title is gone.
    if (screen_ != Screen::Title) statisticsWatch_->Painted();
}

void TForm1::PaintWindow(QPainter& p) {
    // Pictures that must be scaled (on a dense screen, all of them) are smoothed, not blocky.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (screen_ == Screen::Title) {
        menu_->PaintTitle(p, tick_);
        return;
    }
    // Without a loaded background, the form colour from the settings fills the window.
    if (!background_.isNull())
        p.drawImage(0, 0, background_);
    else
        p.fillRect(rect(), QColor(QRgb(FormColour(settings_.BackgroundPicture, settings_.BackgroundColour,
                                                  settings_.MenuTheme))));
    if (screen_ == Screen::Menu) menu_->Paint(p);
    if (screen_ == Screen::Table) tableScreen_->Paint(p);
}

QImage TForm1::RenderAt(qreal ratio) {
    // For example, a 760 x 500 window at ratio 2 gives a 1520 x 1000 image. The device pixel ratio
    // keeps the painter in window coordinates.
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter p(&image);
    PaintWindow(p);
    return image;
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // The table screen gets each key press first; only keys it does not take reach QWidget.
    if (screen_ == Screen::Table && tableScreen_->KeyPressed(event)) return;
    QWidget::keyPressEvent(event);
}

void TForm1::keyReleaseEvent(QKeyEvent* event) {
    if (screen_ == Screen::Title) {
        LeaveTitle();
        return;
    }
    if (screen_ == Screen::Table) tableScreen_->KeyReleased(event);
    QWidget::keyReleaseEvent(event);
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
    if (screen_ == Screen::Title) {
        LeaveTitle();
        return;
    }
    if (screen_ == Screen::Menu) {
        menu_->MouseReleased(event);
        return;
    }
    // Both at the table and at any screen other than the title and menu, the table screen gets the
    // release first.
    if (!tableScreen_->MouseReleased(event)) QWidget::mouseReleaseEvent(event);
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
    // Every move is forwarded to the table screen, whatever screen is shown.
    tableScreen_->MouseMoved(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing during a running series asks first; any answer but Yes keeps the window open and the
    // series running.
    if (screen_ == Screen::Table && table_->State().Running) {
        PlaySoundEffect("WOpenFo");
        const QString question = Text(Row::LeaveGameQuestion) + " " + Text(Row::LeaveGameDataLost);
        if (QMessageBox::question(this, Text(Row::GameName), question) != QMessageBox::Yes) {
            event->ignore();
            return;
        }
        table_->CloseDuringSeries();
    }
    // The robots and the music stop before the settings are saved and the close is accepted.
    tourney_->Robots().Stop();
    sound_->CloseMusic();
    SaveSettingsOrWarn();
    event->accept();
}

void TForm1::SaveSettingsOrWarn() {
    // settingsBlocked_ goes with the settings; a warning appears only when saving fails.
    if (SaveSettings(folder_ / "Quor.ini", settings_, settingsBlocked_) == SaveResult::Failed)
        QMessageBox::critical(this, Text(Row::GameName), Text(Row::CannotSaveOptions));
}

} // namespace quor
