#pragma once
// The waiting dialog of a network table being seated: who has joined, the
// host's OK once the table may start (two humans or four), Cancel, and a
// one-second tick that tells a client no game answered.

#include <QDialog>
#include <QTimer>

class QLabel;
class QPushButton;

namespace quor {

class NetTable;

class TFormWait : public QDialog {
    Q_OBJECT
  public:
    // The sockets are already opened (host) or connecting (client).
    TFormWait(QWidget* parent, NetTable& net, int language);

    QLabel* Label(int n) const { return labels_[n - 1]; }
    QPushButton* Button1() const { return ok_; }
    QPushButton* Button2() const { return cancel_; }
    // One tick of Timer1, also for tests.
    void Timer1Timer();

  private:
    void SeatingChanged();
    void Button2Click();

    NetTable& net_;
    int language_;
    QLabel* labels_[4] = {};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QTimer timer1_;
};

} // namespace quor
