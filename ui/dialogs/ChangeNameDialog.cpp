/*
 * Lets the player of a running series choose a new name and password and writes them into the
 * roster. ChangeNameOfPlayer runs the whole step. It opens TFormChangeName, which accepts only
 * after CheckWelcome finds no problem. ApplyNameChange then asks GameFolderRecords to change the
 * entry and builds a report, after which the Table is renamed and the report shown. Names and
 * passwords reach the records converted lossily to code page 1251.
 */
#include "ui/dialogs/ChangeNameDialog.h"
#include "ui/PhraseRows.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/GameState.h"
#include "core/Text1251.h"
#include "storage/GameFolderRecords.h"
#include "ui/PasswordDialog.h"

#include "ui/widgets/PasswordField.h"

namespace quor {

TFormChangeName::TFormChangeName(QWidget* parent, const DialogContext& context, const QString& currentName)
    : QDialog(parent), context_(context) {
    setWindowTitle(context_.Text(Row::ChangeName));
    // The name field holds at most 20 characters and the password fields 5, so a longer current
    // name is cut to fit.
    Edit1 = new QLineEdit(currentName.left(20), this);
    Edit1->setMaxLength(20);
    Edit2 = new QLineEdit(this);
    Edit2->setMaxLength(5);
    Edit2->setEchoMode(QLineEdit::Password);
    Edit2->setStyleSheet(kHashPasswordStyle);
    Edit3 = new QLineEdit(this);
    Edit3->setMaxLength(5);
    Edit3->setEchoMode(QLineEdit::Password);
    Edit3->setStyleSheet(kHashPasswordStyle);
    message_ = new QLabel(this);
    message_->setStyleSheet("color: #C00000; font-weight: bold;");

    auto* form = new QFormLayout;
    form->addRow(context_.Text(Row::Name), Edit1);
    form->addRow(context_.Text(Row::Password), Edit2);
    form->addRow(context_.Text(Row::PasswordAgain), Edit3);
    const QFont buttonFont = context_.Font(0, context_.FontSize(16, 0), true);
    QPushButton* ok = OkButton(this, context_, buttonFont);
    // Any accept connection made by OkButton is replaced, so the fields are checked before the
    // dialog can be accepted.
    disconnect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(ok, &QPushButton::clicked, this, &TFormChangeName::Button1Click);
    // The cancel button comes from the same helper and is rewired to reject, without being the
    // default.
    QPushButton* cancel = OkButton(this, context_, buttonFont);
    cancel->setDefault(false);
    cancel->setText(context_.Text(Row::Cancel));
    disconnect(cancel, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(message_);
    layout->addLayout(buttons);
    for (QLineEdit* edit : {Edit1, Edit2, Edit3})
        connect(edit, &QLineEdit::returnPressed, this, &TFormChangeName::Button1Click);
    Edit1->setFocus();
    Edit1->selectAll();
    AnnounceOpening(this, context_);
}

QString TFormChangeName::Name() const {
    return Edit1->text().trimmed();
}

QString TFormChangeName::Password() const {
    return Edit2->text();
}

QString TFormChangeName::Message() const {
    return message_->text();
}

void TFormChangeName::Button1Click() {
    // The same checks as for a new player: a name, and the password typed twice alike.
    const QString problem =
        CheckWelcome(context_.Language(), true, Edit1->text(), Edit2->text(), Edit3->text(), QString());
    if (problem.isEmpty()) {
        accept();
        return;
    }
    message_->setText(problem);
    (problem == context_.Text(Row::IncorrectName) ? Edit1 : Edit2)->setFocus();
}

NameChangeReport ApplyNameChange(const DialogContext& context, GameFolderRecords& records,
                                 const TGameState& g, const QString& name, const QString& password) {
    int newSlot = g.PlayerSlot;
    const ChangeNameOutcome outcome = records.ChangeName(g.PlayerSlot, Utf8ToCp1251Lossy(name.toStdString()),
                                                         Utf8ToCp1251Lossy(password.toStdString()), &newSlot);
    switch (outcome) {
    case ChangeNameOutcome::Changed:
        break;
    case ChangeNameOutcome::WriteFailed: // already reported by the records
        // An empty report makes ChangeNameOfPlayer show nothing.
        return {};
    case ChangeNameOutcome::NoEntry:
    case ChangeNameOutcome::Unreadable:
    case ChangeNameOutcome::Skipped:
        return {false, context.Text(Row::DiskWriteError), 0, {}};
    }
    // What the roster holds: at most 20 characters of the code page.
    const QString stored =
        QString::fromStdString(Cp1251ToUtf8(Utf8ToCp1251Lossy(name.toStdString()).substr(0, 20)));
    return {true, context.Text(Row::NamePasswordChanged) + "\n" + stored.trimmed(), newSlot,
            stored.trimmed().toStdString()};
}

void ChangeNameOfPlayer(QWidget* parent, const DialogContext& context, GameFolderRecords& records,
                        Table& table) {
    const TGameState& g = table.State();
    // Only a running series whose slot lies between the first roster slot and the new-player slot
    // can be renamed; otherwise nothing happens.
    if (!g.Running || g.PlayerSlot < kFirstRosterSlot || g.PlayerSlot > kNewPlayerSlot) return;
    TFormChangeName dialog(parent, context, QString::fromStdString(g.PlayerName));
    if (dialog.exec() != QDialog::Accepted) return;
    const NameChangeReport report = ApplyNameChange(context, records, g, dialog.Name(), dialog.Password());
    if (report.message.isEmpty()) return;
    // The table follows only a successful change; a failure shows its message as a warning.
    if (report.changed) table.RenamePlayer(report.playerSlot, report.playerName);
    if (report.changed)
        QMessageBox::information(parent, context.Text(Row::GameName), report.message);
    else
        QMessageBox::warning(parent, context.Text(Row::GameName), report.message);
}

} // namespace quor
