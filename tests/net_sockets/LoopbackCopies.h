#pragma once
// Copies of a direct table in one process, each with its own sockets on the
// loopback interface, and the event loop that carries their bytes.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TableDoubles.h"
#include "net/SeatMessages.h"
#include "net/transport/DirectClient.h"
#include "net/transport/DirectHost.h"

namespace quor::test {

// Runs the event loop until the condition holds or the time is up.
inline bool WaitFor(const std::function<bool()>& done, int milliseconds = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Lets the sockets run for a while (to see that nothing arrives).
inline void Settle(int milliseconds) {
    WaitFor([] { return false; }, milliseconds);
}

struct CopySeams {
    RecordingView view;
    ScriptedPlayers computer;
    MemoryRecords records;
    ScriptedOnline online;
    std::deque<int> humanCalls;
};

struct HostCopy : CopySeams {
    DirectHost link;
    Table table;
    explicit HostCopy(const std::string& name = "Hoss", std::uint64_t seed = 11)
        : link(name), table(TableSeams{view, link, computer, records, online}, seed) {}

    quint16 Listen() {
        std::string error;
        if (!link.Listen(QHostAddress::LocalHost, 0, error)) return 0;
        return link.Port();
    }
    void StartSeries() {
        link.AttachTable(&table);
        table.StartSeries(SeriesStart{TableKind::Host, kNewPlayerSlot, "Hoss", 1, link.SeatedClients()});
        RoleNames display;
        for (int role = 1; role <= 4; ++role) display[role] = DisplayName(link.Names()[role]);
        table.SetRoleNames(display);
    }
};

struct ClientCopy : CopySeams {
    DirectClient link;
    Table table;
    std::string name;
    ClientCopy(const std::string& name, std::uint64_t seed)
        : link(name), table(TableSeams{view, link, computer, records, online}, seed), name(name) {
        // Seated: the series starts here and waits for the host's first deck.
        link.onSeated = [this](int role) {
            table.StartSeries(SeriesStart{TableKind::Client, kNewPlayerSlot, this->name, role});
            RoleNames display;
            for (int r = 1; r <= 4; ++r) display[r] = DisplayName(link.Names()[r]);
            table.SetRoleNames(display);
            link.AttachTable(&table);
        };
    }
};

// A peer that speaks raw bytes, to send what a well-behaved copy would not.
struct RawPeer {
    QTcpSocket socket;
    std::string received;
    RawPeer() {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] {
            const QByteArray bytes = socket.readAll();
            received.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        });
    }
    bool Connect(quint16 port) {
        socket.connectToHost(QHostAddress::LocalHost, port);
        return WaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; });
    }
    void Send(const std::string& text) {
        socket.write(text.data(), static_cast<qint64>(text.size()));
        socket.flush();
    }
};

// Sits between the copies and the host and passes the bytes on either one
// at a time, each in a write of its own, or gathered and joined in one write.
class ChoppingProxy : public QObject {
  public:
    enum class Mode { SingleBytes, Joined };
    ChoppingProxy(quint16 target, Mode mode) : target_(target), mode_(mode) {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* down = server_.nextPendingConnection()) {
                auto* up = new QTcpSocket(this);
                up->connectToHost(QHostAddress::LocalHost, target_);
                Pipe(down, up);
                Pipe(up, down);
            }
        });
        connect(&pump_, &QTimer::timeout, this, [this] { Pump(); });
        pump_.start(mode_ == Mode::SingleBytes ? 0 : 40);
    }
    quint16 Port() const { return server_.serverPort(); }
    int writes = 0;

  private:
    struct Flow {
        QTcpSocket* from;
        QTcpSocket* to;
        QByteArray pending;
    };
    void Pipe(QTcpSocket* from, QTcpSocket* to) {
        flows_.push_back(std::make_unique<Flow>(Flow{from, to, {}}));
        Flow* flow = flows_.back().get();
        connect(from, &QTcpSocket::readyRead, this, [flow] { flow->pending += flow->from->readAll(); });
        // A side that closes closes the other once its bytes are through.
        connect(from, &QTcpSocket::disconnected, this, [this, flow] { closing_.push_back(flow); });
    }
    void Pump() {
        for (auto& flow : flows_) {
            if (flow->pending.isEmpty() || flow->to->state() != QAbstractSocket::ConnectedState) continue;
            const int n = mode_ == Mode::SingleBytes ? 1 : static_cast<int>(flow->pending.size());
            flow->to->write(flow->pending.left(n));
            flow->to->flush();
            flow->pending.remove(0, n);
            ++writes;
        }
        for (auto it = closing_.begin(); it != closing_.end();) {
            if ((*it)->pending.isEmpty()) {
                (*it)->to->disconnectFromHost();
                it = closing_.erase(it);
            } else {
                ++it;
            }
        }
    }

    quint16 target_;
    Mode mode_;
    QTcpServer server_;
    QTimer pump_;
    std::vector<std::unique_ptr<Flow>> flows_;
    std::vector<Flow*> closing_;
};

} // namespace quor::test
