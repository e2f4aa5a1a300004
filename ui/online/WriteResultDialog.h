#pragma once
// "World Top Ten": the result of a completed cycle written to the list of
// players without an account, under the passport.

#include <QDialog>

#include "ui/dialogs/DialogKit.h"
#include "ui/online/OnlineHub.h"

class QLabel;
class QPushButton;

namespace quor {

class TFormServerWrite : public QDialog {
    Q_OBJECT
  public:
    TFormServerWrite(QWidget* parent, const DialogContext& context, OnlineHub& hub, TSettings& settings,
                     long long score);

    QPushButton* SendButton() const { return send_; }
    QPushButton* PassportButton() const { return passport_; }
    QLabel* PlaceLabel() const { return place_; }
    long long Place() const { return worldPlace_; }
    // Opens the passport first when the nick is still the default one.
    void OpenPassportIfIncognito();

  private:
    void Refresh();
    void SendClick();
    void PassportClick();
    DialogContext context_;
    OnlineHub& hub_;
    TSettings& settings_;
    long long score_;
    long long worldPlace_ = -1;
    bool sent_ = false;
    bool passportUsed_ = false;
    QLabel* nick_ = nullptr;
    QLabel* where_ = nullptr;
    QLabel* scoreLabel_ = nullptr;
    QLabel* place_ = nullptr;
    QPushButton* send_ = nullptr;
    QPushButton* passport_ = nullptr;
};

void OpenWriteResult(QWidget* parent, const DialogContext& context, OnlineHub& hub, TSettings& settings,
                     long long score);

} // namespace quor
