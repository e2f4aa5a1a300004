#pragma once
// A copy joining a direct table: connects to the host, says hello, takes the
// seat it is given and then carries the table's frames. Frames that arrive
// between the seat and the start of the series wait for the table.

#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <string>

#include "core/Table.h"
#include "net/SeatMessages.h"
#include "net/transport/FrameConnection.h"

namespace quor {

class DirectClient : public QObject, public ITableLink {
  public:
    explicit DirectClient(const std::string& ownName, QObject* parent = nullptr);

    void Connect(const QString& host, quint16 port);
    // The attempt failed, or no seat has come yet.
    bool JoinFailed() const { return joinFailed_; }
    bool Seated() const { return role_ != 0; }
    int Role() const { return role_; }
    int LastClientIndex() const { return lastClientIndex_; }
    const RoleNames& Names() const { return names_; }

    // The series has started here: the frames that waited are applied.
    void AttachTable(Table* table);
    void SendChat(const std::string& utf8Text);
    int FramesDropped() const;

    std::function<void(int role)> onSeated;
    std::function<void()> onNamesChanged;
    std::function<void(int sender, const std::string& utf8Text)> onChat;
    // The host is gone or ended the table ("abort"), or the attempt failed.
    std::function<void()> onLost;

    void SendToTable(const std::string& text) override;
    void RelayFrom(int, const std::string&) override {}
    void SendToServer(const std::string&) override {}
    void CloseConnections() override;

  private:
    void Message(const std::string& message);
    void GameFrame(const std::string& message);
    void Lost();

    std::string ownName_;
    FrameConnection* connection_ = nullptr;
    Table* table_ = nullptr;
    std::deque<std::string> waiting_;
    RoleNames names_;
    int role_ = 0;
    int lastClientIndex_ = -1;
    bool joinFailed_ = false;
    int dropped_ = 0;
};

} // namespace quor
