#pragma once
// quor-service admin: what operators change in a running service's store.

#include <ostream>
#include <string>
#include <vector>

#include "server/Store.h"

namespace quor::service {

// The exit code; a line on `out` for what was done, on `err` for what failed.
int RunAdmin(Store& store, const std::string& dataDir, const std::vector<std::string>& words,
             std::ostream& out, std::ostream& err);

} // namespace quor::service
