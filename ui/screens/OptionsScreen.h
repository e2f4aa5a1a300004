#pragma once
// The options: the modal options dialog opened from the menu or the popup,
// and what each changed setting does to the window at once.

#include <QPointer>
#include <string>

#include "ui/dialogs/OptionsDialog.h"
#include "ui/screens/ScreenHost.h"

class QAction;
class QMenu;

namespace quor {

class MenuScreen;
class TableScreen;

class OptionsScreen {
  public:
    OptionsScreen(ScreenHost& host, MenuScreen& menu, TableScreen& table);

    // Modal; returns when the dialog has closed.
    void Open();
    TFormOptions* Dialog() const { return dialog_; }
    // "Options" after `speed` in the popup menu, enabled on the menu only.
    QAction* AddMenuEntry(QMenu* popup, QAction* speed);
    // The open dialog follows the language.
    void ApplyLanguage();

  private:
    OptionsHost MakeOptionsHost();
    void OptionChanged(OptionChange change);
    void ShowOptionNotice(const QString& text);

    ScreenHost& host_;
    MenuScreen& menu_;
    TableScreen& table_;
    QPointer<TFormOptions> dialog_;
};

} // namespace quor
