#pragma once
// A quor-service of its own for a window test: a fresh store in a temporary
// folder, a free port, stopped at the end.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace quor::testing {

struct TestService {
    QTemporaryDir dir;
    QProcess process;
    QString url; // "http://127.0.0.1:PORT"
    TestService() {
        process.start(QUOR_SERVICE, {"--port", "0", "--data", dir.path(), "--game-port-base", "0"});
        process.waitForReadyRead(10000);
        const QString line = QString::fromUtf8(process.readLine());
        const int at = line.indexOf("http://");
        if (at >= 0) url = line.mid(at, line.indexOf(',', at) - at);
    }
    ~TestService() {
        process.terminate();
        process.waitForFinished(5000);
    }
};

} // namespace quor::testing
