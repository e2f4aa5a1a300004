/*
 * Draws the tournament lobby from the lobby model's views and sends the player's actions back
 * through that model. The constructor opens the lobby with the session user and the external
 * address, or "X" when that address cannot be read, and draws the first view. timer1_ then calls
 * Refresh every ten seconds, and timer2_ checks once a second whether the TourneyTable failed to
 * join a game server. A seat click either takes the seat and joins that table's server, or leaves
 * the player's own seat. The robots button starts local robot players for the later seats at the
 * player's table. Closing is refused while the model forbids it, except after CloseForMatch.
 */
#include "ui/online/TourneyLobbyDialog.h"
#include "ui/PhraseRows.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/NoticeBox.h"
#include "ui/Pictures.h"
#include "ui/net/TourneyTable.h"
#include "ui/online/OnlineHub.h"
#include "ui/online/TourneyRobots.h"
#include "ui/online/TourneyTopTenDialog.h"

namespace quor {
namespace {

using online::LobbyText;

// Drives timer1_, which calls Refresh; timer2_ uses kErrorTickMillis to check for a failed join
// once a second.
constexpr int kRefreshMillis = 10000;
constexpr int kErrorTickMillis = 1000;
// The server address at which robots of this computer may sit beside the player.
constexpr const char* kThisComputer = "127.0.0.1";

// Both parts are HTML-escaped, so markup characters in the translated texts show as written rather
// than as rich-text tags.
QString Balloon(const QString& title, const QString& text) {
    return "<b>" + title.toHtmlEscaped() + "</b><br>" + text.toHtmlEscaped();
}

} // namespace

TFTour4::TFTour4(QWidget* parent, const DialogContext& context, OnlineHub& hub, TourneyTable& table,
                 TourneyRobots& robots, std::string playerName)
    : QDialog(parent), context_(context), hub_(hub), lobby_(hub.Lobby()), table_(table), robots_(robots),
      playerName_(std::move(playerName)) {
    setObjectName("TFTour4");
    setWindowTitle(context_.Text(Row::TourneyCaption));
    auto* outer = new QVBoxLayout(this);
    heading_ = new QLabel(context_.Text(Row::TourneyHeading).toUpper(), this);
    heading_->setAlignment(Qt::AlignCenter);
    heading_->setFont(context_.Font(0, 22, true));
    heading_->setStyleSheet("color: #000080;");
    outer->addWidget(heading_);

    auto* body = new QHBoxLayout;
    outer->addLayout(body);
    auto* tables = new QGridLayout;
    tables->setHorizontalSpacing(4);
    tables->setVerticalSpacing(3);
    body->addLayout(tables, 3);
    // One tooltip is built once and shared by all forty seat buttons, each showing it for five
    // seconds.
    const QString rules = Balloon(context_.Text(Row::Rules), context_.Text(Row::NoOptions));
    for (int t = 1; t <= 10; ++t) {
        auto* label =
            new QLabel(context_.Text(Row::TableWord) + QString::fromUtf8(" № ") + QString::number(t), this);
        // Zero-padded to two digits: table 3 gives "ButtonT03".
        label->setObjectName(QString("ButtonT%1").arg(t, 2, 10, QChar('0')));
        label->setFont(context_.Font(0, 13, true));
        tableLabels_[t - 1] = label;
        tables->addWidget(label, t - 1, 0);
        for (int s = 1; s <= 4; ++s) {
            auto* b = new QPushButton(this);
            // Table 3, seat 2 gives "ButtonT03b", since 'a' + 2 - 1 is 'b'.
            b->setObjectName(QString("ButtonT%1%2").arg(t, 2, 10, QChar('0')).arg(QChar('a' + s - 1)));
            b->setMinimumWidth(130);
            b->setToolTip(rules);
            b->setToolTipDuration(5000);
            // In a QDialog a focused push button becomes auto-default, so Enter would click a
            // seat; turning this off keeps Enter from taking or leaving seats.
            b->setAutoDefault(false);
            connect(b, &QPushButton::clicked, this, [this, t, s] { SeatClicked(t, s); });
            seats_[t - 1][s - 1] = b;
            tables->addWidget(b, t - 1, s);
        }
    }

    auto* side = new QVBoxLayout;
    body->addLayout(side, 1);
    lamp_ = new QLabel(this);
    lamp_->setObjectName("Image3");
    lamp_->setFixedSize(32, 32);
    side->addWidget(lamp_, 0, Qt::AlignHCenter);
    welcome_ = new QLabel(this);
    welcome_->setObjectName("WelcomeText");
    welcome_->setWordWrap(true);
    welcome_->setAlignment(Qt::AlignCenter);
    welcome_->setMinimumWidth(230);
    welcome_->setStyleSheet("color: #800000;");
    side->addWidget(welcome_);
    // Six read-only rows of caption and value; scroll bars are off because FitOwnNumbers sizes the
    // table to show every row.
    own_ = new QTableWidget(6, 2, this);
    own_->setObjectName("OwnNumbers");
    own_->horizontalHeader()->hide();
    own_->verticalHeader()->hide();
    own_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    own_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    own_->setSelectionMode(QAbstractItemView::NoSelection);
    own_->setFocusPolicy(Qt::NoFocus);
    own_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    own_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    side->addWidget(own_);
    side->addStretch();
    robotsButton_ = new QPushButton(context_.Text(Row::PlayWithRobots), this);
    robotsButton_->setObjectName("PlayWithRobots");
    robotsNote_ = new QLabel(this);
    robotsNote_->setWordWrap(true);
    robotsNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for three lines from the start: a window already laid out does not
    // grow for the wrapped text that comes later, and the note would be cut
    // and run into the buttons.
    robotsNote_->setMinimumHeight(3 * robotsNote_->fontMetrics().lineSpacing());
    refresh_ = new QPushButton(context_.Text(Row::Refresh), this);
    results_ = new QPushButton(context_.Text(Row::MyResults), this);
    close_ = new QPushButton(context_.Text(Row::Close), this);
    for (QPushButton* b : {robotsButton_, refresh_, results_, close_}) b->setAutoDefault(false);
    side->addWidget(robotsButton_);
    side->addWidget(robotsNote_);
    side->addWidget(refresh_);
    side->addWidget(results_);
    side->addWidget(close_);

    connect(refresh_, &QPushButton::clicked, this, &TFTour4::Refresh);
    connect(close_, &QPushButton::clicked, this, &TFTour4::close);
    // A set onMyResults replaces the top-ten dialog entirely.
    connect(results_, &QPushButton::clicked, this, [this] {
        if (onMyResults) {
            onMyResults();
            return;
        }
        OpenTourneyTopTen(this, context_, hub_);
    });
    connect(robotsButton_, &QPushButton::clicked, this, &TFTour4::StartRobots);
    connect(&timer1_, &QTimer::timeout, this, &TFTour4::Refresh);
    connect(&timer2_, &QTimer::timeout, this, &TFTour4::Timer2Timer);

    std::string address = hub_.TourneyService().ReadExternalAddress().value_or("X");
    // The first view is drawn before either timer starts, so the window never appears blank.
    ShowView(lobby_.Open(hub_.Session().User(), address));
    timer1_.start(kRefreshMillis);
    timer2_.start(kErrorTickMillis);
}

TFTour4::~TFTour4() = default;

// Maps the model's text codes to translated rows. None gives an empty string, so callers test for
// None first and use the model's raw text instead; the final return covers values outside the
// listed codes.
QString TFTour4::LobbyPhrase(LobbyText text) const {
    switch (text) {
    case LobbyText::None:
        return {};
    case LobbyText::TakeThePlaceOf:
        return context_.Text(Row::TakeThePlace);
    case LobbyText::Free:
        return context_.Text(Row::FreeSeat);
    case LobbyText::LogOff:
        return context_.Text(Row::LogOff);
    case LobbyText::ServerOff:
        return context_.Text(Row::ServerOff);
    case LobbyText::NoConnect:
        return context_.Text(Row::NoConnection);
    case LobbyText::Nick:
        return context_.Text(Row::NickLabel);
    case LobbyText::YourScore:
        return context_.Text(Row::YourScore);
    case LobbyText::YourPlace:
        return context_.Text(Row::YourPlace);
    case LobbyText::Rating:
        return context_.Text(Row::Rating);
    case LobbyText::Game:
        return context_.Text(Row::GameCount);
    case LobbyText::City:
        return context_.Text(Row::CityLabel);
    }
    return {};
}

QString TFTour4::LampBalloon() const {
    return Balloon(context_.Text(Row::ServerWord),
                   context_.Text(serverOn_ ? Row::ServerOn : Row::ServerOffShort));
}

void TFTour4::Refresh() {
    const online::LobbyView& view = lobby_.Refresh();
    // The seat went with the server or was lost: the table has nothing to wait for.
    if (view.seatDropped && lobby_.LobbyTable() == 0) table_.Close();
    ShowView(view);
}

void TFTour4::ShowView(const online::LobbyView& view) {
    // Kept for LampBalloon, which the lamp's tooltip reads.
    serverOn_ = view.serverOn;
    for (int t = 0; t < 10; ++t) {
        for (int s = 0; s < 4; ++s) {
            const online::LobbySeatView& seat = view.seats[t][s];
            QPushButton* b = seats_[t][s];
            b->setText(seat.phrase == LobbyText::None ? QString::fromStdString(seat.text)
                                                      : LobbyPhrase(seat.phrase));
            b->setEnabled(seat.enabled);
            // A dimmed seat is another player's: its name stays readable.
            b->setStyleSheet(seat.dimmed ? "QPushButton { color: #505050; background: #D8D8D8; }"
                                         : (seat.phrase == LobbyText::LogOff
                                                ? "QPushButton { color: #C00000; font-weight: bold; }"
                                                : QString()));
        }
    }
    // The on or off picture is scaled to the lamp's fixed 32 by 32 pixels, keeping its aspect
    // ratio.
    const QImage lamp = OwnImage("png", view.serverOn ? "GTourOn" : "GTourOff");
    lamp_->setPixmap(
        QPixmap::fromImage(lamp).scaled(lamp_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    lamp_->setToolTip(LampBalloon());
    welcome_->setText(view.welcomePhrase == LobbyText::None ? QString::fromStdString(view.welcome)
                                                            : LobbyPhrase(view.welcomePhrase));
    welcome_->setFont(context_.Font(0, view.welcomeFontSize));
    for (int row = 0; row < 6; ++row) {
        const online::LobbyRow& r = view.own[row];
        const QString value =
            r.valuePhrase == LobbyText::None ? QString::fromStdString(r.value) : LobbyPhrase(r.valuePhrase);
        // setItem replaces and deletes each row's previous item, so redrawing every refresh does
        // not pile up items.
        own_->setItem(row, 0, new QTableWidgetItem(LobbyPhrase(r.label)));
        own_->setItem(row, 1, new QTableWidgetItem(value));
    }
    FitOwnNumbers();
    refresh_->setEnabled(view.buttonsEnabled);
    close_->setEnabled(view.buttonsEnabled);
    results_->setEnabled(view.buttonsEnabled);
    // Robots need the player to hold a table, the server to be on, and no robots already busy.
    robotsButton_->setEnabled(lobby_.LobbyTable() != 0 && view.serverOn && !robots_.Busy());
}

void TFTour4::FitOwnNumbers() {
    // Every row whole, with the grid's lower line inside the frame.
    own_->resizeRowsToContents();
    // The height adds both frame edges, every row, and one pixel for the grid's lower line: a
    // 1-pixel frame and six 20-pixel rows give 2 + 120 + 1 = 123.
    int height = 2 * own_->frameWidth();
    for (int row = 0; row < own_->rowCount(); ++row) height += own_->rowHeight(row);
    if (own_->showGrid()) height += 1;
    own_->setFixedHeight(height);
}

void TFTour4::SeatClicked(int table, int seat) {
    // The click is judged against the last view drawn, not a fresh one; a stale view is corrected
    // by the Refresh after a refusal.
    const online::LobbySeatView& shown = lobby_.View().seats[table - 1][seat - 1];
    if (shown.phrase == LobbyText::LogOff) {
        // The callback drops the table link as the seat is left; a failed leave only plays the
        // error sound before the redraw.
        if (!lobby_.Leave([this] { table_.Leave(); })) context_.Play("WWrongs");
        ShowView(lobby_.View());
        return;
    }
    // Seated joins the game server at the host and port the model returned, with this table, seat
    // and name. SameAddress only shows a notice. Refused plays the error sound and refreshes so
    // the seats' current state is shown.
    const online::TakeOutcome outcome = lobby_.TakeSeat(table, seat);
    switch (outcome.kind) {
    case online::TakeOutcome::Seated:
        table_.Join(QString::fromStdString(outcome.host), static_cast<quint16>(outcome.port), table, seat,
                    playerName_);
        ShowView(lobby_.View());
        return;
    case online::TakeOutcome::SameAddress: {
        NoticeBox box(this, context_.Text(Row::Attention), context_.Text(Row::Ok),
                      context_.Text(Row::SameAddressAtTable), {}, {}, context_.settings.NewButtons);
        box.exec();
        return;
    }
    case online::TakeOutcome::Refused:
        context_.Play("WWrongs");
        Refresh();
        return;
    }
}

void TFTour4::Timer2Timer() {
    // Nothing happens until the table reports a failed join. Then the link is closed, the notice
    // is shown, and the model is told so that it frees the seat before the redraw.
    if (!table_.TakeJoinFailed()) return;
    table_.Close();
    NoticeBox box(this, context_.Text(Row::Attention), context_.Text(Row::Ok),
                  context_.Text(Row::ServerConnectionError), {}, {}, context_.settings.NewButtons);
    box.exec();
    lobby_.ConnectionError();
    ShowView(lobby_.View());
}

void TFTour4::StartRobots() {
    const int table = lobby_.LobbyTable();
    if (table == 0) {
        robotsNote_->setText(context_.Text(Row::RobotsTakeSeatFirst));
        return;
    }
    // Robots run on this computer and so share the player's address, which
    // the seat rules refuse beside the player unless the server is this computer.
    if (lobby_.ServerAddress() != kThisComputer) {
        robotsNote_->setText(context_.Text(Row::RobotsCannotStart) + " " +
                             context_.Text(Row::RobotsShareAddress));
        return;
    }
    // Only seats after the player's own are considered, and only those drawn from a phrase rather
    // than raw text. A player at seat 2 with both seat 3 and seat 4 drawn that way gives robots
    // for seats 3 and 4.
    std::vector<int> seats;
    for (int s = lobby_.LobbySeat() + 1; s <= 4; ++s)
        if (lobby_.View().seats[table - 1][s - 1].phrase != LobbyText::None) seats.push_back(s);
    if (seats.empty()) return;
    // The robots outlive this dialog (it closes when the match starts): their
    // hooks hold the hub, which lives as long as the window, and a guarded self.
    OnlineHub& hub = hub_;
    // True when the tournament service names a holder for that seat who is not free; the table
    // number is copied into the hook, and the hub is held by reference.
    robots_.seatTaken = [&hub, table](int seat) {
        const std::optional<online::TJexClient> holder = hub.TourneyService().ReadClient(seat, table);
        return holder && !holder->Free();
    };
    // The QPointer becomes null once the dialog is destroyed, so a failure arriving after the
    // lobby closed is dropped, and one arriving while it is hidden is ignored too.
    robots_.onFailure = [self = QPointer<TFTour4>(this)](const RobotFailure& failure) {
        if (self.isNull() || !self->isVisible()) return;
        self->ShowRobotFailure(failure);
    };

    QString error;
    // On failure, error holds the robot program's path, which Start found not to be executable.
    if (!robots_.Start(hub_.ServiceBase(), table, seats, error)) {
        robotsNote_->setText(context_.Text(Row::RobotsCannotStart) + " " +
                             context_.Text(Row::RobotProgramMissing) + " " + error);
        return;
    }
    robotsNote_->setText(context_.Text(Row::RobotsStarted));
    // The button stays disabled from here; ShowView enables it again only once the robots are no
    // longer busy.
    robotsButton_->setEnabled(false);
}

void TFTour4::ShowRobotFailure(const RobotFailure& failure) {
    // A seat timeout names the seat in its text; otherwise the robot's last error line is shown,
    // or a fixed text when the robot wrote nothing. The refresh then shows which seats the robots
    // did take.
    const QString why = failure.seatTimedOut      ? context_.Text(Row::RobotSeatTimedOut).arg(failure.seat)
                        : failure.words.isEmpty() ? context_.Text(Row::RobotStoppedSilently)
                                                  : failure.words;
    robotsNote_->setText(context_.Text(Row::RobotsCannotStart) + " " + why);
    Refresh();
}

void TFTour4::CloseForMatch() {
    // The flag makes reject and closeEvent skip the model's CanClose check, so the lobby can close
    // while a seat is still held.
    closingForMatch_ = true;
    timer1_.stop();
    timer2_.stop();
    accept();
}

void TFTour4::reject() {
    // Escape and every other reject are ignored while the model forbids closing; the timers stop
    // only when closing goes ahead.
    if (!closingForMatch_ && !lobby_.CanClose()) return;
    timer1_.stop();
    timer2_.stop();
    QDialog::reject();
}

void TFTour4::closeEvent(QCloseEvent* event) {
    // The title-bar close follows the same rule as reject, ignoring the event instead of returning
    // early.
    if (!closingForMatch_ && !lobby_.CanClose()) {
        event->ignore();
        return;
    }
    timer1_.stop();
    timer2_.stop();
    QDialog::closeEvent(event);
}

void OpenTourneyLobby(QWidget* parent, const DialogContext& context, OnlineHub& hub, TourneyTable& table,
                      TourneyRobots& robots, const std::function<void(TFTour4&)>& watcher) {
    context.Play("WOpenFo");
    // Without a login only the notice is shown and no lobby is built.
    if (!hub.Session().LoggedIn()) {
        NoticeBox box(parent, context.Text(Row::Attention), context.Text(Row::Ok),
                      context.Text(Row::LogInToYourAccount), {}, {}, context.settings.NewButtons);
        box.exec();
        return;
    }
    // The lobby is modal and lives on this stack, so the watcher gets it before exec and must not
    // keep it once this function returns.
    TFTour4 lobby(parent, context, hub, table, robots, hub.Session().User().Nick);
    if (watcher) watcher(lobby);
    lobby.exec();
}

} // namespace quor
