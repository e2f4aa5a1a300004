#include <functional>
#include <map>
#include <ostream>

#include "tools/cli/Commands.h"
#include "tools/cli/JsonIo.h"

namespace quor::cli {

int Run(const Args& args, std::istream& in, std::ostream& out, std::ostream& err) {
    using Command = std::function<int(const Args&, std::istream&, std::ostream&, std::ostream&)>;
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
    };
    if (args.empty()) {
        err << "usage: quor-cli COMMAND [options] (commands:";
        for (const auto& [name, command] : commands) err << ' ' << name;
        err << ")\n";
        return 2;
    }
    const auto it = commands.find(args[0]);
    if (it == commands.end()) {
        err << "quor-cli: unknown command '" << args[0] << "'\n";
        return 2;
    }
    try {
        return it->second(Args(args.begin() + 1, args.end()), in, out, err);
    } catch (const InputError& e) {
        err << "quor-cli " << args[0] << ": " << e.what() << "\n";
        return 1;
    }
}

} // namespace quor::cli
