#pragma once
// A quor-service of its own for a window test: a fresh store in a temporary
// folder, a free port, and, when asked, its game server on ten free loopback
// ports; stopped at the end.

#include <QHostAddress>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <csignal>
#include <sys/prctl.h>

namespace quor::testing {

struct TestService {
    QTemporaryDir dir;
    QProcess process;
    QString url;      // "http://127.0.0.1:PORT"
    int gameBase = 0; // table n's game server listens at gameBase + n; 0 without one
    // `options`: more of the service's options (its move clock, its public address).
    explicit TestService(bool gameServer = false, const QStringList& options = {}) {
        if (gameServer) gameBase = FreeGamePortBase();
        // A test that crashes takes its service with it: an orphaned service
        // would keep a port and every descriptor it inherited.
        process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        process.start(QUOR_SERVICE, QStringList{"--port", "0", "--data", dir.path(), "--game-port-base",
                                                QString::number(gameBase)} +
                                        options);
        process.waitForReadyRead(10000);
        const QString line = QString::fromUtf8(process.readLine());
        const int at = line.indexOf("http://");
        if (at >= 0) url = line.mid(at, line.indexOf(',', at) - at);
    }
    ~TestService() {
        process.terminate();
        // A service still busy with its tables after five seconds is not left behind.
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(2000);
        }
    }

  private:
    static bool PortFree(int port) {
        QTcpServer probe;
        return probe.listen(QHostAddress::LocalHost, static_cast<quint16>(port));
    }
    // A base whose ten following ports are free; 0 when none was found.
    static int FreeGamePortBase() {
        for (int tries = 0; tries < 50; ++tries) {
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            const int base = probe.serverPort() - 1;
            probe.close();
            bool free = base > 1024 && base + 10 < 65536;
            for (int n = 1; free && n <= 10; ++n) free = PortFree(base + n);
            if (free) return base;
        }
        return 0;
    }
};

} // namespace quor::testing
