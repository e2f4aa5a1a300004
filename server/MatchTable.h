#pragma once
// One table of the tournament's game server: it listens on its own port,
// seats the four copies that hold the table's seats in the lobby, deals,
// relays the 50-character frames that its referee accepts, runs each seat's
// move clock, and at the end books the players' numbers and frees the seats.

#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <array>
#include <memory>

#include "core/Shuffle.h"
#include "server/RefereeTable.h"
#include "server/TourneyStore.h"

namespace quor::service {

struct MatchClock {
    int moveMilliseconds = 30000; // the copies' 26 seconds and some slack for the network
    int identifyMilliseconds = 10000;
    // A seat taken this long ago whose copy never joined the table is given back,
    // checked at every sweep.
    int seatWithoutCopySeconds = 60;
    int sweepMilliseconds = 10000;
};

class MatchTable : public QObject {
    Q_OBJECT
  public:
    MatchTable(int table, TourneyStore& tourney, MatchClock clock, bool quiet, QObject* parent = nullptr);
    bool Listen(const QHostAddress& address, quint16 port, std::string& error);
    void Close();
    bool Playing() const { return referee_ != nullptr; }
    std::array<bool, kSeats> Connected() const;
    // Frames refused so far (out of turn, against the rules, unknown).
    int FramesRefused() const { return refused_; }

  private:
    struct Seat {
        QTcpSocket* socket = nullptr;
        QByteArray buffer;
    };
    void Accept();
    void ReadPending(QTcpSocket* socket);
    void ReadSeat(int seat);
    void Frame(int seat, const std::string& frame);
    void SeatLost(int seat);
    void StartMatch();
    void DealNext();
    void EndMatch(const std::string& frameToOthers, int exceptSeat);
    void SendTo(int seat, const std::string& text);
    void SendToOthers(int seat, const std::string& text);
    void RestartClock();
    void ClockRanOut();
    void Log(const std::string& line) const;

    int table_;
    TourneyStore& tourney_;
    MatchClock clock_;
    bool quiet_;
    QTcpServer server_;
    std::array<Seat, kSeats> seats_;
    std::unique_ptr<RefereeTable> referee_;
    QTimer moveClock_;
    int clockSeat_ = 0;
    GameRandom random_;
    int refused_ = 0;
    bool over_ = false;
};

// A server frame: the text padded with "#" to 50 characters.
std::string ServerFrame(const std::string& text);

} // namespace quor::service
