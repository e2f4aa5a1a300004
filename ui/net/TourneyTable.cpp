/*
 * Seats the window at a tournament server table through a ServerTableLink, switches the window
 * link to it, and starts the series as a server table. A one-second move clock runs from each deck
 * until the table ends. The link's callbacks pass match end, departures, timeouts and loss on to
 * Table::ServerTableEnded. Close and Release clear those callbacks and hand the link to deferred
 * deletion. TakeJoinFailed reports a failed join only once per Join.
 */
#include "ui/net/TourneyTable.h"

#include "core/Table.h"

namespace quor {

TourneyTable::TourneyTable(Table& table, SwitchableLink& link) : table_(table), windowLink_(link) {
    // The table is ticked once a second while the clock runs.
    moveClock_.setInterval(1000);
    QObject::connect(&moveClock_, &QTimer::timeout, [this] {
        table_.MoveClockTick();
        // The clock has nothing left to count once the table has ended.
        if (!table_.State().Running || LinkState() == kLinkFinished) moveClock_.stop();
    });
}

void TourneyTable::Join(const QString& host, quint16 port, int tableNumber, int seat,
                        const std::string& name) {
    // Earlier state is closed first. The link is attached and switched in before StartSeries, and
    // the callbacks are set before Connect.
    Close();
    tableNumber_ = tableNumber;
    seat_ = seat;
    joinFailedTaken_ = false;
    link_ = std::make_unique<ServerTableLink>(seat);
    ServerTableLink* link = link_.get();
    link->AttachTable(&table_);
    windowLink_.Use(link);
    table_.StartSeries(SeriesStart{TableKind::ServerTable, kTourneySlot, name, seat, 0, false});

    link->onDeck = [this] {
        const TGameState& g = table_.State();
        // Each deck restarts the clock; only the series' first deal calls onFirstDeck.
        moveClock_.start();
        if (g.SeriesDeals == 1 && onFirstDeck) onFirstDeck();
    };
    link->onChat = [this](int sender, const std::string& text) {
        if (onChat) onChat(sender, text, true);
    };
    link->onMatchEnd = [this] {
        moveClock_.stop();
        table_.ServerTableEnded(Table::ServerEnd::MatchOver);
    };
    link->onPlayerLeft = [this](int seat) {
        moveClock_.stop();
        table_.ServerTableEnded(Table::ServerEnd::PlayerLeft, seat);
    };
    link->onTimedOut = [this](int seat) {
        moveClock_.stop();
        table_.ServerTableEnded(Table::ServerEnd::PlayerTimedOut, seat);
    };
    link->onLost = [this] {
        moveClock_.stop();
        // Before the match the lobby hears of it through JoinFailed.
        if (table_.State().Running) table_.ServerTableEnded(Table::ServerEnd::LinkLost);
    };
    link->Connect(host, port);
}

bool TourneyTable::TakeJoinFailed() {
    // Resetting joinFailedTaken_ in Join makes this true at most once per attempt.
    if (!link_ || !link_->JoinFailed() || joinFailedTaken_) return false;
    joinFailedTaken_ = true;
    return true;
}

void TourneyTable::Leave() {
    if (!link_) return;
    // The server is told of the leave before the connection closes; without a link nothing is
    // sent.
    link_->SendToServer("disA");
    Close();
}

void TourneyTable::SendChat(const std::string& utf8Text) {
    if (utf8Text.empty() || !link_) return;
    link_->SendChat(utf8Text);
    // The own line is echoed with the own seat as its role.
    if (onChat) onChat(seat_, utf8Text, false);
}

void TourneyTable::Close() {
    // The clock stops even when there is no link.
    moveClock_.stop();
    if (!link_) return;
    link_->CloseConnections();
    Release();
}

void TourneyTable::Release() {
    windowLink_.Use(nullptr);
    // The link may be inside one of its own callbacks: it goes once the event has passed.
    ServerTableLink* link = link_.release();
    // The callbacks are cleared so that events still queued for the link no longer reach this
    // object or the table.
    link->onDeck = nullptr;
    link->onChat = nullptr;
    link->onMatchEnd = nullptr;
    link->onPlayerLeft = nullptr;
    link->onTimedOut = nullptr;
    link->onLost = nullptr;
    link->AttachTable(nullptr);
    link->deleteLater();
    // Table number and seat go back to 0 until the next Join.
    tableNumber_ = seat_ = 0;
}

} // namespace quor
