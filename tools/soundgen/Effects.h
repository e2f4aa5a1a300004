#pragma once
// The sound effects of the game, synthesised: card snaps, the shuffle, the
// calls of the auction, chimes for good and bad results and the move clock.

#include "tools/soundgen/Wave.h"

#include <string>
#include <vector>

namespace quor::soundgen {

struct Effect {
    std::string name; // the resource name the game plays
    Wave wave;
};

std::vector<Effect> AllEffects();

} // namespace quor::soundgen
