#include "ai/ComputerLevel.h"

#include "ai/ComputerPlayers.h"

namespace quor {

std::optional<ComputerLevel> ComputerLevelNamed(const std::string& name) {
    if (name == "classic") return ComputerLevel::Classic;
    return std::nullopt;
}

std::string NameOf(ComputerLevel level) {
    (void)level;
    return "classic";
}

std::unique_ptr<IComputerPlayers> MakeComputerPlayers(ComputerLevel level,
                                                      std::optional<std::uint64_t> seed) {
    (void)level;
    return std::make_unique<ComputerPlayers>(seed);
}

} // namespace quor
