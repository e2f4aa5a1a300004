/*
 * Maps quor-cli's first argument to a command function from a fixed name table and passes it the
 * remaining arguments and the streams. An InputError from the command becomes one line on err with
 * status 1. The network and online commands are in the table only in builds that define their
 * macros.
 */
#include <functional>
#include <map>
#include <ostream>

#include "tools/cli/Commands.h"
#include "tools/cli/JsonIo.h"
#ifdef QUOR_CLI_ONLINE
#include "tools/cli/online/RatedSeriesCommand.h"
#include "tools/cli/online/TourneyRobotCommand.h"
#endif

namespace quor::cli {

int Run(const Args& args, std::istream& in, std::ostream& out, std::ostream& err) {
    using Command = std::function<int(const Args&, std::istream&, std::ostream&, std::ostream&)>;
    // Built once on the first call; std::map keeps the names sorted, so the usage line lists them
    // alphabetically.
    static const std::map<std::string, Command> commands = {
        {"auction", RunAuction},
        {"score", RunScore},
        {"bid", RunBid},
        {"search", RunSearch},
        {"bench", RunBench},
        {"simulate", RunSimulate},
        {"play-series", RunPlaySeries},
        {"resources", RunResources},
        {"match", RunMatch},
        {"pbn", RunPbn},
#ifdef QUOR_CLI_NETWORK
        {"net-host", RunNetHost},
        {"net-join", RunNetJoin},
#endif
#ifdef QUOR_CLI_ONLINE
        {"rated-series", RunRatedSeries},
        {"tourney-robot", RunTourneyRobot},
#endif
    };
    if (args.empty()) {
        err << "usage: quor-cli COMMAND [options] (commands:";
        for (const auto& [name, command] : commands) err << ' ' << name;
        err << ")\n";
        // Usage mistakes exit with 2, apart from the 1 used for a malformed input.
        return 2;
    }
    if (args[0] == "--version") {
        out << "quor-cli " << QUOR_VERSION_TEXT << "\n";
        return 0;
    }
    const auto it = commands.find(args[0]);
    if (it == commands.end()) {
        err << "quor-cli: unknown command '" << args[0] << "'\n";
        return 2;
    }
    try {
        // Only InputError is turned into a message here; any other exception leaves Run.
        return it->second(Args(args.begin() + 1, args.end()), in, out, err);
    } catch (const InputError& e) {
        err << "quor-cli " << args[0] << ": " << e.what() << "\n";
        return 1;
    }
}

} // namespace quor::cli
