// quor-cli bench: the fast and the literal search on the fixed positions,
// checked against each other and timed on the processor clock of this
// thread, so that other work on the machine counts as little as possible.

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <ostream>
#include <vector>

#include "ai/FastSearch.h"
#include "ai/LiteralSearch.h"
#include "ai/RandomPositions.h"
#include "tools/cli/Commands.h"
#include "tools/cli/JsonIo.h"

namespace quor::cli {

namespace {

// CPU time used by the calling thread alone, in seconds, so other threads and processes hardly
// count toward a measurement.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The text is bounded by the 32-character buffer; snprintf truncates anything longer.
std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The totals for one (trick, position) pair; each time is the sum of the best pass of every
// position in the group.
struct Group {
    int positions = 0;
    std::int64_t nodes = 0;
    double literal = 0; // seconds, the best of the passes
    double fast = 0;
};

} // namespace

int RunBench(const Args& args, std::istream&, std::ostream& out, std::ostream& err) {
    // bench accepts no options at all.
    if (!args.empty()) throw InputError("takes no arguments");
    const std::vector<BenchPosition> positions = SearchBenchPositions();
    FastSearch fast;
    std::vector<SearchResult> expected;
    // Each position is first searched once by both searches. Rows and node counts must match, or
    // the first mismatch is reported with status 1 before any timing starts.
    for (const BenchPosition& b : positions) {
        const SearchResult literal = LiteralSearchRoot(b.search);
        const SearchResult mine = fast.Root(b.search);
        if (!(mine.row == literal.row) || mine.nodes != literal.nodes) {
            err << "quor-cli bench: the searches disagree at trick " << b.trickNo << ", position "
                << b.position << " (nodes " << literal.nodes << " literal, " << mine.nodes << " fast)\n";
            return 1;
        }
        // The checked literal result is kept so the reported node counts come from the verified
        // run.
        expected.push_back(literal);
    }

    // The best of several passes per position: the fast search runs many
    // more, its positions take so little time.
    std::vector<double> literalTime(positions.size(), 1e30);
    // Both arrays start at 1e30 so that the first measured pass replaces the entry through
    // std::min.
    std::vector<double> fastTime(positions.size(), 1e30);
    for (int pass = 0; pass < 3; ++pass)
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const double start = ThreadSeconds();
            LiteralSearchRoot(positions[i].search);
            literalTime[i] = std::min(literalTime[i], ThreadSeconds() - start);
        }
    for (int pass = 0; pass < 30; ++pass)
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const double start = ThreadSeconds();
            fast.Root(positions[i].search);
            fastTime[i] = std::min(fastTime[i], ThreadSeconds() - start);
        }

    // std::map orders the keys by trick and then by position, so the per-group lines come out
    // sorted.
    std::map<std::pair<int, int>, Group> groups;
    double literalTotal = 0;
    double fastTotal = 0;
    std::int64_t nodes = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // operator[] creates a zeroed Group the first time a pair appears.
        Group& g = groups[{positions[i].trickNo, positions[i].position}];
        ++g.positions;
        g.nodes += expected[i].nodes;
        g.literal += literalTime[i];
        g.fast += fastTime[i];
        literalTotal += literalTime[i];
        fastTotal += fastTime[i];
        nodes += expected[i].nodes;
    }
    for (const auto& [key, g] : groups)
        out << "trick " << key.first << " position " << key.second << ": " << g.positions << " positions, "
            << g.nodes << " nodes, literal " << Fixed(1000 * g.literal, 2) << " ms, fast "
            << Fixed(1000 * g.fast, 3) << " ms\n";
    out << "Literal " << Fixed(1000 * literalTotal, 1) << " ms, fast " << Fixed(1000 * fastTotal, 2)
        << " ms; position tables " << FastSearch::MemoryBytes() / 1024 << " KiB\n";
    // The ratio of total literal time to total fast time: 120 ms against 10 ms prints 12.0.
    out << "Speed ratio: " << Fixed(literalTotal / fastTotal, 1) << "\n";
    out << "Nodes searched: " << nodes << "\n";
    return 0;
}

} // namespace quor::cli
