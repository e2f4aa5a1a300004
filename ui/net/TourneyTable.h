#pragma once
// The window's seat at a table of the tournament's game server: the link to
// the server, the series it carries, the one-second move clock, and what the
// server says about the match's end. It switches the window's link to the
// server while a seat is held.

#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "net/transport/ServerTableLink.h"
#include "ui/net/SwitchableLink.h"

namespace quor {

class Table;

class TourneyTable {
  public:
    TourneyTable(Table& table, SwitchableLink& link);
    ~TourneyTable() { Close(); }

    // The seat taken in the lobby: the link to the game server of that table
    // joins with the seat's number; the series waits for the first deck.
    void Join(const QString& host, quint16 port, int tableNumber, int seat, const std::string& name);
    // Leaving the seat before the match began: "disA", then the link closes.
    void Leave();
    // The link closes and the window's link goes silent.
    void Close();

    bool Seated() const { return link_ != nullptr; }
    int TableNumber() const { return tableNumber_; }
    int Seat() const { return seat_; }
    // TableLinkState: 0 none, 1 connecting, 2 joined, 10 finished.
    int LinkState() const { return link_ ? link_->State() : 0; }
    // The connection attempt failed (JoinFailed); taken once by the lobby's tick.
    bool TakeJoinFailed();

    void SendChat(const std::string& utf8Text);

    // The first deck of the match has been dealt at this table.
    std::function<void()> onFirstDeck;
    // A chat line: the sender's seat, the text, and whether another player sent it.
    std::function<void(int seat, const std::string& utf8Text, bool fromOther)> onChat;

  private:
    void Release();

    Table& table_;
    SwitchableLink& windowLink_;
    std::unique_ptr<ServerTableLink> link_;
    QTimer moveClock_; // TimerTimer
    int tableNumber_ = 0;
    int seat_ = 0;
    bool joinFailedTaken_ = false;
};

} // namespace quor
