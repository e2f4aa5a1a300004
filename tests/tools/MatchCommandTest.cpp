#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/cli/Commands.h"

namespace quor::cli {
namespace {

struct Output {
    int status;
    std::string out;
    std::string err;
};

Output RunCli(const Args& args) {
    std::istringstream in;
    std::ostringstream out, err;
    const int status = Run(args, in, out, err);
    return {status, out.str(), err.str()};
}

// A level against itself on duplicated cards: each board's two tables see the
// same cards with the seats exchanged, so a fault in the seating or the sign
// shows as a lopsided or non-repeatable result.
TEST(MatchCommand, ClassicAgainstItselfIsRepeatableAndConsistent) {
    const Args args{"match", "--a", "classic", "--b", "classic", "--deals", "8", "--seed", "7", "--json"};
    const Output a = RunCli(args);
    ASSERT_EQ(a.status, 0) << a.err;
    const nlohmann::json j = nlohmann::json::parse(a.out);
    EXPECT_EQ(nlohmann::json::parse(RunCli(args).out)["boards"], j["boards"]);

    ASSERT_EQ(j["boards"].size(), 8u);
    double sum = 0;
    int declared = 0, passed = 0;
    for (const auto& b : j["boards"]) {
        sum += (b["margins"][0].get<int>() + b["margins"][1].get<int>()) / 2.0;
        for (int t = 0; t < 2; ++t) (b["contracts"][t].get<int>() ? declared : passed) += 1;
        // The classic calls use no randomness: both tables bid the same cards alike,
        // the contract held by the other team at the second table.
        EXPECT_EQ(b["contracts"][0], b["contracts"][1]);
        EXPECT_EQ(b["declarers"][0], b["declarers"][1]);
    }
    EXPECT_NEAR(j["mean"].get<double>(), sum / 8, 0.06);
    EXPECT_LE(j["interval"][0].get<double>(), j["mean"].get<double>());
    EXPECT_GE(j["interval"][1].get<double>(), j["mean"].get<double>());
    EXPECT_EQ(j["contracts"]["a"]["declared"].get<int>() + j["contracts"]["b"]["declared"].get<int>(),
              declared);
    EXPECT_EQ(j["contracts"]["passed_out"].get<int>(), passed);
    // Each level bids and plays at both tables.
    EXPECT_GT(j["times"]["a"]["calls"]["count"].get<int>(), 0);
    EXPECT_EQ(j["times"]["a"]["cards"]["count"].get<int>() + j["times"]["b"]["cards"]["count"].get<int>(),
              52 * declared);
}

// The expert's calls and cards come from its own generator: one seed repeats
// every decision of both levels, another seed gives other deals.
TEST(MatchCommand, ExpertDecisionsRepeatForASeed) {
    const Args args{"match",   "--a", "expert-calls", "--b", "expert",
                    "--deals", "2",   "--seed",       "12",  "--json"};
    const Output a = RunCli(args);
    const Output b = RunCli(args);
    ASSERT_EQ(a.status, 0) << a.err;
    const nlohmann::json ja = nlohmann::json::parse(a.out), jb = nlohmann::json::parse(b.out);
    EXPECT_EQ(ja["a"], "expert-calls");
    EXPECT_EQ(ja["boards"], jb["boards"]);
    EXPECT_EQ(ja["mean"], jb["mean"]);
    EXPECT_GT(ja["times"]["a"]["calls"]["count"].get<int>(), 0);
}

TEST(MatchCommand, RejectsUnknownLevelsAndMissingOptions) {
    for (const Args& args : {Args{"match", "--a", "grandmaster", "--b", "classic", "--deals", "2"},
                             Args{"match", "--a", "classic", "--deals", "2"},
                             Args{"match", "--a", "classic", "--b", "classic", "--deals", "0"}}) {
        const Output r = RunCli(args);
        EXPECT_NE(r.status, 0);
        EXPECT_FALSE(r.err.empty());
        EXPECT_TRUE(r.out.empty());
    }
}

} // namespace
} // namespace quor::cli
