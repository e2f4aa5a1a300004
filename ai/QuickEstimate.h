#pragma once
// The static value of a trick start at the depth limit: the suits are played
// out from the top while that cannot go wrong and the rest of the tricks are
// shared out evenly.

#include "ai/LiteralSearch.h"

namespace quor {

// The points of the side to move minus the other side's. The position must be
// at a trick start (position 1, empty trick).
int QuickEstimate(const LiteralPosition& position);

} // namespace quor
