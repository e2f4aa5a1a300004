#pragma once
// A lone player's own quor-service: when the game's service address is the
// built-in loopback default and nothing answers there, the game runs the
// service from beside its executable and stops it when the game closes.

#include <QProcess>
#include <QString>
#include <filesystem>
#include <memory>

namespace quor {

// Where the started service keeps its store and pictures: beside the game
// folder ("…/quor/game" gives "…/quor/service"), or inside a portable game
// folder that is not called "game".
std::filesystem::path LocalServiceDataFolder(const std::filesystem::path& gameFolder);

// True when something accepts a TCP connection at host:port within the time-out.
bool SomethingAnswers(const QString& host, int port, int timeoutMs);

class LocalService {
  public:
    LocalService() = default;
    ~LocalService();
    LocalService(const LocalService&) = delete;
    LocalService& operator=(const LocalService&) = delete;

    // Starts `program` on 127.0.0.1:port (its game server on gamePortBase + 1..10,
    // 0 for none) when nothing answers there, and waits until it says it is
    // listening. Returns false with `error` set when the service could not be
    // started; true when it runs (ours or another's).
    bool StartIfAbsent(const QString& program, int port, int gamePortBase,
                       const std::filesystem::path& dataFolder, QString& error, int readyTimeoutMs = 5000);
    // True when this game started the service (and will stop it).
    bool Started() const { return process_ != nullptr; }
    // Asks the service to stop (SIGTERM lets open writes finish) and waits for it.
    void Stop();

  private:
    std::unique_ptr<QProcess> process_;
};

} // namespace quor
