#pragma once
// A direct network table of the window: the host's listening socket or the
// client's connection, the seating before the series, and the chat while it
// runs. It owns the sockets and switches the window's link to them.

#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "net/transport/DirectClient.h"
#include "net/transport/DirectHost.h"
#include "ui/net/SwitchableLink.h"

namespace quor {

class Table;

class NetTable {
  public:
    NetTable(Table& table, SwitchableLink& link) : table_(table), link_(link) {}
    ~NetTable() { Close(); }

    // The host opens its port (0 lets the system choose); false with the reason when it cannot.
    bool Host(const std::string& name, quint16 port, QString& error);
    quint16 HostPort() const { return host_ ? host_->Port() : 0; }
    // The client connects and says hello; the seat comes from the host.
    void Join(const std::string& name, const QString& address, quint16 port);
    // The seated client's series starts; frames that came meanwhile are applied now.
    void StartClientSeries(int playerSlot, const std::string& name);

    bool Hosting() const { return host_ != nullptr; }
    bool Joining() const { return client_ != nullptr; }
    // The host: seated clients. The client: 1 once seated, else 0.
    int Seated() const;
    // The client's attempt failed or no seat came yet.
    bool JoinFailed() const { return client_ && client_->JoinFailed(); }
    // A table may start with two humans or with four.
    bool HostMayStart() const {
        return host_ && (host_->SeatedClients() == 1 || host_->SeatedClients() == 3);
    }
    // The host's series starts: seating ends and the first deck goes out.
    void StartHostSeries(int playerSlot, const std::string& name);

    // The own player's chat line goes to the others; it is shown here too.
    void SendChat(const std::string& utf8Text);
    // Leaving, the end of the series or cancelled seating: the sockets close, the link goes silent.
    void Close();

    // Seating changed (the host's count of clients, or the client's seat).
    std::function<void()> onSeatingChanged;
    // A chat line to show: the sender's role (1..4), the text, and whether another player sent it.
    std::function<void(int role, const std::string& utf8Text, bool fromOther)> onChat;

  private:
    RoleNames DisplayNames(const RoleNames& wire) const;

    Table& table_;
    SwitchableLink& link_;
    std::unique_ptr<DirectHost> host_;
    std::unique_ptr<DirectClient> client_;
    std::string ownName_;
};

} // namespace quor
