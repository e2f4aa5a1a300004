#pragma once
// A quor-service process for a test: started on a free loopback port over a
// fresh store (SQLite in a temporary folder, or the PostgreSQL database named
// by QUOR_TEST_DB, emptied first), stopped at the end.

#include <httplib.h>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace quor::test {

struct Reply {
    int status = 0;   // 0: no answer at all
    std::string body; // as sent: code page 1251 for the POST addresses
};

class ServiceProcess {
  public:
    // extra: more command-line arguments.
    explicit ServiceProcess(std::vector<std::string> extra = {}, bool freshStore = true);
    ~ServiceProcess();
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    bool Running() const { return port_ > 0; }
    int Port() const { return port_; }
    const std::string& Db() const { return db_; }
    const std::string& DataDir() const { return dataDir_; }

    Reply Post(const std::string& path, const std::string& body);
    Reply Get(const std::string& path);
    // The same POST from another loopback address (e.g. "127.0.0.2"), as a
    // second player's machine would send it.
    Reply PostFrom(const std::string& source, const std::string& path, const std::string& body);
    // Runs "quor-service admin" on the same store; its exit code, stdout in `out`.
    int Admin(const std::vector<std::string>& words, std::string* out = nullptr);

    // Starts it again on the same store (after Kill or Stop).
    void Restart();
    void Kill(); // SIGKILL, as a crash
    void Stop(); // SIGTERM, as an operator

  private:
    void Start();
    std::vector<std::string> extra_;
    std::string dataDir_, db_;
    pid_t pid_ = -1;
    int port_ = 0;
};

// The store address of this test run: QUOR_TEST_DB or SQLite in `dataDir`.
std::string TestDb(const std::string& dataDir);
bool UsingPostgres();
// Empties the PostgreSQL test database.
void EmptyPostgres(const std::string& url);
std::string NewTempDir();
// A free TCP port on the loopback with `count` free ports after it.
int FreePortRun(int count);

} // namespace quor::test
