// Kills `quor-cli play-series` at random moments and checks, after each run,
// what the next start of the game would find: both rosters and the
// statistics pass their checks, every history file is intact (nothing was
// moved aside), the member's deals in the roster equal the deals of their
// history records (never the history without the roster), and a series that
// completed is there.
//   test_series_kills QUOR_CLI KILLS [SEED]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <random>
#include <regex>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/PlayerRecord.h"
#include "storage/GameFolderRecords.h"
#include "storage/HistoryFile.h"
#include "storage/InitialFiles.h"
#include "storage/RosterFormat.h"

extern char** environ;

namespace {

using namespace quor;
namespace fs = std::filesystem;

struct RunResult {
    bool killed = false;
    bool completed = false;
    int seriesDeals = 0;
    double seconds = 0;
};

// Runs the command with its output in a file; kills it after `killAfter` when given.
RunResult RunCli(const std::vector<std::string>& args, std::optional<std::chrono::microseconds> killAfter,
                 const fs::path& output) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::perror("posix_spawn");
        std::exit(2);
    }
    posix_spawn_file_actions_destroy(&actions);
    RunResult r;
    int status = 0;
    if (killAfter) {
        // Poll so that a run ending before its moment is not killed afterwards.
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() - start >= *killAfter) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                break;
            }
            usleep(200);
        }
    } else {
        waitpid(pid, &status, 0);
    }
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.killed = WIFSIGNALED(status);
    r.completed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (r.completed) {
        const std::string report = ReadWholeFile(output).value_or("");
        std::smatch m;
        if (std::regex_search(report, m, std::regex("\"series_deals\":([0-9]+)")))
            r.seriesDeals = std::stoi(m[1]);
    }
    return r;
}

int failures = 0;
int journalsFound = 0; // kills that fell between the first and the last write of a series end
void Fail(int round, const std::string& what) {
    std::fprintf(stderr, "run %d: %s\n", round, what.c_str());
    ++failures;
}

// What the next start finds; returns the member's deals in roster and history (-1: no member).
std::pair<long long, long long> Inspect(const fs::path& g, int run, const std::string& name) {
    WriteInitialFiles(g);
    if (fs::exists(g / kJournalFileName)) ++journalsFound;
    GameFolderRecords records(g); // completes a journal, as a start does
    for (bool network : {false, true}) {
        const RosterStartCheck check = records.CheckRosterAtStart(network);
        if (check.outcome != RosterStartOutcome::Ok || !check.layoutOk)
            Fail(run, "the roster " + records.RosterPath(network).string() + " does not open whole");
    }
    if (VerifyStatistics(g) != StatisticsStatus::Valid) Fail(run, "the statistics do not open");
    long long historyDeals = 0;
    for (int n = 1; fs::exists(HistoryFilePath(g, n)); ++n) {
        if (!VerifyHistoryFile(g, n).intact) Fail(run, "history file " + std::to_string(n) + " is broken");
        for (const HistoryRow& row : ReadHistoryRows(g, n))
            if (row.Player == name) historyDeals += std::stoll(row.Games);
    }
    for (const auto& entry : fs::recursive_directory_iterator(g))
        if (entry.path().filename().string().find(".bad") != std::string::npos)
            Fail(run, "a damaged file was moved aside: " + entry.path().string());
    const Lines roster = SplitLines(ReadWholeFile(records.RosterPath(false)).value_or(""));
    long long rosterDeals = -1;
    for (int slot = 1; slot <= kRosterEntries && slot <= static_cast<int>(roster.size()); ++slot)
        if (!EntryIsEmpty(roster[slot - 1]) &&
            FieldAt(roster[slot - 1], 1, kNameWidth) == PaddedRight(name, 20))
            rosterDeals = ParsePlayerRecordLine(roster[slot - 1]).value_or(PlayerTotals{}).deals;
    if (rosterDeals != (rosterDeals < 0 ? -1 : historyDeals) || (rosterDeals < 0 && historyDeals != 0))
        Fail(run, "roster deals " + std::to_string(rosterDeals) + ", history deals " +
                      std::to_string(historyDeals));
    return {rosterDeals, historyDeals};
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s QUOR_CLI KILLS [SEED]\n", argv[0]);
        return 2;
    }
    const std::string cli = argv[1];
    const int kills = std::atoi(argv[2]);
    std::mt19937_64 random(argc > 3 ? std::strtoull(argv[3], nullptr, 10) : std::random_device{}());
    const fs::path root = fs::temp_directory_path() / ("quor-kills-" + std::to_string(getpid()));
    fs::create_directories(root);
    const fs::path output = root / "report.json";
    const std::string name = "Killy";

    // How long an undisturbed series of each length takes, to aim the kills;
    // kept up to date from the runs that complete.
    double typical[5] = {};
    {
        const fs::path g = root / "timing";
        RunCli({cli, "play-series", "--data-dir", g.string(), "--slot", "6", "--name", name, "--deals", "1"},
               std::nullopt, output);
        for (int deals = 1; deals <= 4; ++deals)
            typical[deals] = RunCli({cli, "play-series", "--data-dir", g.string(), "--slot", "1", "--deals",
                                     std::to_string(deals)},
                                    std::nullopt, output)
                                 .seconds;
    }

    int done = 0, completedRuns = 0, runs = 0, round = 0;
    while (done < kills) {
        // A fresh folder now and then, so that kills also fall into the first start.
        const fs::path g = root / ("round" + std::to_string(++round));
        long long deals = -1; // the member's deals; -1 while there is no member
        for (int inRound = 0; inRound < 60 && done < kills; ++inRound) {
            ++runs;
            const int seriesDeals = 1 + static_cast<int>(random() % 4);
            std::vector<std::string> args = {cli,          "play-series",
                                             "--data-dir", g.string(),
                                             "--seed",     std::to_string(random() % 100000),
                                             "--deals",    std::to_string(seriesDeals)};
            if (deals < 0)
                args.insert(args.end(), {"--slot", "6", "--name", name});
            else
                args.insert(args.end(), {"--slot", "1"});
            // Anywhere in the run, and one time in two within its last third, where the files are written.
            const double span = typical[seriesDeals];
            const double share = (random() % 1000) / 1000.0;
            const double at = random() % 2 ? span * 1.05 * share : span * (0.7 + 0.35 * share);
            const RunResult r =
                RunCli(args, std::chrono::microseconds(static_cast<long long>(at * 1e6)), output);
            // Kills that never let a run finish mean the runs take longer now.
            if (r.killed) {
                ++done;
                typical[seriesDeals] *= 1.03;
            }
            if (r.completed) {
                ++completedRuns;
                if (r.seriesDeals == seriesDeals)
                    typical[seriesDeals] = 0.8 * typical[seriesDeals] + 0.2 * r.seconds;
            }
            const auto [rosterDeals, historyDeals] = Inspect(g, runs, name);
            (void)historyDeals;
            if (r.completed && rosterDeals != std::max<long long>(deals, 0) + r.seriesDeals)
                Fail(runs, "a completed series is missing: " + std::to_string(rosterDeals) +
                               " deals, expected " +
                               std::to_string(std::max<long long>(deals, 0) + r.seriesDeals));
            if (rosterDeals < deals) Fail(runs, "the member lost deals");
            deals = rosterDeals;
            if (failures > 10) break;
        }
        if (failures > 10) break;
    }
    // A failing folder stays for a look.
    std::error_code ec;
    if (failures == 0) fs::remove_all(root, ec);
    std::printf("%d runs, %d killed (%d within a series end), %d completed, %d rounds: %d faults\n", runs,
                done, journalsFound, completedRuns, round, failures);
    return failures == 0 ? 0 : 1;
}
