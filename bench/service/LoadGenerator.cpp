// quor-service-load: concurrent clients against a running quor-service with
// the mix of a busy evening: reads of lists and accounts, game saves, world
// results and chat lines. Prints requests per second, latency percentiles and
// errors. Not a test: the figures depend on the machine.

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Options {
    std::string host = "127.0.0.1";
    int port = 8058;
    int clients = 64;
    double seconds = 20;
    int accounts = 0; // 0: one account per client, as each player saves their own
    bool byKind = false;
};

// Flags come as a name followed by a value, except --by-kind, which stands alone; an unknown name,
// or a name with no value after it, fails. atoi and atof give 0 for text that is not a number,
// which the final check rejects for port, clients and seconds.
bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--by-kind") {
            o.byKind = true;
            continue;
        }
        if (i + 1 >= argc) return false;
        const std::string v = argv[++i];
        if (a == "--host")
            o.host = v;
        else if (a == "--port")
            o.port = std::atoi(v.c_str());
        else if (a == "--clients")
            o.clients = std::atoi(v.c_str());
        else if (a == "--seconds")
            o.seconds = std::atof(v.c_str());
        else if (a == "--accounts")
            o.accounts = std::atoi(v.c_str());
        else
            return false;
    }
    // Accounts given as 0, or left unset, fall back to one per client.
    if (o.accounts == 0) o.accounts = o.clients;
    return o.port > 0 && o.clients > 0 && o.seconds > 0 && o.accounts > 0;
}

std::string Nick(int i) {
    return "Load" + std::to_string(i);
}

// kind labels the request in the per-kind figures, while path and body go to a form POST.
struct Request {
    const char* kind; // for the figures per kind
    const char* path;
    std::string body;
};

// One request of the mix.
Request NextRequest(std::mt19937& random, int accounts, long serial) {
    // The account is uniform over 0..accounts - 1; Parse makes accounts positive, so the modulo is
    // defined.
    const std::string nick = Nick(static_cast<int>(random() % accounts));
    const int pick = static_cast<int>(random() % 100);
    if (pick < 15) return {"world list", "/records", "gid=58"};
    if (pick < 25) return {"chat read", "/records", "gid=100"};
    if (pick < 35) return {"login", "/account", "nick=" + nick + "&pw=loadpw&label0=0"};
    if (pick < 45) return {"user count", "/account", "crdquorkon=0"};
    if (pick < 52) return {"lobby", "/tourney", "readtable410=58&gid=58"};
    if (pick < 60) return {"balance", "/account", "nick=" + nick + "&labeljexread=0"};
    // The serial varies the saved figures: serial 1234 saves crdquorkon=234 and
    // crdquorrating=234.5.
    if (pick < 75)
        return {"game save", "/account",
                "nick=" + nick + "&pw=loadpw&crdquorkon=" + std::to_string(serial % 1000) +
                    "&crdquorbest=0&crdquorrating=" + std::to_string(serial % 500) +
                    ".5&crdquorses=0&crdquorkonl=0&crdquorscore=0&crdquorR1=0&crdquorR2=#"};
    if (pick < 90)
        return {"world result", "/records",
                "gid=58&nick=" + nick + "&city=Omsk&country=1-001&score=" + std::to_string(serial % 9000) +
                    "&R7=M&R8=5.7f&R9=#&R10=#*"};
    // The serial in the line makes each chat line distinct.
    return {"chat line", "/records",
            "gid=100&nick=" + nick + "&city=Omsk&country=1-001&score=1&R7=M&R8=12:00_Quor&R9=stamp&R10=" +
                "line_" + std::to_string(serial) + "*"};
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::cerr
            << "usage: quor-service-load [--host H] [--port P] [--clients N] [--seconds S] [--accounts A]"
               " [--by-kind]\n";
        // Exit code 2 for bad arguments, and 1 for failed setup or any failed request.
        return 2;
    }
    {
        // The accounts of the mix; an existing one answers "is".
        httplib::Client setup(o.host, o.port);
        for (int i = 0; i < o.accounts; ++i) {
            const auto res = setup.Post("/account",
                                        "nick=" + Nick(i) +
                                            "&pw=loadpw&city=Omsk&country1=Russia&country2=1-001&sex=M"
                                            "&email=load@example.org&dater=01.01.2026&R01=x&R02=x&R03=x",
                                        "application/x-www-form-urlencoded");
            // A missing response, or any other body, stops the run before the load begins.
            if (!res || (res->body != "ok" && res->body != "is")) {
                std::cerr << "quor-service-load: cannot create the accounts (is the rate limit off?)\n";
                return 1;
            }
            // One login first: the service checks a new nick and password pair
            // with a deliberately slow hash, once; the mix measures the evening after.
            setup.Post("/account", "nick=" + Nick(i) + "&pw=loadpw&label0=0",
                       "application/x-www-form-urlencoded");
        }
    }
    // Shared by all client threads: stop ends their loops, serial numbers requests across them,
    // and errors counts failures; merge guards the three collections.
    std::atomic<bool> stop{false};
    std::atomic<long> serial{0}, errors{0};
    std::mutex merge;
    std::vector<double> latencies;
    std::map<std::string, std::vector<double>> byKind;
    std::map<std::string, long> errorKinds;
    std::vector<std::thread> clients;
    const auto start = std::chrono::steady_clock::now();
    for (int c = 0; c < o.clients; ++c) {
        clients.emplace_back([&, c] {
            // Seeded from the client index, so clients differ from each other but each one repeats
            // its sequence from run to run.
            std::mt19937 random(static_cast<unsigned>(c * 7919 + 1));
            httplib::Client client(o.host, o.port);
            // One kept-alive connection per client; a reply slower than 10 seconds counts as an
            // error.
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            client.set_read_timeout(10, 0);
            std::vector<double> own;
            std::map<std::string, std::vector<double>> ownByKind;
            while (!stop) {
                const auto [kind, path, body] = NextRequest(random, o.accounts, serial++);
                const auto t0 = std::chrono::steady_clock::now();
                const auto res = client.Post(path, body, "application/x-www-form-urlencoded");
                const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - t0;
                // A failure, either no response or a status other than 200, is counted by status
                // or by transport error name, and its time is dropped, so the latencies cover
                // successes only.
                if (!res || res->status != 200) {
                    ++errors;
                    std::lock_guard<std::mutex> lock(merge);
                    ++errorKinds[res ? "HTTP " + std::to_string(res->status)
                                     : httplib::to_string(res.error())];
                } else {
                    // Times collect in thread-local vectors and merge once under the lock at the
                    // end, so the timed loop takes the lock only on errors.
                    own.push_back(took.count());
                    ownByKind[kind].push_back(took.count());
                }
            }
            std::lock_guard<std::mutex> lock(merge);
            latencies.insert(latencies.end(), own.begin(), own.end());
            for (auto& [kind, times] : ownByKind)
                byKind[kind].insert(byKind[kind].end(), times.begin(), times.end());
        });
    }
    // Requests in flight when stop is set still finish before join, so elapsed, taken after join,
    // can run past the set seconds.
    std::this_thread::sleep_for(std::chrono::duration<double>(o.seconds));
    stop = true;
    for (auto& t : clients) t.join();
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    auto percentile = [](std::vector<double>& times, double p) {
        if (times.empty()) return 0.0;
        std::sort(times.begin(), times.end());
        // Sorts in place and takes index floor(p * n), clamped to the last: with n = 200 and p =
        // 0.99 it picks index 198. An empty list gives 0.
        return times[std::min(times.size() - 1, static_cast<std::size_t>(p * times.size()))];
    };
    // The request count and rate cover successful requests only.
    std::printf("clients %d  requests %zu  per second %.0f  p50 %.1f ms  p99 %.1f ms  errors %ld\n",
                o.clients, latencies.size(), latencies.size() / elapsed, percentile(latencies, 0.50),
                percentile(latencies, 0.99), errors.load());
    if (o.byKind)
        for (auto& [kind, times] : byKind)
            std::printf("  %-13s %6zu  p50 %6.1f ms  p99 %6.1f ms\n", kind.c_str(), times.size(),
                        percentile(times, 0.50), percentile(times, 0.99));
    for (const auto& [kind, count] : errorKinds) std::printf("  %ld x %s\n", count, kind.c_str());
    return errors.load() == 0 ? 0 : 1;
}
