#include "ui/MainWindow.h"
#include "ui/FontFamilies.h"
#include "ui/widgets/CardsButton.h"
#include "ui/widgets/DialogFrame.h"
#include "ui/widgets/FitCaption.h"

#include "ui/CaptionColours.h"
#include "ui/FormColour.h"
#include "ui/ModuleNames.h"
#include "ui/modules/ModuleFiles.h"
#include "ui/modules/ModuleNotice.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDate>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMovie>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QResizeEvent>
#include <QScreen>

#include "core/Text1251.h"
#include "res/OwnPictures.h"
#include "storage/RosterFile.h"
#include "storage/RosterFormat.h"
#include "ui/PasswordDialog.h"
#include "ui/Phrases.h"
#include "ui/Pictures.h"
#include "ui/RosterCaptions.h"
#include "ui/dialogs/ChangeNameDialog.h"
#include "ui/dialogs/EndGameDialog.h"
#include "ui/dialogs/HistoryDialog.h"
#include "ui/dialogs/StatisticsDialog.h"
#include "ui/dialogs/TopTenDialog.h"

namespace quor {

TForm1::TForm1(std::filesystem::path gameFolder, std::optional<std::uint64_t> seed)
    : folder_(std::move(gameFolder)), records_(folder_), computer_(PlayerSeedOf(seed)),
      scene_(cards_, [this](const QString& type, const QString& name) { return Picture(type, name); }) {
    sound_ = std::make_unique<TSoundPlayer>();
    SetCardSpeaker([this](CardCode card) { SpeakCard(card); });

    table_ = std::make_unique<Table>(TableSeams{*this, link_, computer_, records_, online_}, seed);
    setWindowTitle("Quor");
    setFixedSize(760, 500);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);

    settings_ = LoadSettings(folder_ / "Quor.ini");
    TJexCardsButton::SetNewButtons(settings_.NewButtons);
    SetModuleFolders({QString::fromStdString(folder_.string()), InstalledModuleFolder()});
    for (bool network : {false, true}) {
        const RosterStartCheck check = records_.CheckRosterAtStart(network);
        const QString path = QString::fromStdString(records_.RosterPath(network).string());
        if (check.outcome == RosterStartOutcome::Missing)
            startupError_ = Text(RowA(93)) + " \"" + path + "\"!";
        else if (check.outcome == RosterStartOutcome::Incorrect && startupError_.isEmpty())
            startupError_ = Text(RowA(92)) + " \"" + path + "\"!";
        if (check.outcome != RosterStartOutcome::Ok || (!network && !check.layoutOk)) settingsBlocked_ = true;
        if (!network && check.StartInRussian()) settings_.Language = 1;
        if (check.outcome == RosterStartOutcome::Ok && !check.writable)
            QTimer::singleShot(0, this, [this, network] {
                QMessageBox::warning(this, Text(RowN(0)),
                                     RosterAttributesText(records_.RosterPath(network), RecordDialogs()));
            });
    }
    records_.SetNoticeSink([this](const StorageNotice& notice) {
        QMessageBox::warning(this, Text(RowN(0)), StorageNoticeText(notice, RecordDialogs()));
    });
    statisticsWatch_ = std::make_unique<StatisticsWatch>(records_, [this] {
        QTimer::singleShot(0, this, [this] { QMessageBox::warning(this, Text(RowN(0)), Text(RowB(222))); });
    });
    setWindowTitle(Text(RowN(0)));
    standardTexts_.Apply(settings_.Language);
    qApp->installEventFilter(&dialogFrames_);
    table_->Settings().AnimateCards = settings_.AnimateCards;
    table_->Settings().ShowCardsAtEnd = settings_.ShowCardsAtEnd;

    titlePictures_.logo = OwnImage("png", "Logo");
    // ImageList1: the four suit figures side by side, 60 x 70 each.
    const QImage figures = OwnImage("png", "ImageList1");
    for (int i = 0; i < 4; ++i) titlePictures_.suitFigures[i] = figures.copy(60 * i, 0, 60, 70);

    for (QPushButton*& button : menuButtons_) {
        button = new TJexCardsButton(this);
        button->hide();
    }
    for (int slot = 1; slot <= 5; ++slot)
        connect(menuButtons_[slot - 1], &QPushButton::clicked, this, [this, slot] { ChoosePlayer(slot); });
    connect(menuButtons_[5], &QPushButton::clicked, this, [this] { ChoosePlayer(6); });
    connect(menuButtons_[9], &QPushButton::clicked, this, [this] {
        settings_.RosterView = settings_.RosterView == 1 ? 2 : 1;
        FillRoster();
    });
    connect(menuButtons_[10], &QPushButton::clicked, this, &QWidget::close);
    connect(menuButtons_[6], &QPushButton::clicked, this, [this] { OpenTopTen(this, RecordDialogs()); });
    connect(menuButtons_[8], &QPushButton::clicked, this, [this] { OpenHistory(this, RecordDialogs()); });
    for (auto& panel : menuPanels_) {
        panel = new QLabel(this);
        panel->hide();
    }
    for (int i = 0; i < 2; ++i) {
        menuAnimations_[i] = new QLabel(this);
        menuAnimations_[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* movie = new QMovie(OwnPicturePath("gif", i == 0 ? "GifMenu1" : "GifMenu2"), QByteArray(), this);
        menuAnimations_[i]->setMovie(movie);
        menuAnimations_[i]->hide();
    }

    button7_ = new TJexCardsButton(this);
    button8_ = new TJexCardsButton(this);
    for (QPushButton* b : {button7_, button8_}) {
        b->hide();
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(button7_, &QPushButton::clicked, this, [this] { table_->Button7Click(); });
    // "Exit to menu" at the end of a deal ends the series with scoring; only
    // the popup's entry of the same name leaves without it.
    connect(button8_, &QPushButton::clicked, this, [this] { table_->Button8Click(); });
    BuildPopupMenu();

    connect(&timer1_, &QTimer::timeout, this, &TForm1::Timer1Timer);
    timer1_.start(20);
    connect(&timer2_, &QTimer::timeout, this, &TForm1::Timer2Timer);
    timer2_.start(55);
}

TForm1::~TForm1() = default;

QImage TForm1::Picture(const QString& type, const QString& name) {
    const QString key = type + "/" + name;
    auto it = pictures_.find(key);
    if (it == pictures_.end()) it = pictures_.insert(key, OwnImage(type, name));
    return *it;
}

QImage TForm1::CaptionPicture(const QString& name, int colour) {
    const QString key = "caption/" + name + "/" + QString::number(colour);
    auto it = pictures_.find(key);
    if (it == pictures_.end()) it = pictures_.insert(key, RecolourCaption(Picture("png", name), colour));
    return *it;
}

DialogContext TForm1::RecordDialogs() {
    return DialogContext{settings_, folder_, [this](std::string_view name) { PlaySound(name, false); }};
}

void TForm1::ShowEndOfGameDialog(int topTenPlace) {
    const TGameState& g = table_->State();
    ShowEndOfGame(this, RecordDialogs(),
                  EndGameResult{topTenPlace, g.NewTotal, 0, g.AccountMode, g.IsNetworkTable()});
}

QString TForm1::Text(RowKey row) const {
    return QString::fromStdString(Phrase(BuiltInPhrases(), row, settings_.Language));
}

QPushButton* TForm1::MenuButton(MenuControl control) const {
    switch (control) {
    case MenuControl::Roster1:
        return menuButtons_[0];
    case MenuControl::Roster2:
        return menuButtons_[1];
    case MenuControl::Roster3:
        return menuButtons_[2];
    case MenuControl::Roster4:
        return menuButtons_[3];
    case MenuControl::Roster5:
        return menuButtons_[4];
    case MenuControl::NewPlayer:
        return menuButtons_[5];
    case MenuControl::TopTenButton:
        return menuButtons_[6];
    case MenuControl::Options:
        return menuButtons_[7];
    case MenuControl::History:
        return menuButtons_[8];
    case MenuControl::Mode:
        return menuButtons_[9];
    case MenuControl::Exit:
        return menuButtons_[10];
    default:
        return nullptr;
    }
}

void TForm1::Timer1Timer() {
    // A flight, a pause or the computer's thinking holds the game: the driver
    // waits for it to end.
    if (waiting_ > 0) return;
    ++tick_;
    if (screen_ == Screen::Title) {
        update();
        return;
    }
    if (screen_ == Screen::Menu) {
        candlePhase_ = (candlePhase_ + 1) % 6;
        update(MenuRect(geometry_, MenuControl::Candle1).united(MenuRect(geometry_, MenuControl::Candle2)));
        return;
    }
    if (screen_ == Screen::Table) table_->Timer1Timer();
}

void TForm1::LeaveTitle() {
    if (screen_ != Screen::Title) return;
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
    return area.size().shrunkBy(frame).expandedTo(QSize(kDesignWidth, kDesignHeight) / 2);
}

void TForm1::FitWindowToMode() {
    if (settings_.WindowMode == 2) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(geometry_.ClientW, geometry_.ClientH);
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    setWindowState(windowState() & ~Qt::WindowMaximized);
    setFixedSize(geometry_.ClientW, geometry_.ClientH);
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Full screen follows the maximised client area whenever the desktop changes it.
    if (settings_.WindowMode != 2 || screen_ == Screen::Title) return;
    if (size() == QSize(geometry_.ClientW, geometry_.ClientH)) return;
    ApplyWindowSize();
    if (screen_ == Screen::Menu) ShowMenu(false);
    if (screen_ == Screen::Table) {
        PlaceTableButtons();
        ApplyControls();
    }
    update();
}

void TForm1::ApplyWindowSize() {
    const QSize fullArea = FullScreenClientArea();
    geometry_ =
        GeometryFor(settings_.WindowMode, FullWidthDeck(settings_.Deck), fullArea.width(), fullArea.height());
    LoadBackground(settings_, geometry_, settings_.MenuTheme == 1, background_, ModuleNotice(this));
    backgroundThemed_ = settings_.MenuTheme == 1;
    LoadFaces(settings_, geometry_, deckPictures_, ModuleNotice(this));
    cards_.SetGeometry(geometry_);
}

void TForm1::LoadDesignBackground(bool themed) {
    if (backgroundThemed_ == themed && !background_.isNull()) return;
    LoadBackground(settings_, geometry_, themed, background_, ModuleNotice(this));
    backgroundThemed_ = themed;
}

void TForm1::ShowMenu(bool rebuild) {
    // Coming back from a table of the other design: the menu's own background.
    if (screen_ == Screen::Table) LoadDesignBackground(settings_.MenuTheme == 1);
    screen_ = Screen::Menu;
    if (rebuild) FitWindowToMode();
    quitAction_->setEnabled(false);
    changeNameAction_->setEnabled(false);
    const QString navy = "QPushButton { background: #000080; color: #00FFFF; border: 1px solid #4040C0; }"
                         "QPushButton:hover { color: #FFFF00; }";
    const QString red = "QPushButton { background: #C00000; color: white; border: 1px solid #FF4040; }"
                        "QPushButton:hover { color: #FFFF00; }";
    const MenuControl controls[11] = {MenuControl::Roster1,      MenuControl::Roster2, MenuControl::Roster3,
                                      MenuControl::Roster4,      MenuControl::Roster5, MenuControl::NewPlayer,
                                      MenuControl::TopTenButton, MenuControl::Options, MenuControl::History,
                                      MenuControl::Mode,         MenuControl::Exit};
    const RowKey rows[6] = {RowA(3), RowA(2), RowA(5), RowA(4), RowA(1), RowA(0)};
    QFont decor = CoveringFont(QString::fromStdString(settings_.FontNames[0]), settings_.Language, false);
    decor.setPixelSize(RoundHalfEven(20 * settings_.FontPercent[0] / 100.0 * geometry_.Scale *
                                     (geometry_.WindowMode == 1 ? 1.0 : 0.9)));
    QFont fixed = CoveringFont(QString::fromStdString(settings_.FontNames[geometry_.WindowMode == 1 ? 2 : 3]),
                               settings_.Language, true, true);
    fixed.setPixelSize(geometry_.WindowMode == 1 ? 11 : RoundHalfEven(geometry_.Scale * 16));
    fixed.setBold(geometry_.WindowMode != 1);
    const bool themed = settings_.MenuTheme == 1;
    for (int i = 0; i < 11; ++i) {
        QPushButton* b = menuButtons_[i];
        b->setGeometry(MenuRect(geometry_, controls[i]));
        if (themed) {
            // The themed menu: every button wears the card face with the gold captions.
            b->setStyleSheet({});
            StyleCardsButton(b, DCards, kButtonTextColour);
        } else {
            b->setStyleSheet(i <= 5 ? navy : red); // the club and "New Player" navy, the rest red
            StyleCardsButton(b, i <= 5 ? DNavy : DRed, i <= 5 ? QColor(0x00, 0xFF, 0xFF) : QColor(Qt::white));
        }
        b->setFont(i < 5 ? fixed : decor);
        if (i == 5) b->setText(Text(rows[5]));
        if (i >= 6) b->setText(Text(rows[i - 6]));
        b->show();
    }
    const MenuControl panels[4] = {MenuControl::TopTen1, MenuControl::TopTen2, MenuControl::TopTen3,
                                   MenuControl::Heading};
    for (int i = 0; i < 4; ++i) {
        QLabel* panel = menuPanels_[i];
        panel->setGeometry(MenuRect(geometry_, panels[i]));
        panel->setFont(fixed);
        panel->setAlignment(Qt::AlignCenter);
        if (themed)
            panel->setStyleSheet(i == 3
                                     ? "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFF4D8,"
                                       " stop:1 #E8D8A8); color: #803232; border: 1px solid #C8AF32;"
                                       " border-radius: 5px;"
                                     : "background: rgba(60, 0, 90, 170); color: #C8AF32;"
                                       " border: 1px solid #C8AF32; border-radius: 5px;");
        else
            panel->setStyleSheet(i == 3 ? "background: #0000FF; color: white;"
                                        : "background: #000080; color: #00FFFF; border: 1px solid #4040C0;");
        panel->show();
    }
    const MenuControl animations[2] = {MenuControl::Animation1, MenuControl::Animation2};
    for (int i = 0; i < 2; ++i) {
        menuAnimations_[i]->setGeometry(MenuRect(geometry_, animations[i]));
        menuAnimations_[i]->show();
        // Without the animation setting the pictures stand still where they last were.
        if (settings_.MenuAnimation)
            menuAnimations_[i]->movie()->start();
        else
            menuAnimations_[i]->movie()->setPaused(true);
    }
    FillRoster();
    FitMenuTexts(true);
    update();
}

void TForm1::FillRoster() {
    const std::optional<Lines> roster = ReadRoster(records_.RosterPath(settings_.NetGame));
    const QFont measureFont =
        CoveringFont(QString::fromStdString(settings_.FontNames[2]), settings_.Language, true, true);
    QFont measuring = measureFont;
    measuring.setPixelSize(11);
    const QFontMetrics metrics(measuring);
    const TextWidth width = [&](const std::string& utf8) {
        return metrics.horizontalAdvance(QString::fromStdString(utf8));
    };
    for (int slot = 1; slot <= 5; ++slot) {
        QPushButton* b = menuButtons_[slot - 1];
        const std::string line = roster && roster->size() >= 5 ? (*roster)[slot - 1] : EmptyEntry();
        b->setText(QString::fromStdString(RosterCaption(line, settings_.RosterView, width)));
        b->setEnabled(!EntryIsEmpty(line));
    }
    if (roster && roster->size() >= 8)
        for (int k = 0; k < 3; ++k)
            menuPanels_[k]->setText(QString::fromStdString(TopTenCaption((*roster)[5 + k], width)));
    menuPanels_[3]->setText(Text(RowA(6 + settings_.RosterView)));
}

void TForm1::ChoosePlayer(int slot) {
    if (screen_ != Screen::Menu) return;
    QString memberName, storedPassword;
    if (slot <= 5) {
        const std::optional<Lines> roster = ReadRoster(records_.RosterPath(settings_.NetGame));
        if (!roster || roster->size() < 5 || EntryIsEmpty((*roster)[slot - 1])) return;
        const std::string& line = (*roster)[slot - 1];
        memberName = QString::fromStdString(Cp1251ToUtf8(line.substr(0, 20)));
        storedPassword = QString::fromStdString(
            Cp1251ToUtf8(DecodePassword(line.size() >= 59 ? line.substr(44, 15) : "").value_or("")));
    }
    PlaySoundEffect("WOpenFo");
    TFormPassword dialog(this, settings_.Language, slot == 6, memberName, storedPassword, lastNewName_);
    if (dialog.exec() != QDialog::Accepted) return;
    StartSeries(slot, dialog.Name(), dialog.Password());
}

void TForm1::StartSeries(int slot, const QString& name, const QString& password) {
    if (slot == kNewPlayerSlot) {
        lastNewName_ = name;
        records_.SetNewPlayerPassword(Utf8ToCp1251Lossy(password.toStdString()));
    }
    SeriesStart start;
    start.playerSlot = slot;
    start.playerName = name.toStdString();
    // A player of the network club sits at a network table, whose roster is "Quor.net"; this
    // copy hosts it, and the seats no client has taken are the computer's.
    start.kind = settings_.NetGame ? TableKind::Host : TableKind::Local;
    table_->StartSeries(start);
}

void TForm1::ExitToMenuConfirmed() {
    table_->QuitTable();
}

void TForm1::AskExitToMenu() {
    PlaySoundEffect("WOpenFo");
    if (screen_ != Screen::Table) return;
    const QString question = Text(RowA(22)) + "\n" + Text(RowA(23));
    if (QMessageBox::question(this, Text(RowN(0)), question) == QMessageBox::Yes) ExitToMenuConfirmed();
}

void TForm1::LayOutTable() {
    screen_ = Screen::Table;
    deckPictures_.shownBack = ChooseBack(settings_, QDate::currentDate(),
                                         [](int n) { return int(QRandomGenerator::global()->bounded(n)); });
    for (QPushButton* b : menuButtons_) b->hide();
    for (QLabel* p : menuPanels_) p->hide();
    for (QLabel* a : menuAnimations_) {
        a->movie()->setPaused(true);
        a->hide();
    }
    // The table has a design of its own.
    LoadDesignBackground(settings_.TableTheme == 1);
    scene_.Reset();
    const bool openHands = scene_.State().OpenHands;
    scene_.State().OpenHands = openHands && table_->State().IsLocalTable();
    PlaceTableButtons();
    ApplyControls();
    update();
}

void TForm1::PlaceTableButtons() {
    const int left = RoundHalfEven(geometry_.ScaleX * 556);
    const int width = RoundHalfEven(geometry_.ScaleX * 160);
    button7_->setGeometry(left, RoundHalfEven(geometry_.ScaleY * 305), width, geometry_.MapLen(30));
    button8_->setGeometry(left, RoundHalfEven(geometry_.ScaleY * 305 + geometry_.ScaleY * 30), width,
                          geometry_.MapLen(30));
    const QString red = "QPushButton { background: #C00000; color: white; border: 1px solid #FF4040; }"
                        "QPushButton:hover { color: #FFFF00; } QPushButton:disabled { color: #E08080; }";
    QFont decor = CoveringFont(QString::fromStdString(settings_.FontNames[0]), settings_.Language, false);
    decor.setPixelSize(RoundHalfEven(20 * settings_.FontPercent[0] / 100.0 * geometry_.Scale *
                                     (geometry_.WindowMode == 1 ? 1.0 : 0.9)));
    for (QPushButton* b : {button7_, button8_}) {
        if (settings_.TableTheme == 1) {
            b->setStyleSheet({});
            StyleCardsButton(b, DCards, kButtonTextColour);
        } else {
            b->setStyleSheet(red);
            StyleCardsButton(b, DRed, Qt::white);
        }
        b->setFont(decor);
    }
    QFont bold = decor;
    bold.setBold(true);
    button8_->setFont(bold);
    for (QPushButton* b : {button7_, button8_}) {
        RememberFullCaptionSize(b);
        // The capsule's rounded ends take part of the width.
        FitCaption(b, b->height() / 3);
    }
}

void TForm1::SetWindowMode(int mode) {
    settings_.WindowMode = std::clamp(mode, 1, 5);
    ApplyWindowSize();
    FitWindowToMode();
    if (screen_ == Screen::Menu) ShowMenu(true);
    if (screen_ == Screen::Table) PlaceTableButtons();
    update();
}

void TForm1::HideTable() {
    timer1_.setInterval(20);
    button7_->hide();
    button8_->hide();
    scene_.Reset();
    update();
}

void TForm1::ShowMenu() {
    ShowMenu(true);
}

void TForm1::ControlsChanged() {
    ApplyControls();
}

void TForm1::ApplyControls() {
    const TTableControls& c = table_->Controls();
    if (c.Timer1Interval != timer1_.interval()) timer1_.setInterval(c.Timer1Interval);
    quitAction_->setEnabled(c.MenuQuit);
    dialogs_->ControlsChanged();
    // The name of a club member can change during a local series.
    const TGameState& g = table_->State();
    changeNameAction_->setEnabled(c.MenuQuit && g.IsLocalTable() && g.AccountMode <= kAccountSignedIn &&
                                  !settings_.NetGame);
    const auto caption = [this](Caption which) {
        switch (which) {
        case Caption::ToBegin:
            return Text(RowB(4));
        case Caption::Ok:
            return Text(RowA(26));
        case Caption::NextGame:
            return Text(RowB(5));
        case Caption::ExitToMenu:
            return Text(RowA(21));
        case Caption::None:
            break;
        }
        return QString();
    };
    const std::pair<QPushButton*, const TButtonState*> buttons[2] = {{button7_, &c.Button7},
                                                                     {button8_, &c.Button8}};
    for (const auto& [button, state] : buttons) {
        // A new caption is fitted to its button; an unchanged one already is.
        const QString text = caption(state->caption);
        if (button->text() != text) {
            button->setText(text);
            FitCaption(button, button->height() / 3);
        }
        button->setEnabled(state->enabled);
        button->setVisible(screen_ == Screen::Table && state->visible);
    }
    update();
}

void TForm1::ShowReadError(const std::string& path) {
    QMessageBox::critical(this, Text(RowN(0)), Text(RowA(93)) + " \"" + QString::fromStdString(path) + "\"!");
}

void TForm1::ShowFault(const std::string& what) {
    // The deal has gone on; the fault is for the log, not a question to the player.
    qWarning("quor: %s", what.c_str());
}

void TForm1::paintEvent(QPaintEvent*) {
    if (!firstPaintDone_) {
        firstPaintDone_ = true;
        QTimer::singleShot(0, this, &TForm1::PrepareMusic);
    }
    QPainter p(this);
    if (screen_ == Screen::Title) {
        PaintTitle(p, tick_, Text(RowN(1)), "Quor - a card game for four", "2026", titlePictures_);
        return;
    }
    if (!background_.isNull())
        p.drawImage(0, 0, background_);
    else
        p.fillRect(rect(), QColor(QRgb(FormColour(settings_.BackgroundPicture, settings_.BackgroundColour,
                                                  settings_.MenuTheme))));
    statisticsWatch_->Painted();
    if (screen_ == Screen::Menu) PaintMenu(p);
    if (screen_ == Screen::Table) PaintTable(p);
}

void TForm1::PaintMenu(QPainter& p) {
    const auto draw = [&](MenuControl control, const QString& type, const QString& name, int colour = 1) {
        const QImage image = colour == 1 ? Picture(type, name) : CaptionPicture(name, colour);
        if (!image.isNull()) p.drawImage(MenuRect(geometry_, control), image);
    };
    const QString code = QString::fromStdString(PictureCode(settings_.Language));
    draw(MenuControl::Caption, "png", "Cap" + code, settings_.CaptionColour);
    draw(MenuControl::Elite, "png", (settings_.NetGame ? "Net__" : "Elite") + code, settings_.CaptionColour);
    draw(MenuControl::Title, "png", "GTitle");
    draw(MenuControl::Animation1, "png", "PngMenu1");
    draw(MenuControl::Animation2, "png", "PngMenu2");
    PaintCandles(p);
}

void TForm1::PaintCandles(QPainter& p) {
    const QImage flames = Picture("png", "ImageList2");
    const MenuControl candles[2] = {MenuControl::Candle1, MenuControl::Candle2};
    for (int c = 0; c < 2; ++c) {
        const QRect candle = MenuRect(geometry_, candles[c]);
        const QImage picture = Picture("png", c == 0 ? "ImageSvLeft" : "ImageSvRight");
        if (!picture.isNull()) p.drawImage(candle.topLeft(), picture);
        if (flames.isNull()) continue;
        for (int f = 0; f < 3; ++f) {
            const int frame = CandleFrame(candlePhase_, c * 3 + f);
            const QPoint at = candle.topLeft() + QPoint(kFlameOffsets[f][0], kFlameOffsets[f][1]);
            p.drawImage(at, flames, QRect(20 * frame, 0, 20, 30));
        }
    }
}

void TForm1::PaintTable(QPainter& p) {
    scene_.Paint(p, table_->State(), Deck(), TableTexts());
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (screen_ == Screen::Table && table_->State().Running) {
        PlaySoundEffect("WOpenFo");
        const QString question = Text(RowA(24)) + " " + Text(RowA(25));
        if (QMessageBox::question(this, Text(RowN(0)), question) != QMessageBox::Yes) {
            event->ignore();
            return;
        }
        table_->CloseDuringSeries();
    }
    sound_->CloseMusic();
    SaveSettingsOrWarn();
    event->accept();
}

} // namespace quor
