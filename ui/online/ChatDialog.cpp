/*
 * Builds the chat dialog: a message list read through the hub's client, an entry line with Send,
 * two option boxes, and Refresh and Passport buttons. The chat file in the shared folder supplies
 * the last-seen number and the stored options, and messages numbered above that number are
 * highlighted. After a refresh, Refresh stays hidden; after a send, the entry and Send also stay
 * off. Timer1Timer brings them back every 15 seconds. OpenChat shows the dialog modally unless the
 * hub's configuration pauses the chat, and reports to the notices when it closes.
 */
#include "ui/online/ChatDialog.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTime>

#include "online/ChatAndNews.h"
#include "online/FieldLamps.h"
#include "ui/NoticeBox.h"
#include "ui/Pictures.h"
#include "ui/online/PassportDialog.h"
#include "ui/online/WorldListItems.h"

namespace quor {

TFChat::TFChat(QWidget* parent, const DialogContext& context, OnlineHub& hub, TSettings& settings)
    : QDialog(parent), context_(context), hub_(hub), settings_(settings) {
    setWindowTitle(context_.Text(RowB(203)));
    resize(560, 600);
    auto* grid = new QGridLayout(this);
    messages_ = new QListWidget(this);
    messages_->setWordWrap(true);
    messages_->setSelectionMode(QAbstractItemView::NoSelection);
    messages_->setIconSize(QSize(36, 16));
    grid->addWidget(messages_, 0, 0, 1, 4);
    entry_ = new QLineEdit(this);
    // Each message is limited to 150 characters.
    entry_->setMaxLength(150);
    send_ = new QPushButton(context_.Text(RowB(202)), this);
    grid->addWidget(entry_, 1, 0, 1, 3);
    grid->addWidget(send_, 1, 3);
    atBottom_ = new QCheckBox(context_.Text(RowB(204)), this);
    openOnNew_ = new QCheckBox(context_.Text(RowB(205)), this);
    grid->addWidget(atBottom_, 2, 0, 1, 4);
    grid->addWidget(openOnNew_, 3, 0, 1, 4);
    refresh_ = new QPushButton(context_.Text(RowB(164)), this);
    passport_ = new QPushButton(context_.Text(RowB(197)), this);
    auto* close = new QPushButton(context_.Text(RowA(26)), this);
    grid->addWidget(refresh_, 4, 0);
    grid->addWidget(passport_, 4, 1);
    grid->addWidget(close, 4, 3);

    online::OnlineNotices& notices = hub_.Notices();
    const online::ChatFile chat = online::ReadChatFile(hub_.SharedFolder());
    // Read once at opening; after that, only a successful send moves it.
    seenBefore_ = chat.lastSeen;
    atBottom_->setChecked(chat.newestAtBottom);
    openOnNew_->setChecked(chat.openOnNew);
    // The notices get the stored options before they are told the chat is opening.
    notices.SetChatOptions(chat.newestAtBottom, chat.openOnNew);
    notices.ChatOpening();

    connect(send_, &QPushButton::clicked, this, &TFChat::Send);
    connect(entry_, &QLineEdit::returnPressed, this, &TFChat::Send);
    connect(refresh_, &QPushButton::clicked, this, [this] {
        // Refresh hides itself until the next tick, so the list is read by hand at most once per
        // tick.
        refresh_->hide();
        ReadList();
    });
    connect(passport_, &QPushButton::clicked, this, [this] {
        OpenPassport(this, context_, settings_);
        EnableEntry();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Toggling the box reorders the list by reading it again. The box stays disabled until the
    // next tick.
    connect(atBottom_, &QCheckBox::toggled, this, [this](bool on) {
        hub_.Notices().SetChatOptions(on, openOnNew_->isChecked());
        ReadList();
        atBottom_->setEnabled(false);
    });
    connect(openOnNew_, &QCheckBox::toggled, this,
            [this](bool on) { hub_.Notices().SetChatOptions(atBottom_->isChecked(), on); });
    connect(&timer1_, &QTimer::timeout, this, &TFChat::Timer1Timer);
    timer1_.start(15000);
    EnableEntry();
    ReadList();
    AnnounceOpening(this, context_);
}

void TFChat::EnableEntry() {
    // The entry is enabled only when the passport's nick and city lamps are not red. This is
    // checked again after the passport dialog and on each tick.
    const bool valid =
        online::FieldLamp(online::FieldKind::Nick, settings_.OnlineNick) != online::Lamp::Red &&
        online::FieldLamp(online::FieldKind::City, settings_.OnlineCity) != online::Lamp::Red;
    entry_->setEnabled(valid);
    send_->setEnabled(valid);
}

void TFChat::Timer1Timer() {
    refresh_->show();
    EnableEntry();
    atBottom_->setEnabled(true);
}

void TFChat::ReadList() {
    messages_->clear();
    const std::optional<online::TopList> list = hub_.Client().ReadTopList(online::kChatList);
    if (!list) {
        messages_->addItem(context_.Text(RowB(154)));
        return;
    }
    std::vector<QListWidgetItem*> items;
    for (const online::TJexRecord& m : *list) {
        // Empty records are skipped and do not appear as blank lines.
        if (m.Empty()) continue;
        const QString line1 = QString::number(m.Score) + ". " + QString::fromStdString(m.City) + " : " +
                              QString::fromStdString(online::ChatShownText(m.R09)) + " " +
                              QString::fromStdString(m.R08) + " : " + QString::fromStdString(m.Nick);
        const QString line2 = QString::fromStdString(online::ChatShownText(m.R10));
        auto* item = new QListWidgetItem(line1 + "\n" + line2);
        WorldLine face;
        face.country = m.Country;
        // Any R07 other than "M" gets the "W" picture.
        face.sex = m.R07 == "M" ? "M" : "W";
        item->setIcon(QPixmap::fromImage(WorldLinePicture(face)));
        // Score serves as the message number here: anything above the last-seen number gets the
        // highlight and the "GNew" mark.
        if (m.Score > seenBefore_) {
            // Messages the player has not been shown yet.
            item->setBackground(QColor(0xFF, 0xF4, 0xC0));
            item->setData(Qt::UserRole, "GNew");
        }
        items.push_back(item);
    }
    // With the box ticked, the list is reversed; otherwise rows keep the order in which the client
    // returned them.
    if (atBottom_->isChecked()) std::reverse(items.begin(), items.end());
    for (QListWidgetItem* item : items) messages_->addItem(item);
}

void TFChat::Send() {
    // Return also leads here, so an empty line or a disabled entry does nothing.
    if (entry_->text().isEmpty() || !entry_->isEnabled()) return;
    online::Passport passport;
    passport.nick = settings_.OnlineNick;
    passport.city = settings_.OnlineCity;
    passport.country = settings_.OnlineCountry;
    passport.sex = settings_.OnlineSex;
    const QString time = QTime::currentTime().toString("hh:mm:ss");
    // The date uses the locale's short format, while the time is always hh:mm:ss.
    const QString date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    const std::optional<long long> number =
        online::PostChatMessage(hub_.Client(), passport, entry_->text().toStdString(),
                                online::ChatStamp(time.toStdString(), date.toStdString()));
    // No message number means the post failed. The typed text stays in the entry so it can be sent
    // again.
    if (!number) {
        NoticeBox box(this, context_.Text(RowA(18)), context_.Text(RowA(26)),
                      hub_.Text(online::OnlineText::UnableToSendMessage), {}, {},
                      context_.settings.NewButtons);
        box.exec();
        return;
    }
    // After a send, the entry, Send and Refresh stay off until the next 15-second tick.
    entry_->clear();
    entry_->setEnabled(false);
    send_->setEnabled(false);
    refresh_->hide();
    hub_.Notices().Posted(*number);
    // The player's own message and everything before it are no longer highlighted.
    seenBefore_ = *number;
    ReadList();
}

void OpenChat(QWidget* parent, const DialogContext& context, OnlineHub& hub, TSettings& settings) {
    // While paused, a sound plays and a notice shows instead of the chat window.
    if (hub.Configuration().chatPaused) {
        context.Play("WOpenFo");
        NoticeBox box(parent, context.Text(RowA(18)), context.Text(RowA(26)), context.Text(RowB(151)), {}, {},
                      context.settings.NewButtons);
        box.exec();
        return;
    }
    TFChat dialog(parent, context, hub, settings);
    dialog.exec();
    // Runs after exec returns, however the dialog was closed.
    hub.Notices().ChatClosed();
}

} // namespace quor
