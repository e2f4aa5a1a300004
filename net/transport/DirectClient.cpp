/*
 * Runs the joining side of a direct table over one connection to the host. Message sorts each
 * arrival by its first characters: chat, abort, seat or update, or game frame. Game frames count
 * only after a seat. Until AttachTable supplies a table they queue in waiting_, and AttachTable
 * replays them in arrival order. Refused lines add to dropped_, which FramesDropped sums with the
 * connection's own count.
 */
#include "net/transport/DirectClient.h"

#include "net/GameFrames.h"

namespace quor {
namespace {

// Frames that may wait for the table: the first deck and what follows it.
constexpr std::size_t kMaxWaiting = 64;

} // namespace

DirectClient::DirectClient(const std::string& ownName, QObject* parent)
    : QObject(parent), ownName_(ownName) {}

void DirectClient::Connect(const QString& host, quint16 port) {
    auto* socket = new QTcpSocket;
    connection_ = new FrameConnection(socket, FrameSource::HostAtClient, this);
    // The attempt counts as failed until a seat message clears this flag, so a connection lost
    // before seating reports failure.
    joinFailed_ = true;
    connection_->OnMessage([this](FrameConnection&, const std::string& m) { Message(m); });
    connection_->OnLost([this](FrameConnection&) { Lost(); });
    // The hello goes out only once the socket has connected.
    connect(socket, &QTcpSocket::connected, this, [this] { connection_->Send(HelloMessage(ownName_)); });
    socket->connectToHost(host, port);
}

void DirectClient::AttachTable(Table* table) {
    table_ = table;
    while (table_ != nullptr && !waiting_.empty()) {
        // Frames are taken front first, in the order they arrived.
        const std::string frame = std::move(waiting_.front());
        waiting_.pop_front();
        GameFrame(frame);
    }
}

int DirectClient::FramesDropped() const {
    return dropped_ + (connection_ != nullptr ? connection_->Dropped() : 0);
}

void DirectClient::Message(const std::string& message) {
    if (message[0] == 's') {
        const std::optional<ChatNews> chat = ParseChatMessage(message);
        if (!Seated() || !chat) {
            ++dropped_;
            return;
        }
        if (onChat) onChat(chat->sender, chat->text);
        return;
    }
    if (message == "abort") {
        if (table_ != nullptr) table_->Interrupt(Table::Interruption::Abort);
        CloseConnections();
        if (onLost) onLost();
        return;
    }
    if (message.rfind("connect", 0) == 0) {
        const std::optional<SeatNews> news = ParseSeatMessage(message);
        if (!news) {
            ++dropped_;
            return;
        }
        if (news->role != 0) {
            // A seat is taken once.
            if (Seated()) {
                ++dropped_;
                return;
            }
            role_ = news->role;
            lastClientIndex_ = news->lastClientIndex;
            joinFailed_ = false;
            names_ = news->names;
            if (onSeated) onSeated(role_);
            return;
        }
        // Only a client seated before the newcomer learns of it.
        if (!Seated() || news->lastClientIndex <= role_ - 2) {
            ++dropped_;
            return;
        }
        lastClientIndex_ = news->lastClientIndex;
        names_ = news->names;
        if (table_ != nullptr) {
            RoleNames display;
            for (int role = 1; role <= 4; ++role) display[role] = DisplayName(names_[role]);
            table_->SetRoleNames(display);
        }
        if (onNamesChanged) onNamesChanged();
        return;
    }
    if (!Seated()) {
        ++dropped_;
        return;
    }
    if (table_ == nullptr) {
        // Without a table a frame waits, up to 64. Beyond that it is counted as dropped.
        if (waiting_.size() >= kMaxWaiting) {
            ++dropped_;
            return;
        }
        waiting_.push_back(message);
        return;
    }
    GameFrame(message);
}

void DirectClient::GameFrame(const std::string& message) {
    dropped_ += ClientReceiveFrames(*table_, message);
}

void DirectClient::Lost() {
    // Once set, the flag stays set. A seated copy that loses the host does not mark its join as
    // failed.
    joinFailed_ = joinFailed_ || !Seated();
    if (table_ != nullptr) table_->Interrupt(Table::Interruption::LostConnection);
    if (onLost) onLost();
}

void DirectClient::SendToTable(const std::string& text) {
    if (connection_ != nullptr) connection_->Send(text);
}

void DirectClient::SendChat(const std::string& utf8Text) {
    // The role digit is the sender number, which the host checks against the connection's role.
    if (Seated()) SendToTable(ChatMessage(role_, utf8Text));
}

void DirectClient::CloseConnections() {
    if (connection_ != nullptr) connection_->Close();
}

} // namespace quor
