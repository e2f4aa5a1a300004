#pragma once
// The menu's online parts: the account picture, the account as the fifth
// roster entry, and the start of a series for the global rating.

#include <QString>

#include "ui/screens/ScreenHost.h"

class QPushButton;

namespace quor {

class OnlineMenu {
  public:
    explicit OnlineMenu(ScreenHost& host);

    // The account picture ("ImAc"): the account dialog without the rating box.
    QPushButton* AccountPicture() const { return picture_; }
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
    ScreenHost& host_;
    QPushButton* picture_ = nullptr;
};

} // namespace quor
