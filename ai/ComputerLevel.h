#pragma once
// The strength of the computer players: the classic level, which every shared
// table uses, and the expert level offered beside it in a local game.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/ComputerPlayers.h"

namespace quor {

enum class ComputerLevel : std::uint8_t {
    Classic,
    // The expert's card play with the classic calls.
    Expert,
    // The expert's card play with the calls valued on simulated layouts. It
    // loses to the classic calls in matches so far, so it is offered to the
    // match tool only, to be measured and improved.
    ExpertCalls,
};

// "classic", "expert", "expert-calls"; nullopt for any other name.
std::optional<ComputerLevel> ComputerLevelNamed(const std::string& name);
std::string NameOf(ComputerLevel level);

// The players of a level. seed: nullopt seeds from std::random_device.
std::unique_ptr<IComputerPlayers> MakeComputerPlayers(ComputerLevel level, std::optional<std::uint64_t> seed);

} // namespace quor
