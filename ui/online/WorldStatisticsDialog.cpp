/*
 * Shows the world statistics dialog: ten counters and the last liker read from the service, a like
 * button and OK, drawn in the chosen dialog design. The constructor lays out the labels, sets the
 * default nick question, then reads the counters once. A like goes through SendLike, which gets a
 * nick from LikeNick and sends it. On success it raises the like counter shown, turns the button
 * off, sets GameLiked and perhaps the nick in the settings, then saves them.
 */
#include "ui/online/WorldStatisticsDialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "online/FieldLamps.h"
#include "ui/PhraseRows.h"

namespace quor {
namespace {

constexpr int kClientW = 460;

QString Number(long long n) {
    return QString::number(n);
}

} // namespace

std::vector<RowKey> WorldStatisticsLabels() {
    return {RowB(551), RowB(552), RowB(553), RowB(137), RowB(554),
            RowB(555), RowB(556), RowB(557), RowB(558), RowB(559)};
}

std::vector<QString> WorldStatisticsValues(const std::optional<online::TJexStat>& stats,
                                           const QString& noConnect) {
    // The vector always has ten entries so callers can index every label; without stats only the
    // first holds the text and the rest stay empty.
    std::vector<QString> values(kWorldCounterCount);
    if (!stats) {
        values[0] = noConnect;
        return values;
    }
    const online::TJexStat& s = *stats;
    // Starts, installations, likes, accounts, then the series reports:
    // local deals, completed games, points won and lost, network deals, tournament tables.
    values = {Number(s.Stat1),    Number(s.Stat2),    Number(s.Stat3),    Number(s.StatY),
              Number(s.StatX[0]), Number(s.StatX[1]), Number(s.StatX[2]), Number(s.StatX[3]),
              Number(s.StatX[4]), Number(s.StatX[5])};
    return values;
}

TFormWorldStat::TFormWorldStat(QWidget* parent, const DialogContext& context, OnlineHub& hub,
                               TSettings& settings, std::function<void()> saveSettings)
    : QDialog(parent), context_(context), hub_(hub), settings_(settings),
      saveSettings_(std::move(saveSettings)) {
    setWindowTitle(context_.Text(Row::WorldStatistics));
    design_ = LoadDialogDesign(context_.modules, context_.settings, "Stat", "Stat", kClientW, QSize(450, 90));
    // Designs 2 and 3 take the heading height from the heading picture when it exists, design 4
    // uses a fixed 100, and the others keep the default.
    if ((design_.choice == 2 || design_.choice == 3) && !design_.heading.isNull())
        headingH_ = design_.heading.height();
    if (design_.choice == 4) headingH_ = 100;
    setFont(context_.Font(1, context_.FontSize(15, 1)));

    auto* grid = new QGridLayout(this);
    // The top margin leaves room for the painted heading above the grid.
    grid->setContentsMargins(16, headingH_ + 10, 16, 12);
    grid->setVerticalSpacing(4);
    const std::vector<RowKey> labels = WorldStatisticsLabels();
    for (int i = 0; i < kWorldCounterCount; ++i) {
        auto* label = new QLabel(context_.Text(labels[std::size_t(i)]).trimmed(), this);
        auto* value = new QLabel(this);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setObjectName(QString("WorldCounter%1").arg(i + 1));
        grid->addWidget(label, i, 0);
        grid->addWidget(value, i, 1);
        values_.push_back(value);
    }
    grid->addWidget(new QLabel(context_.Text(Row::LastLikedBy), this), kWorldCounterCount, 0);
    liker_ = new QLabel(this);
    liker_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(liker_, kWorldCounterCount, 1);

    const QFont buttonFont = context_.Font(0, context_.FontSize(18, 0), true);
    like_ = new QPushButton(context_.Text(Row::LikeThisGame), this);
    like_->setObjectName("LikeButton");
    like_->setFont(buttonFont);
    // A copy that has already liked starts with the button off.
    like_->setEnabled(!settings_.GameLiked);
    grid->addWidget(like_, kWorldCounterCount + 1, 0, 1, 2);
    connect(like_, &QPushButton::clicked, this, &TFormWorldStat::SendLike);
    QPushButton* ok = OkButton(this, context_, buttonFont);
    grid->addWidget(ok, kWorldCounterCount + 2, 0, 1, 2);
    setFixedWidth(kClientW);
    // Only the fourth design gets the animated icon.
    if (design_.choice == 4) new AnimatedDialogIcon(this, design_, IconAnimationOf("Stat"));

    // The default question, which SetNickQuestion can replace. Cancelling gives nullopt; otherwise
    // the trimmed text, which may be empty.
    askNick_ = [this]() -> std::optional<QString> {
        bool given = false;
        const QString nick =
            QInputDialog::getText(this, context_.Text(Row::LikeThisGame), context_.Text(Row::NickForLike),
                                  QLineEdit::Normal, {}, &given);
        if (!given) return std::nullopt;
        return nick.trimmed();
    };
    ReadCounters();
    AnnounceOpening(this, context_);
}

void TFormWorldStat::ReadCounters() {
    // The wait cursor covers the blocking read and is restored before any label changes.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    stats_ = hub_.Client().ReadServiceStats();
    QApplication::restoreOverrideCursor();
    const std::vector<QString> values = WorldStatisticsValues(stats_, context_.Text(Row::NoConnection));
    for (int i = 0; i < kWorldCounterCount; ++i) values_[std::size_t(i)]->setText(values[std::size_t(i)]);
    // A missing answer or a Stat4 of "#" leaves the liker blank.
    liker_->setText(stats_ && stats_->Stat4 != "#" ? QString::fromStdString(stats_->Stat4) : QString());
}

// The passport's nick, or one the player names when it is still "Incognito";
// a nick the character rules refuse is asked for again.
std::optional<std::string> TFormWorldStat::LikeNick() {
    // A nick other than "Incognito" is used as it stands, without the character check below.
    if (settings_.OnlineNick != "Incognito") return settings_.OnlineNick;
    for (;;) {
        const std::optional<QString> answer = askNick_ ? askNick_() : std::nullopt;
        if (!answer) return std::nullopt;
        const std::string nick = answer->toStdString();
        const online::FieldKind kind = online::FieldKind::Nick;
        // Asks until an answer passes: "Incognito" itself or a nick the field lamp refuses loops
        // back to the question, and only giving up ends with nullopt.
        if (nick != "Incognito" && online::LampAccepted(kind, online::FieldLamp(kind, nick))) return nick;
    }
}

void TFormWorldStat::SendLike() {
    for (;;) {
        const std::optional<std::string> nick = LikeNick();
        if (!nick) return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // A blocking send, with the wait cursor around it.
        const bool sent = hub_.Client().SendStats34(*nick);
        QApplication::restoreOverrideCursor();
        if (sent) {
            // The counter is raised locally only when stats were read; otherwise its label stays
            // as it was.
            if (stats_) {
                ++stats_->Stat3;
                values_[kLikeCounter]->setText(Number(stats_->Stat3));
            }
            liker_->setText(QString::fromStdString(*nick));
            like_->setEnabled(false);
            settings_.GameLiked = true;
            // The named nick becomes the online nick only while that is still "Incognito".
            if (settings_.OnlineNick == "Incognito") settings_.OnlineNick = *nick;
            if (saveSettings_) saveSettings_();
            return;
        }
        // Nothing answered: asking again would not help.
        if (hub_.Client().LastRefused() || settings_.OnlineNick != "Incognito") {
            values_[0]->setText(context_.Text(Row::NoConnection));
            return;
        }
    }
}

void TFormWorldStat::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QString title = context_.Text(Row::WorldStatistics);
    // Design 1 paints only the heading, design 4 with a background draws it and then the overlay,
    // and every other case, including design 4 without a background, goes to PaintDialogDesign.
    if (design_.choice == 1) {
        PaintHeading(p, width(), title, context_.Font(0, context_.FontSize(24, 0), true));
    } else if (design_.choice == 4 && !design_.background.isNull()) {
        p.drawImage(rect(), design_.background);
        if (!design_.overlay.isNull()) p.drawImage(0, 0, design_.overlay);
    } else {
        PaintDialogDesign(p, design_, title);
    }
}

void OpenWorldStatistics(QWidget* parent, const DialogContext& context, OnlineHub& hub, TSettings& settings,
                         std::function<void()> saveSettings) {
    // Runs modally; a successful like changes the settings passed in, in place, and calls
    // saveSettings.
    TFormWorldStat dialog(parent, context, hub, settings, std::move(saveSettings));
    dialog.exec();
}

} // namespace quor
