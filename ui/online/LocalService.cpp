/*
 * Starts a service program as a child process when nothing answers on its loopback port, waits for
 * its ready line, and stops it on request or on destruction. A short connect probe decides whether
 * some service already runs. Only a process this object started is kept in process_, so Stop and
 * the destructor act on nothing else.
 */
#include "ui/online/LocalService.h"

#include <QDeadlineTimer>
#include <QTcpSocket>
#include <csignal>
#include <sys/prctl.h>

namespace quor {

std::filesystem::path LocalServiceDataFolder(const std::filesystem::path& gameFolder) {
    std::filesystem::path folder = gameFolder;
    // For "…/quor/game/" the filename is empty, so the trailing separator is dropped first to
    // reach "…/quor/game".
    if (!folder.has_filename()) folder = folder.parent_path(); // a trailing slash
    if (folder.filename() == "game") return folder.parent_path() / "service";
    return folder / "service";
}

bool SomethingAnswers(const QString& host, int port, int timeoutMs) {
    QTcpSocket socket;
    socket.connectToHost(host, quint16(port));
    const bool connected = socket.waitForConnected(timeoutMs);
    // Only the connect result matters; abort drops the connection at once without a graceful
    // close.
    socket.abort();
    return connected;
}

LocalService::~LocalService() {
    Stop();
}

bool LocalService::StartIfAbsent(const QString& program, int port, int gamePortBase,
                                 const std::filesystem::path& dataFolder, QString& error,
                                 int readyTimeoutMs) {
    // A service this object already runs, or any program accepting on the port, counts as success,
    // and no second one is started.
    if (process_ != nullptr || SomethingAnswers("127.0.0.1", port, 300)) return true;
    auto process = std::make_unique<QProcess>();
    process->setProgram(program);
    process->setArguments({"--listen", "127.0.0.1", "--port", QString::number(port), "--game-port-base",
                           QString::number(gamePortBase), "--data",
                           QString::fromStdString(dataFolder.string())});
    // Its error lines go where the game's own go.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A game that is killed takes its service with it.
    process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process->start();
    if (!process->waitForStarted(readyTimeoutMs)) {
        error = QString("cannot start %1: %2").arg(program, process->errorString());
        return false;
    }
    // The service prints one line when it is ready; anything else is a failure
    // (a port taken by another program, a store it cannot open).
    QByteArray output;
    const QDeadlineTimer deadline(readyTimeoutMs);
    // Each wait takes the remaining time, but at least 1 ms, so a spent deadline never turns into
    // a zero wait.
    while (!output.contains('\n') && process->state() == QProcess::Running && !deadline.hasExpired())
        if (process->waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
            output += process->readAllStandardOutput();
    if (!output.startsWith("quor-service listening on")) {
        error = process->state() == QProcess::Running ? QString("%1 did not get ready").arg(program)
                                                      : QString("%1 stopped at once").arg(program);
        // The unready process is killed and reaped before the local unique_ptr drops it, so it
        // does not outlive the failure.
        process->kill();
        process->waitForFinished(2000);
        return false;
    }
    process_ = std::move(process);
    return true;
}

void LocalService::Stop() {
    if (process_ == nullptr) return;
    process_->terminate();
    // Five seconds for a graceful exit after SIGTERM, then a kill and two more seconds.
    if (!process_->waitForFinished(5000)) {
        process_->kill();
        process_->waitForFinished(2000);
    }
    process_.reset();
}

} // namespace quor
