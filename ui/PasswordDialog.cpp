/*
 * Runs the welcome dialog, which takes a name and a password of up to five characters.
 * CheckWelcome checks them when OK or Return is pressed, and the dialog accepts on success. A new
 * player picks a name and types the password twice. A known member has a locked name and types the
 * password once, to match the stored one. AddNetworkSection, called after construction, inserts a
 * further section whose checks run after CheckWelcome and whose seating callback decides whether
 * the dialog closes.
 */
#include "ui/PasswordDialog.h"
#include "ui/PhraseRows.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "net/SetupRules.h"
#include "storage/RosterFormat.h"
#include "ui/Phrases.h"
#include "ui/net/NetworkSection.h"
#include "ui/widgets/CardsButton.h"

#include "ui/widgets/PasswordField.h"

namespace quor {
namespace {

// Reads the row from the built-in table in the given language, converting it from UTF-8.
QString Text(RowKey row, int language) {
    return QString::fromStdString(Phrase(BuiltInPhrases(), row, language));
}

} // namespace

QString CheckWelcome(int language, bool newPlayer, const QString& name, const QString& password,
                     const QString& passwordAgain, const QString& storedPassword) {
    // Only a name that a roster line can hold: a line end would split the file.
    if (name.trimmed().isEmpty() || !ValidRosterNameUtf8(name.trimmed().toStdString()))
        return Text(Row::IncorrectName, language);
    // Name problems are reported before password problems, and only a new player must repeat the
    // password.
    if (newPlayer && password != passwordAgain) return Text(Row::PasswordsDiffer, language);
    // The stored password is padded with blanks to five characters.
    if (!newPlayer && password.leftJustified(5, ' ') != storedPassword.leftJustified(5, ' '))
        return Text(Row::IncorrectPassword, language);
    return {};
}

TFormPassword::TFormPassword(QWidget* parent, int language, bool newPlayer, const QString& memberName,
                             const QString& storedPassword, const QString& lastName, bool newButtons)
    : QDialog(parent), language_(language), newPlayer_(newPlayer), storedPassword_(storedPassword) {
    setWindowTitle(Text(Row::GameName, language));
    Edit1 = new QLineEdit(this);
    // The name field takes twenty characters and each password field five, the width CheckWelcome
    // pads to.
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
    form->addRow(Text(Row::Name, language), Edit1);
    form->addRow(Text(Row::Password, language), Edit2);
    form->addRow(Text(Row::PasswordAgain, language), Edit3);
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = new TJexCardsButton(Text(Row::Ok, language));
    auto* cancel = new TJexCardsButton(Text(Row::Cancel, language));
    for (TJexCardsButton* b : {ok, cancel}) {
        b->SetNata(newButtons);
        StyleCardsButton(b, DRed, Qt::white);
    }
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    connect(ok, &QPushButton::clicked, this, &TFormPassword::Button1Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(message_);
    layout->addWidget(buttons);

    if (newPlayer) {
        // A remembered name that is blank or longer than the 20-character field gives way to the
        // MrX phrase.
        const QString start = lastName.trimmed().isEmpty() || lastName.trimmed().size() > 20
                                  ? Text(Row::MrX, language)
                                  : lastName.trimmed();
        Edit1->setText(start);
        Edit1->setFocus();
        Edit1->selectAll();
    } else {
        // A member's name is shown but locked, and the repeat field is disabled because only new
        // players confirm.
        Edit1->setText(memberName.left(20).trimmed());
        Edit1->setEnabled(false);
        Edit3->setEnabled(false);
        Edit2->setFocus();
    }
    for (QLineEdit* edit : {Edit1, Edit2, Edit3})
        connect(edit, &QLineEdit::returnPressed, this, &TFormPassword::Button1Click);
}

void TFormPassword::AddNetworkSection(NetworkSection* section, const QString& lastName,
                                      std::function<bool()> seat) {
    network_ = section;
    seat_ = std::move(seat);
    // The cast relies on the constructor having installed a QVBoxLayout. Index 1 places the
    // section between the form and the message line.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->insertWidget(1, section);
    Edit1->setMaxLength(kNetworkNameLength);
    if (newPlayer_)
        Edit1->setText(QString::fromStdString(StartingName(lastName.toStdString(), true)));
    else
        Edit1->setText(Edit1->text().left(kNetworkNameLength));
}

QString TFormPassword::Message() const {
    return message_->text();
}

void TFormPassword::Button1Click() {
    QString problem =
        CheckWelcome(language_, newPlayer_, Edit1->text(), Edit2->text(), Edit3->text(), storedPassword_);
    // In network mode the section's checks run only once CheckWelcome passes, and success is left
    // to the seating callback instead of closing at once.
    if (problem.isEmpty() && network_ != nullptr) {
        QWidget* focus = nullptr;
        problem = network_->Check(&focus);
        if (!problem.isEmpty()) {
            message_->setText(problem);
            focus->setFocus();
            return;
        }
        message_->clear();
        // A cancelled or failed seating leaves the dialog open for another try.
        if (seat_ && seat_()) accept();
        return;
    }
    if (problem.isEmpty()) {
        accept();
        return;
    }
    message_->setText(problem);
    (problem == Text(Row::IncorrectName, language_) ? Edit1 : Edit2)->setFocus();
}

// Trimmed, as CheckWelcome saw it. Password returns its text untrimmed and unpadded.
QString TFormPassword::Name() const {
    return Edit1->text().trimmed();
}
QString TFormPassword::Password() const {
    return Edit2->text();
}

} // namespace quor
