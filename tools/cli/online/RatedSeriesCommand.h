#pragma once
// quor-cli rated-series: a series for the global rating against the web
// service, with the computer at all four seats.

#include "tools/cli/Commands.h"

namespace quor::cli {

int RunRatedSeries(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);

} // namespace quor::cli
