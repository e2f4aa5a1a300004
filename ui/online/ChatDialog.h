#pragma once
// "Jex Games Chat": the ten newest messages of the family's chat, posting
// under the passport, and the chat's two options.

#include <QDialog>
#include <QTimer>

#include "ui/dialogs/DialogKit.h"
#include "ui/online/OnlineHub.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace quor {

class TFChat : public QDialog {
    Q_OBJECT
  public:
    TFChat(QWidget* parent, const DialogContext& context, OnlineHub& hub, TSettings& settings);

    QListWidget* Messages() const { return messages_; }
    QLineEdit* Entry() const { return entry_; }
    QPushButton* SendButton() const { return send_; }
    QPushButton* RefreshButton() const { return refresh_; }
    QPushButton* PassportButton() const { return passport_; }
    QCheckBox* NewestAtBottomBox() const { return atBottom_; }
    QCheckBox* OpenOnNewBox() const { return openOnNew_; }
    // Timer1: every 15 seconds the refresh comes back and the entry opens again.
    void Timer1Timer();

  private:
    void ReadList();
    void Send();
    void EnableEntry();
    DialogContext context_;
    OnlineHub& hub_;
    TSettings& settings_;
    long long seenBefore_ = 0;
    QListWidget* messages_ = nullptr;
    QLineEdit* entry_ = nullptr;
    QPushButton* send_ = nullptr;
    QPushButton* refresh_ = nullptr;
    QPushButton* passport_ = nullptr;
    QCheckBox* atBottom_ = nullptr;
    QCheckBox* openOnNew_ = nullptr;
    QTimer timer1_;
};

// The chat window, or the notice that the chat is paused.
void OpenChat(QWidget* parent, const DialogContext& context, OnlineHub& hub, TSettings& settings);

} // namespace quor
