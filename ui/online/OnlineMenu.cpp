/*
 * Creates the menu's online buttons and the news and chat notices as hidden children of the host
 * frame. It shows, places and hides them as the menu comes and goes. A one-second timer polls the
 * notices and, from their effects, redraws, plays the chat sound or opens chat. PlaceNotices picks
 * the notice form by window scale, either animated sirens or texts on a shelf picture, and must
 * run before ShowNotices. Account dialogs end in AccountChanged, which updates the table's account
 * mode and the menu.
 */
#include "ui/online/OnlineMenu.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QUrl>
#include <cmath>

#include "core/Table.h"
#include "res/OwnPictures.h"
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
    // A mode outside the listed cases falls back to offline.
    return kAccountOffline;
}

QString PaddedLeft(const QString& text, int width) {
    // "42" at width 6 gives four spaces then "42"; text as long as the width or longer comes back
    // unchanged, as the count never goes below 0.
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

    // Every picture button starts hidden with the same pale bordered style; Show places and
    // reveals it.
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
        OpenWorld(WorldOpening::Shortcut);
    });
    // The shelf stands behind the two notices in the panel form.
    panel_ = new QLabel(&host_.Frame());
    panel_->setObjectName("GPolkaNw");
    panel_->setScaledContents(true);
    panel_->setPixmap(QPixmap::fromImage(host_.Picture("png", "GPolkaNw")));
    panel_->hide();
    tourney_ = pictureButton("ImTR", "GTourOn");
    QObject::connect(tourney_, &QPushButton::clicked, [this] {
        // The lobby opens only from the menu screen; a click anywhere else does nothing.
        if (host_.CurrentScreen() == WindowScreen::Menu) host_.Tourney().OpenLobby();
    });
    newsNotice_ = pictureButton("ImNews", "GNews072");
    QObject::connect(newsNotice_, &QPushButton::clicked, [this] { OpenNews(); });
    chatNotice_ = pictureButton("RxGIFAnChat", "GChat072");
    QObject::connect(chatNotice_, &QPushButton::clicked, [this] { OpenChatWindow(); });
    // Each siren is a gif owned by its notice. A frame change repaints the notice's icon only in
    // siren form, so on the shelf the still picture stays.
    const auto siren = [&](const char* name, QPushButton* notice) {
        auto* movie = new QMovie(OwnPicturePath("gif", name), QByteArray(), notice);
        QObject::connect(movie, &QMovie::frameChanged, notice, [movie, notice, this] {
            if (!onPanel_) notice->setIcon(movie->currentPixmap());
        });
        return movie;
    };
    // Base style for both notices; the shelf form replaces it in PlaceNotices.
    for (QPushButton* notice : {newsNotice_, chatNotice_})
        notice->setStyleSheet("QPushButton { background: transparent; border: none; color: #C00000;"
                              " font-weight: bold; text-align: left; }");
    newsSiren_ = siren("GSirenaB", newsNotice_);
    chatSiren_ = siren("GSirenaR", chatNotice_);
    QObject::connect(&timerCal_, &QTimer::timeout, [this] { TimerCalTimer(); });
    // The timer runs from construction, whether or not the menu shows; TimerCalTimer does its own
    // screen checks.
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
    // Placing sets onPanel_, which ShowNotices reads, and shown_ must be true first, because a
    // hidden menu shows no notice.
    PlaceNotices();
    shown_ = true;
    ShowNotices();
}

void OnlineMenu::PlaceNotices() {
    const Geometry& g = host_.CurrentGeometry();
    // A scale of 1.6 or more gives the shelf; 1.5 gives the sirens.
    onPanel_ = g.Scale >= kNoticePanelScale;
    if (onPanel_) {
        // The shelf near the menu buttons, the two pictures with their texts on it.
        // Left of the candles, so the shelf covers no picture of the menu.
        const int w = g.MapLen(135), h = g.MapLen(80);
        const int x = g.MapX(5, 135), y = g.MapY(8, 80);
        panel_->setGeometry(x, y, w, h);
        // Each notice takes half the shelf less 4 pixels: a shelf 160 pixels high gives 76-pixel
        // notices with 72-pixel icons.
        const int noticeH = h / 2 - 4;
        newsNotice_->setGeometry(x + 8, y + 3, w - 16, noticeH);
        chatNotice_->setGeometry(x + 8, y + h / 2 + 1, w - 16, noticeH);
        newsNotice_->setIcon(QPixmap::fromImage(host_.Picture("png", "GNews072")));
        chatNotice_->setIcon(QPixmap::fromImage(host_.Picture("png", "GChat072")));
        newsNotice_->setIconSize(QSize(noticeH - 4, noticeH - 4));
        chatNotice_->setIconSize(QSize(noticeH - 4, noticeH - 4));
        newsNotice_->setText(host_.Text(RowB(207)));
        chatNotice_->setText(host_.Text(RowB(208)));
        // Light letters on the dark shelf.
        for (QPushButton* b : {newsNotice_, chatNotice_})
            b->setStyleSheet(QString("QPushButton { background: transparent; border: none; color: #FFFF60;"
                                     " font-weight: bold; font-size: %1px; text-align: left; }")
                                 .arg(std::max(12, g.MapLen(11))));
    } else {
        // The animated sirens alone, one above the other.
        const int side = std::max(32, g.MapLen(36));
        newsNotice_->setGeometry(g.MapX(15, 36), g.MapY(20, 36), side, side);
        chatNotice_->setGeometry(g.MapX(15, 36), g.MapY(20, 36) + side + 6, side, side);
        for (QPushButton* b : {newsNotice_, chatNotice_}) {
            b->setText(QString());
            b->setIconSize(QSize(side - 4, side - 4));
        }
        // The current frame is set at once, because frameChanged only repaints while a movie runs.
        newsNotice_->setIcon(newsSiren_->currentPixmap());
        chatNotice_->setIcon(chatSiren_->currentPixmap());
    }
}

void OnlineMenu::ShowNotices() {
    online::OnlineNotices& n = host_.Online().Notices();
    // Nothing shows while the menu is hidden, even with news or chat pending.
    const bool news = shown_ && n.NewsPending(), chat = shown_ && n.ChatPending();
    newsNotice_->setVisible(news);
    chatNotice_->setVisible(chat);
    // The shelf shows only in its own form and only while at least one notice is pending.
    panel_->setVisible(onPanel_ && (news || chat));
    if (panel_->isVisible()) {
        panel_->raise();
        newsNotice_->raise();
        chatNotice_->raise();
    }
    // Each siren runs while its notice shows and is cleared otherwise.
    const auto run = [this](QMovie* siren, bool on) {
        // In the shelf form the sirens never run; a stopped siren is rewound to frame 0 so its
        // next start begins at the first frame.
        if (on && !onPanel_) {
            if (siren->state() != QMovie::Running) siren->start();
        } else if (siren->state() != QMovie::NotRunning) {
            siren->stop();
            siren->jumpToFrame(0);
        }
    };
    run(newsSiren_, news);
    run(chatSiren_, chat);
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
    // chatOpen_ stays set for the length of the OpenChat call, so a click or a timer effect during
    // it opens no second chat.
    if (chatOpen_) return;
    chatOpen_ = true;
    OpenChat(&host_.Frame(), host_.RecordDialogs(), host_.Online(), host_.Settings());
    chatOpen_ = false;
    ShowNotices();
}

void OnlineMenu::OpenNews() {
    OnlineHub& hub = host_.Online();
    // NewsOpened comes before ShowNotices below, so the redraw reflects it.
    hub.Notices().NewsOpened();
    host_.PlaySoundEffect("WOpenFo");
    QDesktopServices::openUrl(QUrl(QString::fromStdString(hub.Client().Addresses().newsPage)));
    ShowNotices();
}

void OnlineMenu::OpenWorld(WorldOpening from) {
    OpenWorldTopTen(&host_.Frame(), host_.RecordDialogs(), host_.Online(), host_.Settings(), worldMemory_,
                    from, [this] { host_.SaveSettingsNow(); });
}

void OnlineMenu::Hide() {
    shown_ = false;
    picture_->hide();
    chat_->hide();
    world_->hide();
    tourney_->hide();
    newsNotice_->hide();
    chatNotice_->hide();
    panel_->hide();
    newsSiren_->stop();
    chatSiren_->stop();
}

bool OnlineMenu::AccountEntryShown() const {
    return host_.Online().Session().LoggedIn() && !host_.Settings().NetGame;
}

QString OnlineMenu::AccountCaption(int rosterView) const {
    const online::AccountSession& s = host_.Online().Session();
    QString nick = QString::fromStdString(s.User().Nick);
    // The nick takes 20 columns and the numbers are right-aligned, so entries line up in a
    // fixed-width font: view 2 shows Kon in 7 columns and the rounded rating in 6, other views
    // KonL in 3 and Score in 6.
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
    // Only a dialog closed in the rated state leads on to a series; any other mode, or a failed
    // registration, just refreshes the account.
    if (hub.Session().Mode() != online::AccountMode::Rated) {
        AccountChanged();
        return;
    }
    if (!hub.Session().RegisterRatingSeries(hub.Prompts())) {
        AccountChanged();
        return;
    }
    // The table is set to rated mode directly, and a local series starts with the account in its
    // slot.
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
