/*
 * Runs the main menu screen. It has eleven card buttons in kButtonControls order, four text
 * panels, two animated pictures and the OnlineMenu. Show lays out and styles everything for the
 * menu theme, then fills the roster buttons from the roster file through FillRoster. Choosing a
 * roster slot or the new player opens the password dialog, which can seat a network table, and
 * then StartSeries. Paint draws the caption pictures, recoloured and cached per colour. Tick moves
 * the candle flames on and repaints only them.
 */
#include "ui/screens/MenuScreen.h"
#include "ui/PhraseRows.h"
#include "ui/online/OnlineMenu.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QPushButton>

#include "core/Table.h"
#include "core/Text1251.h"
#include "res/OwnPictures.h"
#include "storage/GameFolderRecords.h"
#include "storage/RosterFile.h"
#include "storage/RosterFormat.h"
#include "storage/ServiceCipher.h"
#include "ui/CaptionColours.h"
#include "ui/FontFamilies.h"
#include "ui/PasswordDialog.h"
#include "ui/Pictures.h"
#include "ui/RosterCaptions.h"
#include "ui/TableMotion.h"
#include "ui/dialogs/HistoryDialog.h"
#include "ui/dialogs/TopTenDialog.h"
#include "ui/net/NetTable.h"
#include "ui/net/NetworkSection.h"
#include "ui/net/WaitDialog.h"
#include "ui/screens/ButtonFaces.h"
#include "ui/widgets/CardsButton.h"
#include "ui/widgets/FitCaption.h"
#include <QMessageBox>

namespace quor {
namespace {

// The index here is the index into buttons_: 0 to 4 are the roster slots, 5 is the new player, and
// 6 to 10 follow. Show, FillRoster and the click connections rely on this order.
constexpr MenuControl kButtonControls[11] = {
    MenuControl::Roster1, MenuControl::Roster2,   MenuControl::Roster3,      MenuControl::Roster4,
    MenuControl::Roster5, MenuControl::NewPlayer, MenuControl::TopTenButton, MenuControl::Options,
    MenuControl::History, MenuControl::Mode,      MenuControl::Exit};

// The captions of "New Player" and of the five buttons after it.
const RowKey kButtonRows[6] = {Row::TopTen, Row::Options, Row::History, Row::Mode, Row::Exit, Row::NewPlayer};

// The roster's heading: games and score, or games and rating.
RowKey RosterHeading(int rosterView) {
    // View 2 shows the rating heading; any other view shows the score heading.
    return rosterView == 2 ? Row::RosterHeadingRating : Row::RosterHeadingScore;
}

} // namespace

MenuScreen::MenuScreen(ScreenHost& host) : host_(host), online_(std::make_unique<OnlineMenu>(host)) {
    QWidget* frame = &host_.Frame();
    titlePictures_.logo = OwnImage("png", "Logo");
    // ImageList1: the four suit figures side by side, 60 x 70 each.
    const QImage figures = OwnImage("png", "ImageList1");
    // The strip is cut into four 60 × 70 figures by x offset.
    for (int i = 0; i < 4; ++i) titlePictures_.suitFigures[i] = figures.copy(60 * i, 0, 60, 70);

    // The buttons start hidden; Show gives them their place, style and captions.
    for (QPushButton*& button : buttons_) {
        auto* face = new TJexCardsButton(frame);
        face->SetNata(host_.Settings().NewButtons);
        face->hide();
        button = face;
    }
    for (int slot = 1; slot <= 5; ++slot)
        QObject::connect(buttons_[slot - 1], &QPushButton::clicked, frame,
                         [this, slot] { ChoosePlayer(slot); });
    // The new player goes through ChoosePlayer as slot 6, after the five roster slots.
    QObject::connect(buttons_[5], &QPushButton::clicked, frame, [this] { ChoosePlayer(6); });
    QObject::connect(buttons_[9], &QPushButton::clicked, frame, [this] {
        TSettings& settings = host_.Settings();
        // The mode button switches view 1 to 2 and any other value to 1, then re-captions the
        // roster.
        settings.RosterView = settings.RosterView == 1 ? 2 : 1;
        FillRoster();
    });
    QObject::connect(buttons_[10], &QPushButton::clicked, frame, &QWidget::close);
    QObject::connect(buttons_[6], &QPushButton::clicked, frame, [this] {
        // The themed design shows the roster's top ten as a page of the world window.
        if (host_.Settings().DialogTheme)
            online_->OpenWorld(WorldOpening::TopTenButton);
        else
            OpenTopTen(&host_.Frame(), host_.RecordDialogs());
    });
    QObject::connect(buttons_[8], &QPushButton::clicked, frame,
                     [this] { OpenHistory(&host_.Frame(), host_.RecordDialogs()); });
    for (auto& panel : panels_) {
        panel = new QLabel(frame);
        panel->hide();
    }
    for (int i = 0; i < 2; ++i) {
        animations_[i] = new QLabel(frame);
        animations_[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* movie =
            new QMovie(OwnPicturePath("gif", i == 0 ? "GifMenu1" : "GifMenu2"), QByteArray(), frame);
        animations_[i]->setMovie(movie);
        animations_[i]->hide();
    }
}

// Searches kButtonControls by index; controls that are not buttons, such as the candles, give
// nullptr.
QPushButton* MenuScreen::Button(MenuControl control) const {
    for (int i = 0; i < 11; ++i)
        if (kButtonControls[i] == control) return buttons_[i];
    return nullptr;
}

void MenuScreen::PaintTitle(QPainter& p, int tick) {
    quor::PaintTitle(p, tick, host_.Text(Row::GameNameCapitals), "Quor - a card game for four", "2026",
                     titlePictures_);
}

MenuScreen::~MenuScreen() = default;

void MenuScreen::Show() {
    online_->BackAtMenu();
    const TSettings& settings = host_.Settings();
    const Geometry& geometry = host_.CurrentGeometry();
    const QString navy = "QPushButton { background: #000080; color: #00FFFF; border: 1px solid #4040C0; }"
                         "QPushButton:hover { color: #FFFF00; }";
    const QString red = "QPushButton { background: #C00000; color: white; border: 1px solid #FF4040; }"
                        "QPushButton:hover { color: #FFFF00; }";
    const QFont decor = DecorButtonFont(settings, geometry);
    // The small window (mode 1) uses font 2 at a fixed 11 pixels, not bold. Other modes use font 3
    // at Scale × 16, rounded, in bold; for example Scale 1.5 gives 24 pixels.
    QFont fixed = CoveringFont(QString::fromStdString(settings.FontNames[geometry.WindowMode == 1 ? 2 : 3]),
                               settings.Language, true, true);
    fixed.setPixelSize(geometry.WindowMode == 1 ? 11 : RoundHalfEven(geometry.Scale * 16));
    fixed.setBold(geometry.WindowMode != 1);
    const bool themed = settings.MenuTheme == 1;
    for (int i = 0; i < 11; ++i) {
        QPushButton* b = buttons_[i];
        b->setGeometry(MenuRect(geometry, kButtonControls[i]));
        if (themed) {
            // The themed menu: every button wears the card face with the gold captions.
            b->setStyleSheet({});
            StyleCardsButton(b, DCards, kButtonTextColour);
        } else {
            // In the plain menu, buttons 0 to 5 are navy and 6 to 10 are red, both in the style
            // sheet and in the card face.
            b->setStyleSheet(i <= 5 ? navy : red); // the club and "New Player" navy, the rest red
            StyleCardsButton(b, i <= 5 ? DNavy : DRed, i <= 5 ? QColor(0x00, 0xFF, 0xFF) : QColor(Qt::white));
        }
        // The roster slots use the fixed font so their columns line up; the named buttons use the
        // decorative font.
        b->setFont(i < 5 ? fixed : decor);
        // Only the named buttons get their captions here; the roster captions come from FillRoster
        // below.
        if (i == 5) b->setText(host_.Text(kButtonRows[5]));
        if (i >= 6) b->setText(host_.Text(kButtonRows[i - 6]));
        b->show();
    }
    const MenuControl panels[4] = {MenuControl::TopTen1, MenuControl::TopTen2, MenuControl::TopTen3,
                                   MenuControl::Heading};
    for (int i = 0; i < 4; ++i) {
        QLabel* panel = panels_[i];
        panel->setGeometry(MenuRect(geometry, panels[i]));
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
        animations_[i]->setGeometry(MenuRect(geometry, animations[i]));
        animations_[i]->show();
    }
    // Without the animation setting the pictures stand still where they last were.
    ApplyAnimationSetting();
    online_->Show();
    // FillRoster runs after online_->Show, and FitTexts runs after the captions are set;
    // fontsJustSet is true because the fonts were just changed above.
    FillRoster();
    FitTexts(true);
    host_.Frame().update();
}

void MenuScreen::Hide() {
    online_->Hide();
    for (QPushButton* b : buttons_) b->hide();
    for (QLabel* p : panels_) p->hide();
    for (QLabel* a : animations_) {
        // The movies are paused before hiding, so they do not run behind other screens.
        a->movie()->setPaused(true);
        a->hide();
    }
}

void MenuScreen::ApplyAnimationSetting() {
    for (QLabel* a : animations_) {
        if (host_.Settings().MenuAnimation)
            a->movie()->start();
        else
            a->movie()->setPaused(true);
    }
}

// Re-reads the roster file on each call. Fewer than five lines make every slot an empty entry, and
// slots with empty entries are disabled. Widths are measured with font 2 at 11 pixels, the same
// font the small window's roster buttons use.
void MenuScreen::FillRoster() {
    const TSettings& settings = host_.Settings();
    const std::optional<Lines> roster = ReadRoster(host_.Records().RosterPath(settings.NetGame));
    QFont measuring =
        CoveringFont(QString::fromStdString(settings.FontNames[2]), settings.Language, true, true);
    measuring.setPixelSize(11);
    const QFontMetrics metrics(measuring);
    const TextWidth width = [&](const std::string& utf8) {
        return metrics.horizontalAdvance(QString::fromStdString(utf8));
    };
    for (int slot = 1; slot <= 5; ++slot) {
        QPushButton* b = buttons_[slot - 1];
        const std::string line = roster && roster->size() >= 5 ? (*roster)[slot - 1] : EmptyEntry();
        b->setText(QString::fromStdString(RosterCaption(line, settings.RosterView, width)));
        b->setEnabled(!EntryIsEmpty(line));
    }
    // The account caption replaces slot 5 after the roster. In the plain menu it is restyled red;
    // the themed menu keeps the card face.
    if (online_->AccountEntryShown()) {
        // The signed-in account takes the fifth entry, in red.
        buttons_[4]->setText(online_->AccountCaption(settings.RosterView));
        buttons_[4]->setEnabled(true);
        if (settings.MenuTheme != 1) {
            buttons_[4]->setStyleSheet("QPushButton { background: #C00000; color: white; border: 1px solid "
                                       "#FF4040; } QPushButton:hover { color: #FFFF00; }");
            StyleCardsButton(buttons_[4], DRed, QColor(Qt::white));
        }
    }
    if (roster && roster->size() >= 8)
        for (int k = 0; k < 3; ++k)
            panels_[k]->setText(QString::fromStdString(TopTenCaption((*roster)[5 + k], width)));
    panels_[3]->setText(host_.Text(RosterHeading(settings.RosterView)));
}

// Deciphers the stored records address, or uses the built-in one when deciphering gives no value.
// It then replaces the path with "/ip" and drops the query, keeping the scheme and host.
QUrl MenuScreen::ExternalAddressPage(const TSettings& settings) {
    // The service's own page beside its records address.
    const std::string records =
        DecipherAddress(settings.RecordsServiceAddress).value_or(std::string(kBuiltInRecordsAddress));
    QUrl page(QString::fromStdString(records));
    page.setPath("/ip");
    page.setQuery(QString());
    return page;
}

void MenuScreen::ChoosePlayer(int slot) {
    // Clicks that arrive while another screen is current are ignored.
    if (host_.CurrentScreen() != WindowScreen::Menu) return;
    // While the account entry shows, slot 5 opens the online account and not the password dialog.
    if (slot == 5 && online_->AccountEntryShown()) {
        online_->OpenFromRoster();
        return;
    }
    const TSettings& settings = host_.Settings();
    QString memberName, storedPassword;
    if (slot <= 5) {
        // The roster is re-read at click time. The name is the entry's first 20 characters. The
        // stored password comes from characters 44 to 58, and only when the line is at least 59
        // characters long.
        const std::optional<Lines> roster = ReadRoster(host_.Records().RosterPath(settings.NetGame));
        if (!roster || roster->size() < 5 || EntryIsEmpty((*roster)[slot - 1])) return;
        const std::string& line = (*roster)[slot - 1];
        memberName = QString::fromStdString(Cp1251ToUtf8(line.substr(0, 20)));
        storedPassword = QString::fromStdString(
            Cp1251ToUtf8(DecodePassword(line.size() >= 59 ? line.substr(44, 15) : "").value_or("")));
    }
    host_.PlaySoundEffect("WOpenFo");
    // Slot 6 opens the dialog in new-player mode, with no stored name or password.
    TFormPassword dialog(&host_.Frame(), settings.Language, slot == 6, memberName, storedPassword,
                         lastNewName_, settings.NewButtons);
    if (settings.NetGame) {
        TSettings& stored = host_.Settings();
        // In the network club, the password dialog gets a network section and a callback that
        // seats the table through SeatNetworkTable.
        auto* section = new NetworkSection(&dialog, settings.Language, stored.PeerAddress, stored.PeerPort,
                                           ExternalAddressPage(stored), host_.GameFolder());
        dialog.AddNetworkSection(section, lastNewName_,
                                 [this, &dialog, section] { return SeatNetworkTable(dialog, *section); });
    }
    // A cancelled dialog starts nothing.
    if (dialog.exec() != QDialog::Accepted) return;
    StartSeries(slot, dialog.Name(), dialog.Password());
}

// Role 1 hosts on the section's port, and a failure to host shows the error and returns false. Any
// other role joins the section's address. Either way the wait dialog must be accepted; otherwise
// the network is closed and false is returned. onWaitShown, when set, sees the wait dialog before
// it runs.
bool MenuScreen::SeatNetworkTable(QWidget& dialog, const NetworkSection& section) {
    NetTable& net = host_.Network();
    const int language = host_.Settings().Language;
    const std::string name = static_cast<TFormPassword&>(dialog).Name().toStdString();
    if (section.Role() == 1) {
        QString error;
        if (!net.Host(name, section.Port(), error)) {
            QMessageBox::warning(&dialog, host_.Text(Row::GameName), error);
            return false;
        }
    } else {
        net.Join(name, section.Address(), section.Port());
    }
    TFormWait wait(&dialog, net, language);
    if (onWaitShown) onWaitShown(wait);
    if (wait.exec() == QDialog::Accepted) return true;
    net.Close();
    return false;
}

// A new player's name and password are remembered first. A network game that is hosting, or
// joining with Seated() equal to 1, is handed to the sockets. Otherwise the series starts on a
// host table in the network club, or on a local table.
void MenuScreen::StartSeries(int slot, const QString& name, const QString& password) {
    if (slot == kNewPlayerSlot) {
        lastNewName_ = name;
        host_.Records().SetNewPlayerPassword(Utf8ToCp1251Lossy(password.toStdString()));
    }
    // A seated network table: the sockets start it.
    NetTable& net = host_.Network();
    if (host_.Settings().NetGame && net.Hosting()) {
        net.StartHostSeries(slot, name.toStdString());
        return;
    }
    if (host_.Settings().NetGame && net.Joining() && net.Seated() == 1) {
        net.StartClientSeries(slot, name.toStdString());
        return;
    }
    SeriesStart start;
    start.playerSlot = slot;
    start.playerName = name.toStdString();
    // A player of the network club sits at a network table, whose roster is "Quor.net"; this
    // copy hosts it, and the seats no client has taken are the computer's.
    start.kind = host_.Settings().NetGame ? TableKind::Host : TableKind::Local;
    host_.GameTable().StartSeries(start);
}

void MenuScreen::Tick() {
    const Geometry& geometry = host_.CurrentGeometry();
    // The phase cycles 0 to 5, and only the two candle rectangles are repainted.
    candlePhase_ = (candlePhase_ + 1) % 6;
    host_.Frame().update(
        MenuRect(geometry, MenuControl::Candle1).united(MenuRect(geometry, MenuControl::Candle2)));
}

void MenuScreen::MouseReleased(QMouseEvent* event) {
    // A click on the caption picture gives both caption pictures the next colour.
    const Geometry& geometry = host_.CurrentGeometry();
    // Only a left-button release inside the caption rectangle changes the colour; both caption
    // pictures are repainted because Paint gives them the same colour.
    if (event->button() == Qt::LeftButton &&
        MenuRect(geometry, MenuControl::Caption).contains(event->position().toPoint())) {
        TSettings& settings = host_.Settings();
        settings.CaptionColour = NextCaptionColour(settings.CaptionColour);
        host_.Frame().update(
            MenuRect(geometry, MenuControl::Caption).united(MenuRect(geometry, MenuControl::Elite)));
    }
}

// Re-captions only the language-dependent buttons and the heading; the roster captions come from
// the file.
void MenuScreen::ApplyLanguage() {
    buttons_[5]->setText(host_.Text(kButtonRows[5]));
    for (int i = 6; i < 11; ++i) buttons_[i]->setText(host_.Text(kButtonRows[i - 6]));
    panels_[3]->setText(host_.Text(RosterHeading(host_.Settings().RosterView)));
}

// Only buttons 5 to 10 are fitted. Their full caption size is recorded only right after Show has
// set their fonts, so later fits start from that size.
void MenuScreen::FitTexts(bool fontsJustSet) {
    for (int i = 5; i < 11; ++i) {
        if (fontsJustSet) RememberFullCaptionSize(buttons_[i]);
        FitCaption(buttons_[i]);
    }
}

// Recoloured captions are cached by name and colour and built once per pair; colour 1 never
// reaches here because Paint draws it straight from the host.
QImage MenuScreen::CaptionPicture(const QString& name, int colour) {
    const QString key = name + "/" + QString::number(colour);
    auto it = captions_.find(key);
    if (it == captions_.end())
        it = captions_.insert(key, RecolourCaption(host_.Picture("png", name), colour));
    return *it;
}

void MenuScreen::Paint(QPainter& p) {
    const TSettings& settings = host_.Settings();
    const Geometry& geometry = host_.CurrentGeometry();
    const auto draw = [&](MenuControl control, const QString& type, const QString& name, int colour = 1) {
        const QImage image = colour == 1 ? host_.Picture(type, name) : CaptionPicture(name, colour);
        if (!image.isNull()) p.drawImage(MenuRect(geometry, control), image);
    };
    // Caption picture names end in the language's picture code; the second caption uses the
    // "Net__" name in the network club and "Elite" otherwise.
    const QString code = QString::fromStdString(PictureCode(settings.Language));
    draw(MenuControl::Caption, "png", "Cap" + code, settings.CaptionColour);
    draw(MenuControl::Elite, "png", (settings.NetGame ? "Net__" : "Elite") + code, settings.CaptionColour);
    draw(MenuControl::Title, "png", "GTitle");
    draw(MenuControl::Animation1, "png", "PngMenu1");
    draw(MenuControl::Animation2, "png", "PngMenu2");
    PaintCandles(p);
}

// Each candle picture carries three flames, six in all. Each flame takes its frame from
// CandleFrame with the shared phase and its own index, then draws that frame's 20 × 30 cell from
// the flame strip at its offset from the candle.
void MenuScreen::PaintCandles(QPainter& p) {
    const Geometry& geometry = host_.CurrentGeometry();
    const QImage flames = host_.Picture("png", "ImageList2");
    const MenuControl candles[2] = {MenuControl::Candle1, MenuControl::Candle2};
    for (int c = 0; c < 2; ++c) {
        const QRect candle = MenuRect(geometry, candles[c]);
        const QImage picture = host_.Picture("png", c == 0 ? "ImageSvLeft" : "ImageSvRight");
        if (!picture.isNull()) p.drawImage(candle.topLeft(), picture);
        if (flames.isNull()) continue;
        for (int f = 0; f < 3; ++f) {
            const int frame = CandleFrame(candlePhase_, c * 3 + f);
            const QPoint at = candle.topLeft() + QPoint(kFlameOffsets[f][0], kFlameOffsets[f][1]);
            p.drawImage(at, flames, QRect(20 * frame, 0, 20, 30));
        }
    }
}

} // namespace quor
