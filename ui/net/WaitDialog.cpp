/*
 * Builds the waiting dialog over a NetTable: four stage labels, OK, Cancel and a one-second timer.
 * The NetTable's onSeatingChanged hook drives SeatingChanged. For a host, it shows the labels and
 * enables the buttons by the seated count. For a client, it accepts the dialog once that count
 * reaches 1. The hook and the timer are both released when the dialog finishes, so nothing calls
 * back into a closed dialog.
 */
#include "ui/net/WaitDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/PhraseRows.h"
#include "ui/net/NetTable.h"

namespace quor {
namespace {

QString Text(RowKey row, int language) {
    return QString::fromStdString(Phrase(BuiltInPhrases(), row, language));
}

} // namespace

TFormWait::TFormWait(QWidget* parent, NetTable& net, int language)
    : QDialog(parent), net_(net), language_(language) {
    setWindowTitle(Text(Row::PleaseWait, language));
    auto* layout = new QVBoxLayout(this);
    // Only the first row depends on the role: a host waits for players, a client waits for a game.
    const RowKey rows[4] = {net.Hosting() ? Row::AwaitingPlayers : Row::AwaitingGame, Row::SecondPlayerJoined,
                            Row::ThirdPlayerJoined, Row::FourthPlayerJoined};
    for (int i = 0; i < 4; ++i) {
        labels_[i] = new QLabel(Text(rows[i], language), this);
        labels_[i]->setMinimumWidth(320);
        layout->addWidget(labels_[i]);
        // The three "joined" rows start hidden and appear as the seated count reaches each one.
        if (i > 0) labels_[i]->hide();
    }
    ok_ = new QPushButton(Text(Row::Ok, language), this);
    cancel_ = new QPushButton(Text(Row::Cancel, language), this);
    ok_->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    // Only the host presses OK; a client's dialog closes when its seat comes.
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (net_.HostMayStart()) accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &TFormWait::Button2Click);
    net_.onSeatingChanged = [this] { SeatingChanged(); };
    connect(&timer1_, &QTimer::timeout, this, &TFormWait::Timer1Timer);
    timer1_.start(1000);
    // Escape cancels as the button does: the sockets close.
    connect(this, &QDialog::rejected, this, [this] {
        // Escape and Cancel both lead here. The sockets close only while the table is still
        // hosting or joining and nobody is seated.
        if (result() == QDialog::Rejected && (net_.Hosting() || net_.Joining()) && net_.Seated() == 0)
            net_.Close();
    });
    connect(this, &QDialog::finished, this, [this] {
        timer1_.stop();
        // Cleared so that a later seating change in the NetTable no longer reaches this finished
        // dialog.
        net_.onSeatingChanged = nullptr;
    });
}

void TFormWait::SeatingChanged() {
    const int seated = net_.Seated();
    if (net_.Joining()) {
        // A client's count becomes 1 when its own seat is given, and that closes the dialog.
        if (seated == 1) accept();
        return;
    }
    // For example, seated 2 shows rows 2 and 3, disables OK and leaves Cancel enabled.
    for (int i = 1; i < 4; ++i) labels_[i]->setVisible(seated >= i);
    // A table starts with two humans or four, never with three.
    ok_->setEnabled(seated == 1 || seated == 3);
    cancel_->setEnabled(seated == 0 || seated == 2);
}

void TFormWait::Timer1Timer() {
    // Polled each tick because JoinFailed is a query, not a callback; once set, the first row
    // keeps this text.
    if (net_.JoinFailed()) labels_[0]->setText(Text(Row::NoAccessibleGames, language_));
}

void TFormWait::Button2Click() {
    net_.Close();
    reject();
}

} // namespace quor
