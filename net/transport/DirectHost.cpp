/*
 * Runs the host side of a direct table. Accepted sockets wait in pending_ until a valid hello
 * moves them to clients_, where position fixes the role (index 0 is role 2). names_ keeps the wire
 * name of every role. Message sorts each client line into chat, hello, game frame or dropped. Game
 * frames reach the table only after AttachTable, and the table's output returns through
 * SendToTable and RelayFrom. ConnectionLost acts on whether the client was seated and whether the
 * series has started.
 */
#include "net/transport/DirectHost.h"

#include <algorithm>

#include "net/GameFrames.h"

namespace quor {

DirectHost::DirectHost(const std::string& ownName, QObject* parent) : QObject(parent), ownName_(ownName) {
    // Every seat starts as the computer's; role 1 then takes the host's own wire name.
    for (int role = 1; role <= 4; ++role) names_[role] = kComputerName;
    names_[1] = WireName(ownName);
    connect(&server_, &QTcpServer::newConnection, this, &DirectHost::Accept);
}

DirectHost::~DirectHost() {
    // The connections are children; their handlers must not reach a half-destroyed host.
    for (FrameConnection* c : pending_) c->OnLost(nullptr);
    for (FrameConnection* c : clients_) c->OnLost(nullptr);
}

bool DirectHost::Listen(const QHostAddress& address, quint16 port, std::string& error) {
    if (!server_.listen(address, port)) {
        error = server_.errorString().toStdString();
        return false;
    }
    seating_ = true;
    return true;
}

void DirectHost::AttachTable(Table* table) {
    table_ = table;
    // No further hello is answered once the series runs.
    seating_ = false;
}

int DirectHost::FramesDropped() const {
    // Counts from closed connections were saved in droppedByClosed_ before deletion, so they still
    // count here.
    int n = dropped_ + droppedByClosed_;
    for (const FrameConnection* c : pending_) n += c->Dropped();
    for (const FrameConnection* c : clients_) n += c->Dropped();
    return n;
}

int DirectHost::OpenClients() const {
    return static_cast<int>(std::count_if(clients_.begin(), clients_.end(),
                                          [](const FrameConnection* c) { return c->IsOpen(); }));
}

void DirectHost::Accept() {
    // Several sockets may be waiting per signal, so every pending one is taken.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        auto* connection = new FrameConnection(socket, FrameSource::ClientAtHost, this);
        connection->OnMessage([this](FrameConnection& c, const std::string& m) { Message(c, m); });
        connection->OnLost([this](FrameConnection& c) { ConnectionLost(c); });
        pending_.push_back(connection);
    }
}

int DirectHost::RoleOf(const FrameConnection& connection) const {
    for (std::size_t i = 0; i < clients_.size(); ++i)
        if (clients_[i] == &connection) return static_cast<int>(i) + 2;
    return 0;
}

void DirectHost::SendTo(int role, const std::string& text) {
    const std::size_t i = static_cast<std::size_t>(role - 2);
    // A role outside 2..SeatedClients()+1 sends nothing.
    if (role >= 2 && i < clients_.size()) clients_[i]->Send(text);
}

void DirectHost::Message(FrameConnection& connection, const std::string& message) {
    const int role = RoleOf(connection);
    if (message[0] == 's') {
        const std::optional<ChatNews> chat = ParseChatMessage(message);
        // The digit in the line must match the connection's seat, so a client cannot speak as
        // another role.
        if (role == 0 || !chat || chat->sender != role) {
            ++dropped_;
            return;
        }
        // Passed on unchanged to the other clients.
        for (int other = 2; other <= SeatedClients() + 1; ++other)
            if (other != role) SendTo(other, message);
        if (onChat) onChat(role, chat->text);
        return;
    }
    // A client's "abort" is neither acted on nor counted as dropped.
    if (message == "abort") return;
    if (message.rfind("jex", 0) == 0) {
        const std::optional<std::string> name = HelloName(message);
        // A wrong game or protocol, a hello once seating is over or all seats
        // are taken, or a second hello: no reply.
        if (!seating_ || role != 0 || !name || SeatedClients() >= kMaxClients) {
            ++dropped_;
            return;
        }
        Seat(connection, *name);
        return;
    }
    // An "h" line from an unseated copy, or one sent before AttachTable, falls through to the drop
    // count.
    if (message[0] == 'h' && role != 0 && table_ != nullptr) {
        HostReceiveFrames(*table_, message, role);
        return;
    }
    ++dropped_;
}

void DirectHost::Seat(FrameConnection& connection, const std::string& name) {
    pending_.erase(std::remove(pending_.begin(), pending_.end(), &connection), pending_.end());
    clients_.push_back(&connection);
    // The role follows the count after the push. The second client seated gets role 3 and
    // "connect2+3", and role 2 gets "connect3+" with the new name.
    const int role = SeatedClients() + 1;
    names_[role] = name;
    connection.Send(SeatMessage(role, names_));
    // The earlier clients learn the newcomer's name.
    for (int earlier = 2; earlier < role; ++earlier)
        SendTo(earlier, SeatUpdateMessage(SeatedClients(), names_));
    if (onSeated) onSeated(SeatedClients());
}

void DirectHost::ConnectionLost(FrameConnection& connection) {
    const int role = RoleOf(connection);
    if (role == 0) {
        // A copy that was never seated changes nothing.
        droppedByClosed_ += connection.Dropped();
        pending_.erase(std::remove(pending_.begin(), pending_.end(), &connection), pending_.end());
        connection.deleteLater();
        return;
    }
    if (table_ == nullptr) {
        // Roles are positions in clients_, so only the last seated client can leave without
        // shifting another's role.
        if (role == SeatedClients() + 1) {
            // The last seated client left before the start: its seat is free again.
            droppedByClosed_ += connection.Dropped();
            clients_.pop_back();
            names_[role] = kComputerName;
            connection.deleteLater();
            if (onSeated) onSeated(SeatedClients());
            return;
        }
        // The later clients hold roles that no longer fit: the seating is spoiled.
        CloseConnections();
        if (onClientLost) onClientLost();
        return;
    }
    // The table goes on when the series may be left anyway.
    if (!table_->InterruptionEndsTable(Table::Interruption::LostConnection)) return;
    // The others get "abort" before the close, so their tables stop with the abort interruption
    // rather than a lost connection.
    for (int other = 2; other <= SeatedClients() + 1; ++other)
        if (other != role) SendTo(other, "abort");
    table_->Interrupt(Table::Interruption::LostConnection);
    CloseConnections();
    if (onClientLost) onClientLost();
}

void DirectHost::SendToTable(const std::string& text) {
    for (int role = 2; role <= SeatedClients() + 1; ++role) SendTo(role, text);
}

void DirectHost::RelayFrom(int senderRole, const std::string& text) {
    for (int role = 2; role <= SeatedClients() + 1; ++role)
        if (role != senderRole) SendTo(role, text);
}

void DirectHost::SendChat(const std::string& utf8Text) {
    SendToTable(ChatMessage(1, utf8Text));
}

void DirectHost::CloseConnections() {
    // Seating stops and the listening socket closes, so no further copy can join after this.
    seating_ = false;
    server_.close();
    for (FrameConnection* c : pending_) c->Close();
    for (FrameConnection* c : clients_) c->Close();
}

} // namespace quor
