/*
 * Runs one tournament table over TCP with Qt. Accept gives each new connection a deadline to name
 * its seat, ReadPending turns a join frame into a seat, and when all four seats are filled
 * StartMatch marks the table in play and deals. ReadSeat then cuts each seat's bytes into
 * 50-character frames for Frame, which relays them or checks them with the referee. The move
 * clock, a lost seat and the end of the fourth deal all lead to EndMatch, which books the result
 * and empties every seat.
 */
#include "server/MatchTable.h"

#include <iostream>

namespace quor::service {
namespace {

constexpr int kFrame = 50;
constexpr int kMaxBuffer = 4 * kFrame;

} // namespace

std::string ServerFrame(const std::string& text) {
    // Longer text is cut and shorter text is padded: ServerFrame("e") is "e" followed by 49 "#".
    std::string frame = text.substr(0, kFrame);
    frame.append(kFrame - frame.size(), '#');
    return frame;
}

MatchTable::MatchTable(int table, TourneyStore& tourney, MatchClock clock, bool quiet, QObject* parent)
    : QObject(parent), table_(table), tourney_(tourney), clock_(clock), quiet_(quiet),
      random_(MakeGameRandom()) {
    moveClock_.setSingleShot(true);
    connect(&moveClock_, &QTimer::timeout, this, &MatchTable::ClockRanOut);
    connect(&server_, &QTcpServer::newConnection, this, &MatchTable::Accept);
    server_.setMaxPendingConnections(8);
}

bool MatchTable::Listen(const QHostAddress& address, quint16 port, std::string& error) {
    if (server_.listen(address, port)) return true;
    error = "table " + std::to_string(table_) + " cannot listen on port " + std::to_string(port) + ": " +
            server_.errorString().toStdString();
    return false;
}

void MatchTable::Close() {
    moveClock_.stop();
    server_.close();
    for (Seat& s : seats_)
        if (s.socket != nullptr) s.socket->abort();
}

std::array<bool, kSeats> MatchTable::Connected() const {
    std::array<bool, kSeats> connected{};
    for (int i = 0; i < kSeats; ++i) connected[i] = seats_[i].socket != nullptr;
    return connected;
}

void MatchTable::Log(const std::string& line) const {
    if (!quiet_) std::cerr << "table " << table_ << ": " << line << std::endl;
}

void MatchTable::Accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        socket->setReadBufferSize(kMaxBuffer);
        // A copy names its seat at once, or is let go.
        QTimer::singleShot(clock_.identifyMilliseconds, socket, [this, socket] {
            for (const Seat& s : seats_)
                if (s.socket == socket) return;
            socket->abort();
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { ReadPending(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            for (int i = 0; i < kSeats; ++i)
                if (seats_[i].socket == socket) return SeatLost(i + 1);
            socket->deleteLater();
        });
    }
}

void MatchTable::ReadPending(QTcpSocket* socket) {
    for (int i = 0; i < kSeats; ++i)
        if (seats_[i].socket == socket) return ReadSeat(i + 1);
    // Nothing is read until a whole join frame has arrived.
    if (socket->bytesAvailable() < kFrame) return;
    const QByteArray join = socket->read(kFrame);
    // A join frame starts with "connect" and has the seat digit both at index 7 and as its last
    // character. A non-digit gives a seat number out of range.
    const int seat = join.startsWith("connect") && join.size() > 7 ? join[7] - '0' : 0;
    const auto holders = tourney_.Holders(table_);
    // The seat must be held in the lobby, free at this table, and the match not yet begun.
    if (seat < 1 || seat > kSeats || join[kFrame - 1] != join[7] || !holders || !(*holders)[seat - 1].taken ||
        seats_[seat - 1].socket != nullptr || Playing() || over_) {
        Log("refused a join");
        socket->abort();
        socket->deleteLater();
        return;
    }
    seats_[seat - 1].socket = socket;
    Log("seat " + std::to_string(seat) + " joined");
    for (const Seat& s : seats_)
        if (s.socket == nullptr) return;
    StartMatch();
    // Bytes that came after the join frame are the seat's first frames and can be handled only now
    // that the match has begun.
    if (socket->bytesAvailable() > 0) ReadSeat(seat);
}

void MatchTable::StartMatch() {
    if (!tourney_.MarkInPlay(table_)) {
        Log("the store refused the start of the match");
        // A start the store refuses gives the others a frame with seat 0 and ends with no referee,
        // so only zero gains are booked.
        EndMatch(ServerFrame("a####0"), 0);
        return;
    }
    referee_ = std::make_unique<RefereeTable>();
    DealNext();
}

void MatchTable::DealNext() {
    // The same deck message goes to the referee and to all four seats.
    const std::string deck = ShuffledDeckMessage(random_);
    referee_->Deal(deck);
    for (int seat = 1; seat <= kSeats; ++seat) SendTo(seat, deck);
    RestartClock();
}

void MatchTable::ReadSeat(int seat) {
    Seat& s = seats_[seat - 1];
    if (s.socket == nullptr) return;
    s.buffer += s.socket->readAll();
    // The socket test stops the loop once a frame has ended the match or dropped the seat, since
    // either clears the seat's socket.
    while (s.buffer.size() >= kFrame && seats_[seat - 1].socket != nullptr) {
        const std::string frame(s.buffer.constData(), kFrame);
        s.buffer.remove(0, kFrame);
        Frame(seat, frame);
    }
    if (s.buffer.size() > kMaxBuffer) s.buffer.clear();
}

void MatchTable::Frame(int seat, const std::string& received) {
    if (!Playing() || over_) return;
    std::string frame = received;
    // A frame from seat 2 goes out with "2" as its 50th character, whatever the copy wrote there.
    frame[kFrame - 1] = static_cast<char>('0' + seat); // the sender is the connection, not what it claims
    const char kind = frame[0];
    if (kind == 's') {
        SendToOthers(seat, frame);
    } else if (kind == 'h') {
        if (!referee_->Apply(seat, frame)) {
            ++refused_;
            Log("refused " + frame.substr(0, 6) + " from seat " + std::to_string(seat) + " (phase " +
                std::to_string(referee_->State().Phase) + ", seat " + std::to_string(referee_->SeatToMove()) +
                " to move)");
            return;
        }
        SendToOthers(seat, frame);
        // The match ends once the fourth deal is played out, and every seat gets "e".
        if (referee_->DealOver() && referee_->DealsDone() >= 4) return EndMatch(ServerFrame("e"), 0);
        RestartClock();
    } else if (frame.starts_with("bnext")) {
        // Only seat 1 may ask for the next deal, and only after the current deal is over.
        if (seat != 1 || !referee_->DealOver()) {
            ++refused_;
            Log("refused bnext from seat " + std::to_string(seat));
            return;
        }
        DealNext();
    } else if (frame.starts_with("TOut")) {
        std::string timedOut = ServerFrame("T");
        timedOut[kFrame - 1] = static_cast<char>('0' + seat);
        EndMatch(timedOut, seat);
    } else if (frame.starts_with("disA")) {
        SeatLost(seat);
    } else if (kind == 'o') {
        // Seat 1's own result; the books are kept from the referee's tally.
    } else {
        ++refused_;
        Log("refused an unknown frame from seat " + std::to_string(seat));
    }
}

void MatchTable::SeatLost(int seat) {
    Seat& s = seats_[seat - 1];
    if (s.socket != nullptr) {
        // Removing this object's connections first keeps the socket's disconnected signal from
        // calling SeatLost again during the abort.
        s.socket->disconnect(this);
        s.socket->abort();
        s.socket->deleteLater();
        s.socket = nullptr;
        s.buffer.clear();
    }
    if (!Playing() || over_) return;
    Log("seat " + std::to_string(seat) + " left");
    std::string left = ServerFrame("a");
    // The seat digit goes at index 5: seat 3 gives "a####3" followed by 44 "#".
    left[5] = static_cast<char>('0' + seat);
    EndMatch(left, seat);
}

void MatchTable::RestartClock() {
    clockSeat_ = referee_ ? referee_->SeatToMove() : 0;
    if (clockSeat_ > 0)
        moveClock_.start(clock_.moveMilliseconds);
    else
        moveClock_.stop();
}

void MatchTable::ClockRanOut() {
    if (!Playing() || over_ || clockSeat_ == 0) return;
    Log("seat " + std::to_string(clockSeat_) + " ran out of time");
    std::string timedOut = ServerFrame("T");
    timedOut[kFrame - 1] = static_cast<char>('0' + clockSeat_);
    EndMatch(timedOut, clockSeat_);
}

void MatchTable::EndMatch(const std::string& frameToOthers, int exceptSeat) {
    // Set first so that Frame, SeatLost and ClockRanOut do nothing while the match is being
    // closed; it is cleared once every seat is empty.
    over_ = true;
    moveClock_.stop();
    for (int seat = 1; seat <= kSeats; ++seat)
        if (seat != exceptSeat) SendTo(seat, frameToOthers);
    // Only deals played to their end count, each for every seat.
    std::array<TourneyNumbers, kSeats> gains{};
    if (referee_) {
        const int deals = referee_->DealsDone();
        const int balance = referee_->BalanceOfSeats12();
        for (int seat = 1; seat <= kSeats; ++seat) {
            gains[seat - 1].kon = deals;
            // With 3 deals and a balance of 120, seats 1 and 2 get kon 3 and score 120, and seats
            // 3 and 4 get kon 3 and score -120.
            gains[seat - 1].score = deals > 0 ? (seat <= 2 ? balance : -balance) : 0;
        }
    }
    if (!tourney_.FinishMatch(table_, gains)) Log("the store refused the match's result");
    referee_.reset();
    // The copies read the last frame and leave; the table is free for the next match.
    for (Seat& s : seats_) {
        if (s.socket == nullptr) continue;
        QTcpSocket* socket = s.socket;
        socket->disconnect(this);
        // Closed once the last frame has gone out; deleted once closed.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        socket->disconnectFromHost();
        s.socket = nullptr;
        s.buffer.clear();
    }
    over_ = false;
}

void MatchTable::SendTo(int seat, const std::string& text) {
    QTcpSocket* socket = seats_[seat - 1].socket;
    if (socket != nullptr) socket->write(text.data(), static_cast<qint64>(text.size()));
}

void MatchTable::SendToOthers(int seat, const std::string& text) {
    for (int other = 1; other <= kSeats; ++other)
        if (other != seat) SendTo(other, text);
}

} // namespace quor::service
