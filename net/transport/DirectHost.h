#pragma once
// The host of a direct table: listens on a TCP port, seats up to three
// joining copies in the order their hellos come, and once the series runs
// carries the table's frames: its own go to every seated client, a client's
// go to the table, which relays the ones it accepts to the other clients.
// Chat lines are relayed unchanged.

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <functional>
#include <string>
#include <vector>

#include "core/Table.h"
#include "net/SeatMessages.h"
#include "net/transport/FrameConnection.h"

namespace quor {

class DirectHost : public QObject, public ITableLink {
  public:
    static constexpr int kMaxClients = 3;

    explicit DirectHost(const std::string& ownName, QObject* parent = nullptr);
    ~DirectHost() override;

    // Opens the listening socket and starts seating.
    bool Listen(const QHostAddress& address, quint16 port, std::string& error);
    quint16 Port() const { return server_.serverPort(); }

    int SeatedClients() const { return static_cast<int>(clients_.size()); }
    // Seated clients whose connection is still open.
    int OpenClients() const;
    // The wire names by role (host first); "PC  " where no one sits.
    const RoleNames& Names() const { return names_; }

    // The series starts at this table: seating ends, frames go to it.
    void AttachTable(Table* table);
    // The host's player sends a chat line to every seated client.
    void SendChat(const std::string& utf8Text);

    // Hellos refused, damaged or misplaced frames, chat from a wrong role;
    // the table counts the moves it refuses itself.
    int FramesDropped() const;

    std::function<void(int seatedClients)> onSeated;
    std::function<void(int sender, const std::string& utf8Text)> onChat;
    // A seated client was lost: during seating, or while the table ran.
    std::function<void()> onClientLost;

    void SendToTable(const std::string& text) override;
    void RelayFrom(int senderRole, const std::string& text) override;
    void SendToServer(const std::string&) override {}
    void CloseConnections() override;

  private:
    void Accept();
    void Message(FrameConnection& connection, const std::string& message);
    void Seat(FrameConnection& connection, const std::string& name);
    void ConnectionLost(FrameConnection& connection);
    int RoleOf(const FrameConnection& connection) const; // 2..4, 0 unseated
    void SendTo(int role, const std::string& text);

    std::string ownName_;
    QTcpServer server_;
    std::vector<FrameConnection*> pending_; // not seated yet
    std::vector<FrameConnection*> clients_; // [0] role 2, [1] role 3, [2] role 4
    RoleNames names_;
    Table* table_ = nullptr;
    bool seating_ = false;
    int dropped_ = 0;
    int droppedByClosed_ = 0;
};

} // namespace quor
