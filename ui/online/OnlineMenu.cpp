#include "ui/online/OnlineMenu.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QUrl>
#include <cmath>

#include "core/Table.h"
#include "ui/Pictures.h"
#include "ui/online/AccountDialog.h"
#include "ui/online/ChatDialog.h"
#include "ui/online/OnlineHub.h"
#include "ui/online/TourneyWindow.h"
#include "ui/online/WorldTopTenDialog.h"

namespace quor {
namespace {

Byte TableModeOf(online::AccountMode mode) {
    switch (mode) {
    case online::AccountMode::LoggedOut:
        return kAccountOffline;
    case online::AccountMode::LoggedIn:
        return kAccountSignedIn;
    case online::AccountMode::Rated:
        return kAccountRated;
    }
    return kAccountOffline;
}

QString PaddedLeft(const QString& text, int width) {
    return QString(std::max<qsizetype>(0, width - text.size()), ' ') + text;
}

} // namespace

OnlineMenu::OnlineMenu(ScreenHost& host) : host_(host) {
    picture_ = new QPushButton(&host_.Frame());
    picture_->setObjectName("ImAc");
    picture_->setIcon(QPixmap::fromImage(host_.Picture("png", "Account48")));
    picture_->setIconSize(QSize(40, 40));
    picture_->setFlat(true);
    picture_->setFocusPolicy(Qt::NoFocus);
    picture_->hide();
    QObject::connect(picture_, &QPushButton::clicked, [this] { OpenFromPicture(); });

    const auto pictureButton = [&](const char* name, const QString& picture) {
        auto* b = new QPushButton(&host_.Frame());
        b->setObjectName(name);
        b->setIcon(QPixmap::fromImage(host_.Picture("png", picture)));
        b->setFocusPolicy(Qt::NoFocus);
        b->setStyleSheet(
            "QPushButton { background: rgba(255, 255, 240, 200); color: #C00000; font-weight: bold;"
            " border: 1px solid #C8AF32; border-radius: 5px; }");
        b->hide();
        return b;
    };
    chat_ = pictureButton("MChat", "GChat072");
    QObject::connect(chat_, &QPushButton::clicked, [this] { OpenChatWindow(); });
    world_ = pictureButton("WorldTopTen", "GMedal");
    QObject::connect(world_, &QPushButton::clicked, [this] {
        host_.PlaySoundEffect("WOpenFo");
        OpenWorldTopTen(&host_.Frame(), host_.RecordDialogs(), host_.Online(), host_.Settings(),
                        worldSource_);
    });
    tourney_ = pictureButton("ImTR", "GTourOn");
    QObject::connect(tourney_, &QPushButton::clicked, [this] {
        if (host_.CurrentScreen() == WindowScreen::Menu) host_.Tourney().OpenLobby();
    });
    newsNotice_ = pictureButton("ImNews", "GNews072");
    QObject::connect(newsNotice_, &QPushButton::clicked, [this] { OpenNews(); });
    chatNotice_ = pictureButton("RxGIFAnChat", "GChat072");
    QObject::connect(chatNotice_, &QPushButton::clicked, [this] { OpenChatWindow(); });
    QObject::connect(&timerCal_, &QTimer::timeout, [this] { TimerCalTimer(); });
    timerCal_.start(1000);
}

void OnlineMenu::Show() {
    const Geometry& g = host_.CurrentGeometry();
    // Right of the world button, clear of the right-hand picture frame.
    const int size = std::max(32, g.MapLen(40));
    picture_->setGeometry(g.MapX(556, 40), g.MapY(460, 40), size, size);
    picture_->setIconSize(QSize(size - 6, size - 6));
    picture_->show();
    picture_->raise();
    // Beside "Exit", clear of the menu's pictures.
    const int small = std::max(28, g.MapLen(34));
    chat_->setGeometry(g.MapX(250, 34), g.MapY(463, 34), small, small);
    chat_->setIconSize(QSize(small - 6, small - 6));
    chat_->setToolTip(host_.Text(RowB(203)));
    chat_->show();
    world_->setGeometry(g.MapX(510, 34), g.MapY(463, 34), small, small);
    world_->setIconSize(QSize(small - 6, small - 6));
    world_->setToolTip(host_.Text(RowB(179)));
    world_->show();
    tourney_->setGeometry(g.MapX(470, 34), g.MapY(463, 34), small, small);
    tourney_->setIconSize(QSize(small - 6, small - 6));
    tourney_->setToolTip(host_.Text(RowB(162)));
    tourney_->show();
    const int w = g.MapLen(130), h = std::max(30, g.MapLen(40));
    newsNotice_->setGeometry(g.MapX(15, 130), g.MapY(20, 40), w, h);
    chatNotice_->setGeometry(g.MapX(15, 130), g.MapY(70, 40), w, h);
    newsNotice_->setIconSize(QSize(h - 6, h - 6));
    chatNotice_->setIconSize(QSize(h - 6, h - 6));
    newsNotice_->setText(host_.Text(RowB(207)));
    chatNotice_->setText(host_.Text(RowB(208)));
    shown_ = true;
    ShowNotices();
}

void OnlineMenu::ShowNotices() {
    online::OnlineNotices& n = host_.Online().Notices();
    newsNotice_->setVisible(shown_ && n.NewsPending());
    chatNotice_->setVisible(shown_ && n.ChatPending());
}

void OnlineMenu::TimerCalTimer() {
    if (host_.GameHeld()) return;
    OnlineHub& hub = host_.Online();
    const bool menuShown = host_.CurrentScreen() == WindowScreen::Menu;
    const bool running = host_.CurrentScreen() == WindowScreen::Table;
    const online::NoticeEffects effects =
        hub.Notices().Tick(menuShown, running, chatOpen_, hub.Configuration().chatPaused);
    if (effects.redraw) ShowNotices();
    if (effects.chatSound) host_.PlaySoundEffect("WToMenK");
    if (effects.openChat) OpenChatWindow();
}

void OnlineMenu::OpenChatWindow() {
    if (chatOpen_) return;
    chatOpen_ = true;
    OpenChat(&host_.Frame(), host_.RecordDialogs(), host_.Online(), host_.Settings());
    chatOpen_ = false;
    ShowNotices();
}

void OnlineMenu::OpenNews() {
    OnlineHub& hub = host_.Online();
    hub.Notices().NewsOpened();
    host_.PlaySoundEffect("WOpenFo");
    QDesktopServices::openUrl(QUrl(QString::fromStdString(hub.Client().Addresses().newsPage)));
    ShowNotices();
}

void OnlineMenu::Hide() {
    shown_ = false;
    picture_->hide();
    chat_->hide();
    world_->hide();
    tourney_->hide();
    newsNotice_->hide();
    chatNotice_->hide();
}

bool OnlineMenu::AccountEntryShown() const {
    return host_.Online().Session().LoggedIn() && !host_.Settings().NetGame;
}

QString OnlineMenu::AccountCaption(int rosterView) const {
    const online::AccountSession& s = host_.Online().Session();
    QString nick = QString::fromStdString(s.User().Nick);
    nick = nick.leftJustified(20, ' ');
    const online::TJexGame& g = s.Game();
    if (rosterView == 2)
        return nick + "  " + PaddedLeft(QString::number(g.Kon), 7) + "  " +
               PaddedLeft(QString::number(std::lround(g.Rating)), 6);
    return nick + "    " + PaddedLeft(QString::number(g.KonL), 3) + "    " +
           PaddedLeft(QString::number(g.Score), 6);
}

void OnlineMenu::AccountChanged() {
    host_.GameTable().SetAccountMode(TableModeOf(host_.Online().Session().Mode()));
    host_.RefreshMenu();
}

void OnlineMenu::OpenFromPicture() {
    if (host_.CurrentScreen() != WindowScreen::Menu) return;
    OpenAccountDialog(&host_.Frame(), host_.RecordDialogs(), host_.Online(), false);
    AccountChanged();
}

void OnlineMenu::OpenFromRoster() {
    if (host_.CurrentScreen() != WindowScreen::Menu || !AccountEntryShown()) return;
    OnlineHub& hub = host_.Online();
    OpenAccountDialog(&host_.Frame(), host_.RecordDialogs(), hub, true);
    if (hub.Session().Mode() != online::AccountMode::Rated) {
        AccountChanged();
        return;
    }
    if (!hub.Session().RegisterRatingSeries(hub.Prompts())) {
        AccountChanged();
        return;
    }
    host_.GameTable().SetAccountMode(kAccountRated);
    SeriesStart start;
    start.playerSlot = kAccountSlot;
    start.kind = TableKind::Local;
    host_.GameTable().StartSeries(start);
}

void OnlineMenu::BackAtMenu() {
    online::AccountSession& s = host_.Online().Session();
    // A series left in the middle stays charged; the account is no longer in it.
    if (s.RatingSeriesRunning() || s.Mode() == online::AccountMode::Rated) s.SeriesEnded();
    host_.GameTable().SetAccountMode(TableModeOf(s.Mode()));
}

} // namespace quor
