/*
 * Builds the network part of the welcome dialog as one grid: role radio buttons, an address field
 * used only by clients, a port field, an address-discovery button, a help button, and six hidden
 * read-only result boxes. Typing in either field is filtered, and accepted values are written back
 * through the caller's string references. Check validates the fields for the dialog's OK.
 * Button3Click fills the result boxes, and Button4Click writes the router help page and opens it.
 */
#include "ui/net/NetworkSection.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "net/SetupRules.h"
#include "net/transport/AddressDiscovery.h"
#include "ui/PhraseRows.h"
#include "ui/help/RouterHelp.h"

namespace quor {
namespace {

// The built-in phrase for a row in the given language, turned into a QString.
QString Text(RowKey row, int language) {
    return QString::fromStdString(Phrase(BuiltInPhrases(), row, language));
}

// How long the external address may take before the boxes go without it.
constexpr int kExternalAddressMillis = 3000;

} // namespace

NetworkSection::NetworkSection(QWidget* parent, int language, std::string& peerAddress, std::string& peerPort,
                               QUrl ipPage, std::filesystem::path gameFolder)
    : QWidget(parent), language_(language), peerAddress_(peerAddress), peerPort_(peerPort),
      ipPage_(std::move(ipPage)), gameFolder_(std::move(gameFolder)) {
    server_ = new QRadioButton(Text(Row::ServerCreatesGame, language), this);
    client_ = new QRadioButton(Text(Row::ClientEntersGame, language), this);
    addressLabel_ = new QLabel("IP:", this);
    edit4_ = new QLineEdit(this);
    edit4_->setMaxLength(kAddressFieldLength);
    edit5_ = new QLineEdit(QString::fromStdString(peerPort_), this);
    edit5_->setMaxLength(kPortFieldLength);
    button3_ = new QPushButton(Text(Row::ReceiveAddresses, language), this);
    button4_ = new QPushButton("?", this);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(server_, 0, 0, 1, 2);
    grid->addWidget(client_, 1, 0, 1, 2);
    grid->addWidget(button4_, 0, 2);
    grid->addWidget(addressLabel_, 2, 0);
    grid->addWidget(edit4_, 2, 1, 1, 2);
    grid->addWidget(new QLabel(Text(Row::PortLabel, language), this), 3, 0);
    grid->addWidget(edit5_, 3, 1, 1, 2);
    grid->addWidget(button3_, 4, 0, 1, 3);
    // The six boxes go two per grid row from row 5. Even indexes start at column 0 and span two
    // columns; odd ones sit at column 2. For example, i = 3 lands in row 6, column 2.
    for (int i = 0; i < 6; ++i) {
        boxes_[i] = new QLineEdit(this);
        boxes_[i]->setReadOnly(true);
        boxes_[i]->hide();
        grid->addWidget(boxes_[i], 5 + i / 2, (i % 2) * 2, 1, i % 2 == 0 ? 2 : 1);
    }

    // Only the button that turns on acts, so a role switch calls ChooseRole once rather than
    // twice.
    connect(server_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) ChooseRole(1);
    });
    connect(client_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) ChooseRole(2);
    });
    // A character the field does not take brings back the last good value.
    connect(edit4_, &QLineEdit::textChanged, this, [this](const QString& typed) {
        // Setting the kept text fires textChanged again. That second pass matches and falls
        // through to the store below.
        const QString kept = QString::fromStdString(FilterAddressField(typed.toStdString(), peerAddress_));
        if (kept != typed) {
            edit4_->setText(kept);
            return;
        }
        // The address is stored only in the client role and only when not empty. Clearing the
        // field for a host therefore keeps the last client address.
        if (role_ == 2 && !kept.isEmpty()) peerAddress_ = kept.toStdString();
    });
    connect(edit5_, &QLineEdit::textChanged, this, [this](const QString& typed) {
        const QString kept = QString::fromStdString(FilterPortField(typed.toStdString(), peerPort_));
        if (kept != typed) {
            edit5_->setText(kept);
            return;
        }
        // The port is stored in both roles, including an empty field.
        peerPort_ = kept.toStdString();
    });
    connect(button3_, &QPushButton::clicked, this, &NetworkSection::Button3Click);
    connect(button4_, &QPushButton::clicked, this, &NetworkSection::Button4Click);
    // Checking the server button fires toggled, which already calls ChooseRole(1). The direct call
    // repeats the same state without changing it.
    server_->setChecked(true);
    ChooseRole(1);
}

void NetworkSection::ChooseRole(int role) {
    // role_ is set before the field is cleared below. The textChanged handler then sees role 1 and
    // leaves peerAddress_ alone.
    role_ = role;
    QRadioButton* chosen = role == 1 ? server_ : client_;
    // Checking the button fires toggled, which calls ChooseRole again with the same role. That
    // inner call finds the button checked and stops, so there is no loop.
    if (!chosen->isChecked()) chosen->setChecked(true);
    const bool client = role == 2;
    addressLabel_->setEnabled(client);
    edit4_->setEnabled(client);
    edit4_->setText(client ? QString::fromStdString(peerAddress_) : QString());
}

// `focus` is written only when a check fails; the address is checked only for a client.
QString NetworkSection::Check(QWidget** focus) const {
    if (role_ == 2 && !IsAcceptedAddress(edit4_->text().toStdString())) {
        *focus = edit4_;
        return Text(Row::IncorrectAddress, language_);
    }
    // Digits only reach the field; a port outside the TCP range could not be opened.
    if (!IsAcceptedPort(edit5_->text().toStdString()) || !IsUsablePort(edit5_->text().toStdString())) {
        *focus = edit5_;
        return Text(Row::IncorrectPort, language_);
    }
    return {};
}

QString NetworkSection::Address() const {
    return edit4_->text();
}

quint16 NetworkSection::Port() const {
    // Meaningful after Check has accepted the field; an empty field gives 0.
    return static_cast<quint16>(edit5_->text().toUInt());
}

void NetworkSection::Button3Click() {
    // Earlier results are cleared, stripped of tooltips and hidden before the new search, so boxes
    // left over from a longer list do not stay visible.
    for (QLineEdit* box : boxes_) {
        box->clear();
        box->setToolTip({});
        box->hide();
    }
    // The call waits for DiscoverAddresses to return its list.
    const std::vector<DiscoveredAddress> found = DiscoverAddresses(ipPage_, kExternalAddressMillis);
    // Addresses beyond the sixth are not shown.
    for (std::size_t i = 0; i < found.size() && i < 6; ++i) {
        boxes_[i]->setText(QString::fromStdString(found[i].address));
        if (found[i].kind == DiscoveredAddress::Kind::External)
            boxes_[i]->setToolTip(ipPage_.adjusted(QUrl::RemovePath).toString());
        else if (found[i].kind == DiscoveredAddress::Kind::Loop)
            boxes_[i]->setToolTip(Text(Row::LoopAddress, language_));
        boxes_[i]->show();
    }
}

void NetworkSection::Button4Click() {
    const std::optional<std::filesystem::path> page = WriteRouterHelpFile(gameFolder_, language_);
    // When no page could be written, nothing opens and openedHelp_ keeps the earlier page.
    if (!page) return;
    openedHelp_ = *page;
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(page->string()));
    // The openPage hook, when set, replaces the desktop viewer.
    if (openPage)
        openPage(url);
    else
        QDesktopServices::openUrl(url);
}

} // namespace quor
