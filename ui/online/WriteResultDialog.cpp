/*
 * Writes a finished cycle's score to the Windows list under the player's passport details. The
 * flags sent_ and passportUsed_ and the place worldPlace_ are the dialog's state. Refresh
 * recomputes every label and whether Send is enabled from them. SendClick and PassportClick change
 * that state and then call Refresh. OpenWriteResult queues OpenPassportIfIncognito so that the
 * passport can open over the dialog once it is showing.
 */
#include "ui/online/WriteResultDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "online/Countries.h"
#include "online/FieldLamps.h"
#include "ui/NoticeBox.h"
#include "ui/online/PassportDialog.h"

namespace quor {

using online::FieldKind;
using online::Lamp;

// Refresh runs after every label and button exists, because it writes to all of them.
TFormServerWrite::TFormServerWrite(QWidget* parent, const DialogContext& context, OnlineHub& hub,
                                   TSettings& settings, long long score)
    : QDialog(parent), context_(context), hub_(hub), settings_(settings), score_(score) {
    setWindowTitle(context_.Text(RowB(201)));
    auto* grid = new QGridLayout(this);
    nick_ = new QLabel(this);
    where_ = new QLabel(this);
    scoreLabel_ = new QLabel(this);
    place_ = new QLabel(this);
    grid->addWidget(new QLabel(context_.Text(RowB(139)), this), 0, 0);
    grid->addWidget(nick_, 0, 1);
    grid->addWidget(new QLabel(context_.Text(RowB(142)) + " & " + context_.Text(RowB(141)), this), 1, 0);
    grid->addWidget(where_, 1, 1);
    grid->addWidget(new QLabel(context_.Text(RowB(169)) + ":", this), 2, 0);
    grid->addWidget(scoreLabel_, 2, 1);
    grid->addWidget(place_, 3, 0, 1, 2);
    send_ = new QPushButton(context_.Text(RowB(202)), this);
    passport_ = new QPushButton(context_.Text(RowB(197)), this);
    auto* close = new QPushButton(context_.Text(RowA(26)), this);
    grid->addWidget(send_, 4, 0);
    grid->addWidget(passport_, 4, 1);
    grid->addWidget(close, 5, 0, 1, 2);
    connect(send_, &QPushButton::clicked, this, &TFormServerWrite::SendClick);
    connect(passport_, &QPushButton::clicked, this, &TFormServerWrite::PassportClick);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    Refresh();
    AnnounceOpening(this, context_);
}

// Only the exact nick "Incognito" opens the passport automatically.
void TFormServerWrite::OpenPassportIfIncognito() {
    if (settings_.OnlineNick == "Incognito") PassportClick();
}

// The lamps of nick and city decide sending. Before the passport is used, any lamp but red passes.
// After it, the nick must be green; for example, a yellow nick may send at first but blocks Send
// once the passport has been opened.
void TFormServerWrite::Refresh() {
    const Lamp nick = online::FieldLamp(FieldKind::Nick, settings_.OnlineNick);
    const Lamp city = online::FieldLamp(FieldKind::City, settings_.OnlineCity);
    // Once the passport was used, only a nick of the plain characters may send.
    const bool valid =
        passportUsed_ ? nick == Lamp::Green && city != Lamp::Red : nick != Lamp::Red && city != Lamp::Red;
    // After a successful send the button stays disabled, so one dialog writes the result only
    // once.
    send_->setEnabled(valid && !sent_);
    nick_->setText(QString::fromStdString(settings_.OnlineNick) +
                   (settings_.OnlineSex == "W" ? "  (W)" : "  (M)"));
    where_->setText(QString::fromStdString(online::CountryKey(settings_.OnlineCountry)) + ", " +
                    QString::fromStdString(settings_.OnlineCity));
    scoreLabel_->setText(QString::number(score_));
    // -1 means no place yet, which leaves the place line empty.
    place_->setText(worldPlace_ == -1 ? QString()
                                      : context_.Text(RowB(170)) + ": " + QString::number(worldPlace_));
}

void TFormServerWrite::SendClick() {
    online::ResultEntry entry;
    entry.gid = online::kWindowsList;
    entry.nick = settings_.OnlineNick;
    entry.city = settings_.OnlineCity;
    entry.country = settings_.OnlineCountry;
    entry.score = score_;
    entry.r7 = settings_.OnlineSex;
    // A negative place means the write failed. After the notice, sent_ is unchanged, so Send stays
    // enabled for another try.
    const long long place = hub_.Client().WriteResult(entry);
    if (place < 0) {
        NoticeBox box(this, context_.Text(RowA(18)), context_.Text(RowA(26)),
                      hub_.Text(online::OnlineText::UnableToWriteResult), {}, {},
                      context_.settings.NewButtons);
        box.exec();
        return;
    }
    worldPlace_ = place;
    sent_ = true;
    Refresh();
}

// passportUsed_ is set however the passport dialog closed, which switches Refresh to the stricter
// nick rule.
void TFormServerWrite::PassportClick() {
    OpenPassport(this, context_, settings_);
    passportUsed_ = true;
    Refresh();
}

void OpenWriteResult(QWidget* parent, const DialogContext& context, OnlineHub& hub, TSettings& settings,
                     long long score) {
    TFormServerWrite dialog(parent, context, hub, settings, score);
    // A zero-delay single shot runs only after exec has started the dialog's event loop, so the
    // passport opens on top of the visible dialog; the dialog as context ties the call to its
    // lifetime.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.OpenPassportIfIncognito(); });
    dialog.exec();
}

} // namespace quor
