/*
 * Creates the tournament's tables, table n listening on port portBase + n, and runs a sweep timer
 * that has the store free stale seats at tables not in play.
 */
#include "server/GameServer.h"

#include <QHostAddress>

#include "server/ServiceContext.h"

namespace quor::service {
GameServer::GameServer(Store& store, bool quiet, MatchClock clock)
    : tourney_(store), quiet_(quiet), clock_(clock) {
    connect(&sweep_, &QTimer::timeout, this, &GameServer::Sweep);
}

bool GameServer::Listen(const QString& address, int portBase, std::string& error) {
    // QHostAddress does not resolve host names, so "localhost" is mapped to the loopback address;
    // any other name gives a null address.
    const QHostAddress host(address == "localhost" ? "127.0.0.1" : address);
    if (host.isNull()) {
        error = "the game server cannot listen on " + address.toStdString();
        return false;
    }
    for (int n = 1; n <= kTables; ++n) {
        tables_.push_back(std::make_unique<MatchTable>(n, tourney_, clock_, quiet_, this));
        // A table that fails stops the loop, and the tables made before it stay listening.
        if (!tables_.back()->Listen(host, static_cast<quint16>(portBase + n), error)) return false;
    }
    sweep_.start(clock_.sweepMilliseconds);
    return true;
}

void GameServer::Close() {
    sweep_.stop();
    for (auto& t : tables_) t->Close();
}

void GameServer::Sweep() {
    // Seats taken before this moment are old enough to be freed.
    const long long before = NowSeconds() - clock_.seatWithoutCopySeconds;
    for (int n = 1; n <= static_cast<int>(tables_.size()); ++n)
        if (!tables_[n - 1]->Playing()) tourney_.FreeStaleSeats(n, before, tables_[n - 1]->Connected());
}

} // namespace quor::service
