#include <gtest/gtest.h>

#include "ai/RandomPositions.h"
#include "ai/SearchTestSupport.h"
#include "ai/expert/ExpertSearch.h"

namespace quor {
namespace {

using testing::PlainMinimax;

// Small end positions from real deals, at every position in the trick: the
// value of every card must be the one an exhaustive search over every legal
// card gives, and so the best card too.
TEST(ExpertSearch, EveryCardIsValuedAsTheExhaustiveSearchValuesIt) {
    ExpertSearch search(12);
    int compared = 0;
    for (int trickNo = 10; trickNo <= 13; ++trickNo)
        for (int position = 1; position <= 4; ++position)
            for (std::uint64_t seed = 1; seed <= 12; ++seed) {
                const SearchPosition pos = RandomSearchPosition(seed * 7919 + trickNo, trickNo, position);
                const testing::MinimaxResult exhaustive = PlainMinimax(pos);
                if (exhaustive.hopelessChoices) continue; // that search's own tie rule would differ
                search.Clear();
                const SearchResult r = search.Root(pos);
                for (int slot = 1; slot <= 13; ++slot) {
                    if (exhaustive.row[slot] == kSlotNotSearched || exhaustive.row[slot] == kSlotForced)
                        continue;
                    EXPECT_EQ(r.row[slot], exhaustive.row[slot])
                        << "trick " << trickNo << " position " << position << " seed " << seed << " slot "
                        << slot;
                    ++compared;
                }
            }
    EXPECT_GT(compared, 150);
}

} // namespace
} // namespace quor
