/*
 * Keeps the program's own resource names in a function-local static that stays empty until
 * registered. Each registration replaces the whole list; the getter returns null before
 * registration.
 */
#include "tools/cli/ResourceFile.h"

#include <optional>

namespace quor::cli {

namespace {

std::optional<std::vector<std::string>>& Registered() {
    static std::optional<std::vector<std::string>> names;
    return names;
}

} // namespace

void RegisterOwnResourceNames(std::vector<std::string> lines) {
    Registered() = std::move(lines);
}

const std::vector<std::string>* OwnResourceNames() {
    return Registered() ? &*Registered() : nullptr;
}

} // namespace quor::cli
