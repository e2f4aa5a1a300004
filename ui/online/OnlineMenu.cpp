#include "ui/online/OnlineMenu.h"

#include <QPushButton>
#include <cmath>

#include "core/Table.h"
#include "ui/Pictures.h"
#include "ui/online/AccountDialog.h"
#include "ui/online/OnlineHub.h"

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
}

void OnlineMenu::Show() {
    const Geometry& g = host_.CurrentGeometry();
    const int size = std::max(32, g.MapLen(48));
    picture_->setGeometry(g.MapX(700, 48), g.MapY(440, 48), size, size);
    picture_->setIconSize(QSize(size - 6, size - 6));
    picture_->show();
    picture_->raise();
}

void OnlineMenu::Hide() {
    picture_->hide();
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
