#pragma once
// A seat's link to a table of the tournament's game server: joins with its
// seat number, sends every frame padded to 50 characters with the seat in the
// last one, and hands the server's deck and moves to the table. The match's
// end, a player leaving or timing out, chat and a lost link are reported.

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "core/Table.h"
#include "net/ServerTableFrames.h"
#include "net/transport/FrameConnection.h"

namespace quor {

// TableLinkState.
enum ServerLinkState : int {
    kLinkConnecting = 1,
    kLinkJoined = 2,
    kLinkFinished = 10, // further events of the link are ignored
};

class ServerTableLink : public QObject, public ITableLink {
  public:
    ServerTableLink(int seat, QObject* parent = nullptr);

    void Connect(const QString& host, quint16 port);
    int State() const { return state_; }
    bool JoinFailed() const { return joinFailed_; }
    void AttachTable(Table* table) { table_ = table; }
    void SendChat(const std::string& utf8Text);
    int FramesDropped() const;

    std::function<void(int seat, const std::string& utf8Text)> onChat;
    std::function<void()> onMatchEnd;           // "e"
    std::function<void(int seat)> onPlayerLeft; // "a"
    std::function<void(int seat)> onTimedOut;   // "T"
    std::function<void()> onLost;               // the link broke before the match was finished
    std::function<void()> onDeck;               // a deck from the server was handed to the table

    void SendToTable(const std::string&) override {}
    void RelayFrom(int, const std::string&) override {}
    void SendToServer(const std::string& text) override;
    void CloseConnections() override;

  private:
    void Message(const std::string& message);

    int seat_;
    FrameConnection* connection_ = nullptr;
    Table* table_ = nullptr;
    int state_ = 0;
    bool joinFailed_ = false;
    int dropped_ = 0;
};

} // namespace quor
