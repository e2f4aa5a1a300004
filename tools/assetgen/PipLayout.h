#pragma once
// Where the pips of the number cards sit, as printed on real cards.

#include <vector>

namespace quor::assetgen {

struct Pip {
    double x; // 0 left column, 0.5 centre, 1 right column
    double y; // 0 top row .. 1 bottom row
};

// The pips of 2..10; nothing for another rank.
std::vector<Pip> PipPositions(int rank);

} // namespace quor::assetgen
