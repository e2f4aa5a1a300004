// quor-service: the web service and the tournament's game server over one store.

#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>
#include <csignal>
#include <iostream>
#include <thread>
#include <unistd.h>

#include "server/Admin.h"
#include "server/GameServer.h"
#include "server/HttpService.h"
#include "server/ServiceOptions.h"
#include "server/ServiceSettings.h"

namespace {

int signalPipe[2] = {-1, -1};

// The handler only writes one byte to the pipe, which is allowed inside a signal handler. The
// notifier watching the read end then quits the Qt loop outside the handler.
void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = write(signalPipe[1], &byte, 1);
}

} // namespace

int main(int argc, char** argv) {
    using namespace quor::service;
    QCoreApplication app(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = ParseServiceOptions(args, error);
    if (!options) {
        std::cerr << "quor-service: " << error << "\n" << UsageText();
        // Bad options or a bad store URL exit with 2; a store or a port that cannot be opened
        // exits with 1.
        return 2;
    }
    std::string urlError;
    const auto url = ParseStoreUrl(options->db, urlError);
    if (!url) {
        std::cerr << "quor-service: " << urlError << "\n";
        return 2;
    }
    // The data directory is made for a SQLite store or for any run that is not admin.
    if (url->kind == StoreUrl::Kind::Sqlite || !options->admin)
        QDir().mkpath(QString::fromStdString(options->dataDir));
    Store store(*url);
    if (!store.Open(error)) {
        std::cerr << "quor-service: cannot open the store: " << error << "\n";
        return 1;
    }
    // Admin mode runs its words against the store and exits without starting HTTP or the game
    // server.
    if (options->admin) return RunAdmin(store, options->dataDir, options->adminWords, std::cout, std::cerr);

    Passwords passwords;
    ServiceContext ctx{store, passwords,
                       ServiceConfig{PublicHost(*options), options->gamePortBase, options->dataDir}};
    HttpLimits limits;
    limits.requestsPerSecond = options->rateLimit;
    HttpService http(ctx, limits);
    // The printed port comes from `Bind`'s return value, which is negative on failure.
    const int port = http.Bind(options->listen, options->port);
    if (port < 0) {
        std::cerr << "quor-service: cannot listen on " << options->listen << ":" << options->port << "\n";
        return 1;
    }
    MatchClock clock;
    // The option is given in seconds, so 30 becomes 30000 milliseconds.
    clock.moveMilliseconds = options->moveSeconds * 1000;
    GameServer games(store, options->quiet, clock);
    // A `gamePortBase` of 0 or less leaves the game server off, and its ports and setting are
    // skipped.
    if (options->gamePortBase > 0 &&
        !games.Listen(QString::fromStdString(options->listen), options->gamePortBase, error)) {
        std::cerr << "quor-service: " << error << "\n";
        return 1;
    }

    // The processes that share the store learn where the tables are played.
    if (options->gamePortBase > 0)
        WriteSetting(store, kGameServer, ctx.config.publicHost + " " + std::to_string(options->gamePortBase));

    // SIGINT and SIGTERM end the event loop; the HTTP side finishes what it has begun.
    if (pipe(signalPipe) != 0) return 1;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [&] { app.quit(); });

    // HTTP serving blocks on its own thread while the main thread runs the Qt loop, which serves
    // the game server and signals.
    std::thread serving([&] {
        if (!http.Serve()) std::cerr << "quor-service: the HTTP side stopped with an error\n";
    });
    std::cout << "quor-service listening on http://" << options->listen << ":" << port;
    if (options->gamePortBase > 0)
        std::cout << ", game server on " << options->gamePortBase + 1 << ".." << options->gamePortBase + 10;
    else
        std::cout << ", game server off";
    std::cout << std::endl;
    const int code = app.exec();
    // Shutdown runs in this order: stop HTTP and wait for its thread, close the games, then blank
    // the `kGameServer` setting so the processes sharing the store stop seeing it.
    http.Stop();
    serving.join();
    games.Close();
    if (options->gamePortBase > 0) WriteSetting(store, kGameServer, "");
    return code;
}
