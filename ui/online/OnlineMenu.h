#pragma once
// The menu's online parts: the account picture, the account as the fifth
// roster entry, and the start of a series for the global rating.

#include <QString>
#include <QTimer>

#include "ui/online/WorldTopTenDialog.h"
#include "ui/screens/ScreenHost.h"

class QLabel;
class QMovie;
class QPushButton;

namespace quor {

class OnlineMenu {
  public:
    explicit OnlineMenu(ScreenHost& host);

    // The account picture ("ImAc"): the account dialog without the rating box.
    QPushButton* AccountPicture() const { return picture_; }
    // The chat entry, and the news and chat notices shown while something new waits.
    QPushButton* ChatButton() const { return chat_; }
    // The world shortcut: the world top ten, or the notice of paused lists.
    QPushButton* WorldButton() const { return world_; }
    // ImTR: the tournament's lobby.
    QPushButton* TourneyButton() const { return tourney_; }
    QPushButton* NewsNotice() const { return newsNotice_; }
    QPushButton* ChatNotice() const { return chatNotice_; }
    // Below a window scale of 1.6 the notices are the animated sirens; above
    // it the shelf picture carries the news and chat pictures with their texts.
    static constexpr double kNoticePanelScale = 1.6;
    bool NoticesOnPanel() const { return onPanel_; }
    QLabel* NoticePanel() const { return panel_; }
    QMovie* NewsSiren() const { return newsSiren_; }
    QMovie* ChatSiren() const { return chatSiren_; }
    // TimerCal, every second: the news and chat checks.
    void TimerCalTimer();
    void OpenChatWindow();
    void OpenNews();
    // The world window from the menu's world picture, from "Top Ten" in the
    // themed design, or on the tournament page for the lobby's results.
    void OpenWorld(WorldOpening from);
    void Show();
    void Hide();
    // While logged in outside the network club, the fifth entry is the account's.
    bool AccountEntryShown() const;
    // The account's entry: nick, and the running cycle's games and score (view 1)
    // or its games and rounded rating (view 2).
    QString AccountCaption(int rosterView) const;
    // The fifth entry clicked: the dialog with the rating box; a rated series
    // starts when the dialog closes in the rated state and the service takes
    // the charge.
    void OpenFromRoster();
    void OpenFromPicture();
    // Back at the menu: a series that ended or was left settles the account's state.
    void BackAtMenu();

  private:
    void AccountChanged();
    void ShowNotices();
    void PlaceNotices();
    ScreenHost& host_;
    QPushButton* picture_ = nullptr;
    QPushButton* chat_ = nullptr;
    QPushButton* world_ = nullptr;
    WorldWindowMemory worldMemory_;
    QPushButton* tourney_ = nullptr;
    QPushButton* newsNotice_ = nullptr;
    QPushButton* chatNotice_ = nullptr;
    QLabel* panel_ = nullptr;
    QMovie* newsSiren_ = nullptr;
    QMovie* chatSiren_ = nullptr;
    bool onPanel_ = false;
    QTimer timerCal_;
    bool chatOpen_ = false;
    bool shown_ = false;
};

} // namespace quor
