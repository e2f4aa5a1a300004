// The fast and the literal search on the fixed positions of quor-cli bench,
// one case per trick and position in the trick.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "ai/FastSearch.h"
#include "ai/LiteralSearch.h"
#include "ai/RandomPositions.h"

namespace quor {
namespace {

using Groups = std::map<std::pair<int, int>, std::vector<SearchPosition>>;

// Positions grouped by trick number and position in the trick; the map is built once and static,
// so the registered lambdas can hold references into it.
const Groups& BenchGroups() {
    static const Groups groups = [] {
        Groups g;
        for (const BenchPosition& b : SearchBenchPositions()) g[{b.trickNo, b.position}].push_back(b.search);
        return g;
    }();
    return groups;
}

template <typename SearchFn>
void RunGroup(benchmark::State& state, const std::vector<SearchPosition>& group, SearchFn search) {
    // Nodes are summed over every iteration and reported as a rate, so the counter reads nodes per
    // second.
    std::int64_t nodes = 0;
    for (auto _ : state)
        for (const SearchPosition& pos : group) {
            const SearchResult r = search(pos);
            benchmark::DoNotOptimize(r.row);
            nodes += r.nodes;
        }
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    // The group size, to turn the time of one iteration into the time per position.
    state.counters["positions"] = static_cast<double>(group.size());
}

// Runs at static initialisation to register two benchmarks per group, named for example
// FastSearch/trick3/position2 and LiteralSearch/trick3/position2.
[[maybe_unused]] const bool kRegistered = [] {
    for (const auto& [key, group] : BenchGroups()) {
        const std::string name =
            "trick" + std::to_string(key.first) + "/position" + std::to_string(key.second);
        benchmark::RegisterBenchmark(("FastSearch/" + name).c_str(), [&group =
                                                                          group](benchmark::State& state) {
            // One FastSearch per run of the benchmark function, reused across its iterations and
            // positions.
            FastSearch fast;
            RunGroup(state, group, [&fast](const SearchPosition& pos) { return fast.Root(pos); });
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("LiteralSearch/" + name).c_str(), [&group =
                                                                             group](benchmark::State& state) {
            RunGroup(state, group, [](const SearchPosition& pos) { return LiteralSearchRoot(pos); });
        })->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
} // namespace quor
