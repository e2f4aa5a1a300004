#include "ServiceProcess.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QUrl>
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/socket.h>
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
        // Below the kernel's range for outgoing connections (from 32768), which
        // the tests' own clients keep taking ports from while the service starts.
        const int base = 20000 + static_cast<int>(random() % 12700);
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
        // A test that crashes takes its service with it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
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

Reply ServiceProcess::PostFrom(const std::string& source, const std::string& path, const std::string& body) {
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    if (sock < 0) return {};
    sockaddr_in from{}, to{};
    from.sin_family = to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port_));
    inet_pton(AF_INET, source.c_str(), &from.sin_addr);
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    timeval wait{10, 0};
    setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    Reply reply;
    if (::bind(sock, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
        ::connect(sock, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) {
        const std::string request = "POST " + path +
                                    " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                                    "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                                    std::to_string(body.size()) + "\r\n\r\n" + body;
        std::string answer;
        if (::send(sock, request.data(), request.size(), MSG_NOSIGNAL) ==
            static_cast<ssize_t>(request.size())) {
            char buffer[4096];
            for (ssize_t n; (n = ::recv(sock, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, n);
        }
        const auto head = answer.find("\r\n\r\n");
        if (answer.starts_with("HTTP/1.1 ") && head != std::string::npos) {
            reply.status = std::atoi(answer.c_str() + 9);
            reply.body = answer.substr(head + 4);
        }
    }
    ::close(sock);
    return reply;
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
