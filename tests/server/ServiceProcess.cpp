#include "ServiceProcess.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QUrl>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace quor::test {

std::string NewTempDir() {
    char pattern[] = "/tmp/quor-service-test.XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (dir == nullptr) throw std::runtime_error("mkdtemp failed");
    return dir;
}

bool UsingPostgres() {
    const char* db = std::getenv("QUOR_TEST_DB");
    return db != nullptr && *db != '\0';
}

std::string TestDb(const std::string& dataDir) {
    if (UsingPostgres()) return std::getenv("QUOR_TEST_DB");
    return "sqlite:" + dataDir + "/quor.db";
}

void EmptyPostgres(const std::string& url) {
    const QUrl u(QString::fromStdString(url));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "quor-test-empty");
        db.setHostName(u.host());
        db.setPort(u.port(5432));
        db.setUserName(u.userName());
        db.setPassword(u.password());
        db.setDatabaseName(u.path().mid(1));
        if (!db.open()) throw std::runtime_error("cannot reach the PostgreSQL test database");
        QSqlQuery q(db);
        q.exec("SET client_min_messages = warning");
        q.exec("DROP SCHEMA public CASCADE");
        q.exec("CREATE SCHEMA public");
        db.close();
    }
    QSqlDatabase::removeDatabase("quor-test-empty");
}

int FreePortRun(int count) {
    std::mt19937 random(std::random_device{}());
    for (int attempt = 0; attempt < 200; ++attempt) {
        const int base = 20000 + static_cast<int>(random() % 30000);
        bool free = true;
        for (int i = 0; i <= count && free; ++i) {
            QTcpServer probe;
            free = probe.listen(QHostAddress::LocalHost, static_cast<quint16>(base + i));
        }
        if (free) return base;
    }
    throw std::runtime_error("no run of free ports");
}

ServiceProcess::ServiceProcess(std::vector<std::string> extra, bool freshStore) : extra_(std::move(extra)) {
    dataDir_ = NewTempDir();
    db_ = TestDb(dataDir_);
    if (freshStore && UsingPostgres()) EmptyPostgres(db_);
    Start();
}

ServiceProcess::~ServiceProcess() {
    Stop();
    std::system(("rm -rf '" + dataDir_ + "'").c_str());
}

void ServiceProcess::Start() {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    std::vector<std::string> args = {QUOR_SERVICE, "--port", "0", "--data", dataDir_, "--db", db_, "--quiet"};
    bool hasGamePorts = false;
    for (const auto& e : extra_) hasGamePorts |= e == "--game-port-base";
    if (!hasGamePorts) args.insert(args.end(), {"--game-port-base", "0"});
    args.insert(args.end(), extra_.begin(), extra_.end());
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    // The ready line carries the port.
    std::string line;
    pollfd p{out[0], POLLIN, 0};
    while (line.find('\n') == std::string::npos && poll(&p, 1, 15000) > 0) {
        char buffer[256];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        line.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    const auto at = line.find("127.0.0.1:");
    port_ = at == std::string::npos ? 0 : std::atoi(line.c_str() + at + 10);
}

Reply ServiceProcess::Post(const std::string& path, const std::string& body) {
    httplib::Client client("127.0.0.1", port_);
    client.set_read_timeout(10, 0);
    const auto res = client.Post(path.c_str(), body, "application/x-www-form-urlencoded");
    if (!res) return {};
    return {res->status, res->body};
}

Reply ServiceProcess::Get(const std::string& path) {
    httplib::Client client("127.0.0.1", port_);
    const auto res = client.Get(path.c_str());
    if (!res) return {};
    return {res->status, res->body};
}

int ServiceProcess::Admin(const std::vector<std::string>& words, std::string* out) {
    std::string command =
        std::string("'") + QUOR_SERVICE + "' admin --data '" + dataDir_ + "' --db '" + db_ + "'";
    for (const auto& w : words) command += " '" + w + "'";
    command += " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    std::string text;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) text += buffer;
    const int status = pclose(pipe);
    if (out != nullptr) *out = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ServiceProcess::Restart() {
    Stop();
    Start();
}

void ServiceProcess::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    port_ = 0;
}

void ServiceProcess::Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            port_ = 0;
            return;
        }
        usleep(50000);
    }
    Kill();
}

} // namespace quor::test
