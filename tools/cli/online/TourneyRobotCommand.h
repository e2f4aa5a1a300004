#pragma once
// quor-cli tourney-robot: a headless tournament player. It takes a seat in
// the lobby through the same requests as the window and plays the match at
// the game server with the computer at its own seat.

#include "tools/cli/Commands.h"

namespace quor::cli {

int RunTourneyRobot(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);

} // namespace quor::cli
