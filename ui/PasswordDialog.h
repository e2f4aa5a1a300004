#pragma once
// The welcome dialog outside network mode: the player's name and password
// before a series starts.

#include <QDialog>
#include <functional>

class QLineEdit;
class QLabel;

namespace quor {

class NetworkSection;

class TFormPassword : public QDialog {
    Q_OBJECT
  public:
    // A club member (memberName set, storedPassword the decoded password) or a new player.
    TFormPassword(QWidget* parent, int language, bool newPlayer, const QString& memberName,
                  const QString& storedPassword, const QString& lastName, bool newButtons);

    QString Name() const;
    QString Password() const;

    // Network mode: the section joins the dialog, the name takes four characters,
    // and OK, once every check passes, runs the seating; the dialog closes when it succeeds.
    void AddNetworkSection(NetworkSection* section, const QString& lastName, std::function<bool()> seat);
    NetworkSection* Network() const { return network_; }
    // The message of the last failed check.
    QString Message() const;

  private:
    void Button1Click();

    int language_;
    bool newPlayer_;
    QString storedPassword_;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLabel* message_;
    NetworkSection* network_ = nullptr;
    std::function<bool()> seat_;
};

// The checks of "Ok": empty when the entries are good, else the message's row text.
QString CheckWelcome(int language, bool newPlayer, const QString& name, const QString& password,
                     const QString& passwordAgain, const QString& storedPassword);

} // namespace quor
