#pragma once
// The senders to the other copies at a network table and to the tournament
// server. Texts are code page 1251 bytes, exactly as they go on the wire.

#include <string>

namespace quor {

class ITableLink {
  public:
    virtual ~ITableLink() = default;
    // Host: to every seated client; client: to the host.
    virtual void SendToTable(const std::string& text) = 0;
    // Host: to every seated client except the sender's connection.
    virtual void RelayFrom(int senderRole, const std::string& text) = 0;
    // Server table: padded to 50 characters, the seat digit in character 50.
    virtual void SendToServer(const std::string& text) = 0;
    // The end of a table: the host's server socket, a client's socket, the tournament link.
    virtual void CloseConnections() = 0;
};

} // namespace quor
