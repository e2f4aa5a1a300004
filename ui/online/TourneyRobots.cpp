/*
 * Runs robot players as separate processes of the command-line program, one seat at a time. Start
 * records the service, table and seats; StartNext launches a process for the first pending seat
 * and starts a 300 ms poll. Poll moves on to the next seat once seatTaken reports the waited seat
 * held, and gives up on the remaining seats when the process has stopped or about twenty seconds
 * pass. Failures reach onFailure from an abnormal process exit or from the poll's timeout. Stop,
 * which the destructor also runs, ends the polling and terminates every running process.
 */
#include "ui/online/TourneyRobots.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace quor {
namespace {

// With the integer division below, 20000 / 300 gives 66 polls, a wait of about 19.8 seconds per
// seat.
constexpr int kPollMillis = 300;
// A robot logs in, reads the lobby and takes its seat in well under this.
constexpr int kSeatWaitPolls = 20000 / kPollMillis;

// A robot's message is the last line it wrote to its error stream.
QString LastLine(const QByteArray& errors) {
    // Whitespace around the whole output is trimmed first, so a trailing newline does not leave an
    // empty last line; empty output gives an empty message.
    const QStringList lines = QString::fromLocal8Bit(errors).trimmed().split('\n');
    return lines.isEmpty() ? QString() : lines.last().trimmed();
}

} // namespace

// The program beside the application wins when it is executable; otherwise the build-time path is
// used if defined, else the path beside the application, which Start then rejects.
QString RobotProgram() {
    const QString beside = QCoreApplication::applicationDirPath() + "/quor-cli";
    if (QFileInfo(beside).isExecutable()) return beside;
#ifdef QUOR_BUILT_CLI
    return QStringLiteral(QUOR_BUILT_CLI);
#else
    return beside;
#endif
}

TourneyRobots::TourneyRobots(QString program) : program_(std::move(program)) {
    poll_.setInterval(kPollMillis);
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
}

TourneyRobots::~TourneyRobots() {
    Stop();
}

// Replaces any seats still pending but leaves processes already started running.
bool TourneyRobots::Start(const std::string& serviceBase, int table, std::vector<int> seats, QString& error) {
    if (!QFileInfo(program_).isExecutable()) {
        error = program_;
        return false;
    }
    service_ = serviceBase;
    table_ = table;
    pending_ = std::move(seats);
    StartNext();
    return true;
}

void TourneyRobots::StartNext() {
    if (pending_.empty()) {
        waitingSeat_ = 0;
        poll_.stop();
        return;
    }
    const int seat = pending_.front();
    pending_.erase(pending_.begin());
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::SeparateChannels);
    // Each robot's nick is built from table and seat: table 3, seat 4 gives "Robot3_4". Its
    // password is built from the same two numbers.
    const QString nick = QStringLiteral("Robot%1_%2").arg(table_).arg(seat);
    process->start(program_, {"tourney-robot", "--service", QString::fromStdString(service_), "--nick", nick,
                              "--password", QStringLiteral("robot%1%2").arg(table_).arg(seat), "--create",
                              "--table", QString::number(table_), "--seat", QString::number(seat)});
    QProcess* started = process.get();
    // A clean exit is not reported. A failure of the seat being waited on also drops the seats
    // after it, and every failure is reported with the last line the robot wrote to its error
    // stream.
    QObject::connect(started, &QProcess::finished,
                     [this, started, seat](int code, QProcess::ExitStatus status) {
                         if (code == 0 && status == QProcess::NormalExit) return;
                         // The robots after it could not sit without it.
                         if (seat == waitingSeat_) {
                             pending_.clear();
                             waitingSeat_ = 0;
                             poll_.stop();
                         }
                         if (onFailure) onFailure({seat, false, LastLine(started->readAllStandardError())});
                     });
    // The process stays owned by processes_ until Stop, which keeps the raw pointer in the
    // finished hook valid.
    processes_.push_back(std::move(process));
    waitingSeat_ = seat;
    polls_ = 0;
    poll_.start();
}

void TourneyRobots::Poll() {
    if (waitingSeat_ == 0) return;
    if (seatTaken && seatTaken(waitingSeat_)) {
        StartNext();
        return;
    }
    // The last process started is always the one for waitingSeat_, because StartNext appends it
    // just before waiting.
    const QProcess& last = *processes_.back();
    if (last.state() == QProcess::NotRunning || ++polls_ > kSeatWaitPolls) {
        // The robots after it could not sit without it.
        const int seat = waitingSeat_;
        pending_.clear();
        waitingSeat_ = 0;
        poll_.stop();
        // A process that has stopped is reported by its finished hook when its exit was abnormal,
        // so only a still-running robot gets the timeout report here.
        if (last.state() != QProcess::NotRunning && onFailure) onFailure({seat, true, {}});
    }
}

int TourneyRobots::Running() const {
    int n = 0;
    for (const auto& p : processes_)
        if (p->state() != QProcess::NotRunning) ++n;
    return n;
}

// Disconnecting each process first keeps its finished hook and onFailure from running for robots
// ended on purpose; each gets two seconds to end after terminate, then is killed and given one
// more.
void TourneyRobots::Stop() {
    poll_.stop();
    pending_.clear();
    waitingSeat_ = 0;
    for (auto& p : processes_) {
        if (p->state() == QProcess::NotRunning) continue;
        p->disconnect();
        p->terminate();
        if (!p->waitForFinished(2000)) {
            p->kill();
            p->waitForFinished(1000);
        }
    }
    processes_.clear();
}

} // namespace quor
