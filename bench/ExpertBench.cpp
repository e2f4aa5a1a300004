// The expert's search of one layout at the reach its card choice uses, by
// trick, and the memory of its table.

#include <benchmark/benchmark.h>

#include "ai/RandomPositions.h"
#include "ai/expert/ExpertPlay.h"
#include "ai/expert/ExpertSearch.h"

namespace quor {
namespace {

void BM_ExpertLayout(benchmark::State& state) {
    const int trickNo = static_cast<int>(state.range(0));
    const ExpertEffort effort = ExpertEffortFor(14 - trickNo);
    std::vector<SearchPosition> positions;
    for (std::uint64_t seed = 1; seed <= 16; ++seed)
        positions.push_back(RandomSearchPosition(seed, trickNo, 1));
    ExpertSearch search;
    std::int64_t nodes = 0;
    for (auto _ : state)
        for (const SearchPosition& pos : positions) {
            search.Clear();
            const SearchResult r = search.Root(pos, effort.reachTricks, 300);
            benchmark::DoNotOptimize(r.row);
            nodes += r.nodes;
        }
    state.counters["layouts_per_card"] = effort.samples;
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.counters["table_MiB"] = static_cast<double>(search.MemoryBytes()) / (1 << 20);
}
BENCHMARK(BM_ExpertLayout)->DenseRange(1, 12)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quor
