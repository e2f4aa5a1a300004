#pragma once
// The tournament's game server: ten tables on ports B+1..B+10, and a sweep
// that frees seats whose holders never came to the table.

#include <QObject>
#include <QTimer>
#include <memory>
#include <vector>

#include "server/MatchTable.h"
#include "server/TourneyStore.h"

namespace quor::service {

class GameServer : public QObject {
    Q_OBJECT
  public:
    GameServer(Store& store, bool quiet, MatchClock clock = {});
    bool Listen(const QString& address, int portBase, std::string& error);
    void Close();
    MatchTable& Table(int n) { return *tables_[n - 1]; }

  private:
    void Sweep();
    TourneyStore tourney_;
    bool quiet_;
    MatchClock clock_;
    std::vector<std::unique_ptr<MatchTable>> tables_;
    QTimer sweep_;
};

} // namespace quor::service
