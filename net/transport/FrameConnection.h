#pragma once
// One TCP connection of a table and its receive buffer: what arrives is cut
// into whole messages and handed on one by one. A peer that overruns the
// buffer is cut off.

#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <functional>
#include <string>

#include "net/FrameBuffer.h"

namespace quor {

class FrameConnection : public QObject {
  public:
    using MessageHandler = std::function<void(FrameConnection&, const std::string&)>;
    using LostHandler = std::function<void(FrameConnection&)>;

    // Takes the socket over; the handlers run on the thread of the socket's events.
    FrameConnection(QTcpSocket* socket, FrameSource source, QObject* parent = nullptr);
    ~FrameConnection() override;

    void OnMessage(MessageHandler handler) { onMessage_ = std::move(handler); }
    // The peer closed, the connection failed, or the buffer overran; reported once.
    void OnLost(LostHandler handler) { onLost_ = std::move(handler); }

    void Send(const std::string& bytes);
    // Closes after what was written has gone out; no loss is reported after it.
    void Close();
    bool IsOpen() const;
    QTcpSocket* Socket() const { return socket_; }
    int Dropped() const { return buffer_.Dropped(); }

  private:
    void Read();
    void Lost();

    QPointer<QTcpSocket> socket_;
    FrameBuffer buffer_;
    MessageHandler onMessage_;
    LostHandler onLost_;
    bool reading_ = false;
    bool lost_ = false;
};

} // namespace quor
