#pragma once
// The schema of the store as numbered steps; a store records the steps it has
// taken and takes only the newer ones.

#include <string>
#include <vector>

namespace quor::service {

struct Migration {
    int version;
    std::vector<std::string> statements;
};

const std::vector<Migration>& Migrations();
// The one difference the statements need: an auto-numbered key.
std::string ForDialect(const std::string& statement, bool postgres);

} // namespace quor::service
