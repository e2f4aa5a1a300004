/*
 * Joins one seat of a server table over a FrameConnection and sorts each incoming message by its
 * first character. Connect creates the socket and connection in the connecting state. When the
 * socket connects, the link sends "connect" with its seat and moves to joined. Messages 'b' and
 * 'h' go to the attached table. Chat, the match's end, a player leaving and a timeout go out
 * through the public callbacks. Once the state is finished, later messages and a later loss are
 * ignored, and a loss while still connecting marks the join as failed.
 */
#include "net/transport/ServerTableLink.h"

#include "core/Text1251.h"
#include "net/GameFrames.h"
#include "net/SeatMessages.h"

namespace quor {
namespace {

// The length of a frame; the 'T' message carries its seat in the last character, at index kFrame -
// 1 = 49.
constexpr std::size_t kFrame = 50;

// Only '1' to '4' give a seat (1 to 4); any other character gives 0, e.g. '7' -> 0.
int SeatDigit(char c) {
    return c >= '1' && c <= '4' ? c - '0' : 0;
}

} // namespace

ServerTableLink::ServerTableLink(int seat, QObject* parent) : QObject(parent), seat_(seat) {}

void ServerTableLink::Connect(const QString& host, quint16 port) {
    auto* socket = new QTcpSocket;
    // The connection takes the socket as its child and is itself a child of this link.
    connection_ = new FrameConnection(socket, FrameSource::Server, this);
    state_ = kLinkConnecting;
    connection_->OnMessage([this](FrameConnection&, const std::string& m) { Message(m); });
    connection_->OnLost([this](FrameConnection&) {
        // A loss before the socket connected means the join failed; a loss after 'e', 'a' or 'T'
        // is not reported.
        if (state_ == kLinkConnecting) joinFailed_ = true;
        if (state_ == kLinkFinished) return;
        state_ = kLinkFinished;
        if (onLost) onLost();
    });
    connect(socket, &QTcpSocket::connected, this, [this] {
        // A connect that arrives after the link already finished sends no join.
        if (state_ != kLinkConnecting) return;
        // The join goes through SendToServer, so it is framed with the seat like every other
        // frame.
        SendToServer("connect" + std::to_string(seat_));
        state_ = kLinkJoined;
    });
    socket->connectToHost(host, port);
}

int ServerTableLink::FramesDropped() const {
    // Adds messages this link dropped to those the connection's buffer dropped.
    return dropped_ + (connection_ != nullptr ? connection_->Dropped() : 0);
}

void ServerTableLink::SendToServer(const std::string& text) {
    // Before Connect there is no connection, and nothing is sent.
    if (connection_ != nullptr) connection_->Send(ServerTableFrame(text, seat_));
}

void ServerTableLink::SendChat(const std::string& utf8Text) {
    SendToServer("s" + Utf8ToCp1251Lossy(utf8Text));
}

void ServerTableLink::CloseConnections() {
    if (connection_ != nullptr) connection_->Close();
}

void ServerTableLink::Message(const std::string& message) {
    if (state_ == kLinkFinished) return;
    switch (message[0]) {
    case 'b':
    case 'h':
        // With a table, the count of frames it could not take is added; without one, the whole
        // message counts as one dropped.
        if (table_ != nullptr)
            dropped_ += ServerTableReceiveFrames(*table_, message);
        else
            ++dropped_;
        // onDeck fires only for 'b' and only when a table received it.
        if (message[0] == 'b' && table_ != nullptr && onDeck) onDeck();
        return;
    case 's':
        if (const std::optional<ChatNews> chat = ParseServerChat(message)) {
            if (onChat) onChat(chat->sender, chat->text);
        } else {
            ++dropped_;
        }
        return;
    case 'e':
        // The connection stays open here; any later loss is ignored because the state is finished.
        state_ = kLinkFinished;
        if (onMatchEnd) onMatchEnd();
        return;
    case 'a':
        state_ = kLinkFinished;
        // Closing first sets the connection's lost flag, so no onLost follows the onPlayerLeft
        // report; the seat is read at index 5.
        CloseConnections();
        if (onPlayerLeft) onPlayerLeft(SeatDigit(message[5]));
        return;
    case 'T':
        state_ = kLinkFinished;
        CloseConnections();
        if (onTimedOut) onTimedOut(SeatDigit(message[kFrame - 1]));
        return;
    default:
        // A message with an unknown first character is counted as dropped.
        ++dropped_;
    }
}

} // namespace quor
