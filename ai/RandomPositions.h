#pragma once
// Search positions taken from real deals, for comparing and timing the two
// searches: a random deal and contract, random legal cards up to the wanted
// trick and position, and the root built as the card choice builds it from
// the game state (with every hand known).

#include <cstdint>
#include <vector>

#include "ai/SearchPosition.h"

namespace quor {

// The same seed gives the same position on every platform.
SearchPosition RandomSearchPosition(std::uint64_t seed, int trickNo, int position);

// The fixed positions of the benchmarks and of quor-cli bench.
struct BenchPosition {
    int trickNo;
    int position;
    SearchPosition search;
};
std::vector<BenchPosition> SearchBenchPositions();

} // namespace quor
