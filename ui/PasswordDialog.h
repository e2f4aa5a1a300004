#pragma once
// The welcome dialog outside network mode: the player's name and password
// before a series starts.

#include <QDialog>

class QLineEdit;
class QLabel;

namespace quor {

class TFormPassword : public QDialog {
    Q_OBJECT
  public:
    // A club member (memberName set, storedPassword the decoded password) or a new player.
    TFormPassword(QWidget* parent, int language, bool newPlayer, const QString& memberName,
                  const QString& storedPassword, const QString& lastName, bool newButtons);

    QString Name() const;
    QString Password() const;

  private:
    void Button1Click();

    int language_;
    bool newPlayer_;
    QString storedPassword_;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLabel* message_;
};

// The checks of "Ok": empty when the entries are good, else the message's row text.
QString CheckWelcome(int language, bool newPlayer, const QString& name, const QString& password,
                     const QString& passwordAgain, const QString& storedPassword);

} // namespace quor
