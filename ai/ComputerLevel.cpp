/*
 * Maps level names to ComputerLevel values and back, and builds the players for a level. Both
 * expert levels build ExpertPlayers and differ only in the flag passed to it; Classic builds
 * ComputerPlayers.
 */
#include "ai/ComputerLevel.h"

#include "ai/ComputerPlayers.h"
#include "ai/expert/ExpertPlayers.h"

namespace quor {

// Names must match exactly, including case.
std::optional<ComputerLevel> ComputerLevelNamed(const std::string& name) {
    if (name == "classic") return ComputerLevel::Classic;
    if (name == "expert") return ComputerLevel::Expert;
    if (name == "expert-calls") return ComputerLevel::ExpertCalls;
    return std::nullopt;
}

// Classic breaks out of the switch into the shared return, so any value not listed also yields
// "classic".
std::string NameOf(ComputerLevel level) {
    switch (level) {
    case ComputerLevel::Expert:
        return "expert";
    case ComputerLevel::ExpertCalls:
        return "expert-calls";
    case ComputerLevel::Classic:
        break;
    }
    return "classic";
}

// Any value not listed falls through to the classic players. The seed is passed on as given.
std::unique_ptr<IComputerPlayers> MakeComputerPlayers(ComputerLevel level,
                                                      std::optional<std::uint64_t> seed) {
    switch (level) {
    case ComputerLevel::Expert:
        return std::make_unique<ExpertPlayers>(seed, false);
    case ComputerLevel::ExpertCalls:
        return std::make_unique<ExpertPlayers>(seed, true);
    case ComputerLevel::Classic:
        break;
    }
    return std::make_unique<ComputerPlayers>(seed);
}

} // namespace quor
