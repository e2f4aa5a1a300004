#pragma once
// "To change a name": a new name and password for the player of the running
// series, written into the local roster.

#include <QDialog>

#include "core/Table.h"
#include "ui/dialogs/DialogKit.h"

class QLabel;
class QLineEdit;

namespace quor {

class GameFolderRecords;
struct TGameState;

class TFormChangeName : public QDialog {
    Q_OBJECT
  public:
    TFormChangeName(QWidget* parent, const DialogContext& context, const QString& currentName);

    QString Name() const;
    QString Password() const;
    QLineEdit* NameEdit() const { return Edit1; }
    QLineEdit* PasswordEdit() const { return Edit2; }
    QLineEdit* PasswordAgainEdit() const { return Edit3; }
    QString Message() const;

  private:
    void Button1Click();

    DialogContext context_;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLabel* message_;
};

struct NameChangeReport {
    bool changed = false;
    QString message; // what the window tells the player
    // With changed: where the player's entry now stands and the name it holds.
    int playerSlot = 0;
    std::string playerName;
};
// After the dialog confirms: the roster entry (or, for a new player, the
// series) takes the new name and password; the running series follows it
// through Table::RenamePlayer.
NameChangeReport ApplyNameChange(const DialogContext& context, GameFolderRecords& records,
                                 const TGameState& g, const QString& name, const QString& password);
// The whole step from the popup menu.
void ChangeNameOfPlayer(QWidget* parent, const DialogContext& context, GameFolderRecords& records,
                        Table& table);

} // namespace quor
