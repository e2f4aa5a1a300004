#pragma once
// The commands of quor-cli. Each reads its arguments (after the command name)
// and stdin, writes one JSON object or its report to out, and returns the exit
// status; a malformed input is reported on err with a non-zero status.

#include <iosfwd>
#include <string>
#include <vector>

namespace quor::cli {

using Args = std::vector<std::string>;

int Run(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);

int RunAuction(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunScore(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunBid(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunSearch(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunBench(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunSimulate(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunPlaySeries(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunPbn(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunMatch(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunResources(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
#ifdef QUOR_CLI_NETWORK
// The direct network table; only in builds with the sockets.
int RunNetHost(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunNetJoin(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
#endif

} // namespace quor::cli
