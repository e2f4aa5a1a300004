#include "net/transport/FrameConnection.h"

namespace quor {

FrameConnection::FrameConnection(QTcpSocket* socket, FrameSource source, QObject* parent)
    : QObject(parent), socket_(socket), buffer_(source) {
    socket->setParent(this);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Reads come in bounded pieces, so that a chat line stays bounded too.
    socket->setReadBufferSize(static_cast<qint64>(FrameBuffer::kLimit / 2));
    connect(socket, &QTcpSocket::readyRead, this, &FrameConnection::Read);
    connect(socket, &QTcpSocket::disconnected, this, &FrameConnection::Lost);
    connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) { Lost(); });
}

FrameConnection::~FrameConnection() {
    if (socket_) socket_->disconnect(this);
}

bool FrameConnection::IsOpen() const {
    return socket_ && !lost_ && socket_->state() == QAbstractSocket::ConnectedState;
}

void FrameConnection::Send(const std::string& bytes) {
    if (IsOpen()) socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void FrameConnection::Close() {
    lost_ = true;
    if (!socket_) return;
    socket_->disconnect(this);
    socket_->disconnectFromHost();
}

void FrameConnection::Read() {
    if (!socket_ || lost_) return;
    const QByteArray bytes = socket_->readAll();
    if (!buffer_.Append(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        socket_->abort();
        Lost();
        return;
    }
    // A handler may run a nested event loop (a card's flight) in which more
    // arrives: that only fills the buffer, and this loop hands it on in order.
    if (reading_) return;
    reading_ = true;
    QPointer<FrameConnection> alive(this);
    while (alive && !lost_) {
        const std::optional<std::string> message = buffer_.Next();
        if (!message) break;
        if (onMessage_) onMessage_(*this, *message);
    }
    if (alive) reading_ = false;
}

void FrameConnection::Lost() {
    if (lost_) return;
    lost_ = true;
    if (onLost_) onLost_(*this);
}

} // namespace quor
