/*
 * Tests the simulate command through Run with an empty input stream, so every setting comes from
 * the arguments. One test checks that a seed fixes the deals and that the JSON totals, trick
 * counts and decision counts agree with the per-deal entries. Another checks the text report, and
 * a third checks that bad option lists fail with a one-line error.
 */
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

// The input stream stays empty; the whole argument list, command word included, is passed to Run.
Output RunCli(const Args& args) {
    std::istringstream in;
    std::ostringstream out, err;
    const int status = Run(args, in, out, err);
    return {status, out.str(), err.str()};
}

// Two runs with seed 42 must give identical deals and totals, and seed 43 must give different
// deals.
TEST(SimulateCommand, TheSameSeedGivesTheSameDeals) {
    const Output a = RunCli({"simulate", "--deals", "3", "--seed", "42", "--json"});
    const Output b = RunCli({"simulate", "--deals", "3", "--seed", "42", "--json"});
    ASSERT_EQ(a.status, 0) << a.err;
    const nlohmann::json ja = nlohmann::json::parse(a.out);
    const nlohmann::json jb = nlohmann::json::parse(b.out);
    EXPECT_EQ(ja["deals"], jb["deals"]);
    EXPECT_EQ(ja["totals"], jb["totals"]);

    ASSERT_EQ(ja["deals"].size(), 3u);
    int sum1 = 0, sum2 = 0, decisions = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const nlohmann::json& d = ja["deals"][i];
        EXPECT_EQ(d["deal"], i + 1);
        // Deal numbers start at 1, so deal 1 gives (1+1)%4+1 = 3, deal 2 gives 4 and deal 3 gives
        // 1.
        EXPECT_EQ(d["first"], (i + 1) % 4 + 1); // North, East, South
        sum1 += d["side1"]["All"].get<int>();
        sum2 += d["side2"]["All"].get<int>();
        const int tricks = d["tricks"][0].get<int>() + d["tricks"][1].get<int>();
        // A deal with contract 0 counts no tricks; any other deal splits all 13 between the two
        // sides.
        EXPECT_EQ(tricks, d["contract"].get<int>() ? 13 : 0);
        if (d["contract"].get<int>()) decisions += 52; // every card of a played deal is a computer decision
    }
    // Each total must equal the sum of that side's "All" entries over the deals.
    EXPECT_EQ(ja["totals"][0], sum1);
    EXPECT_EQ(ja["totals"][1], sum2);
    // Only played deals add decisions, 52 each, so two played deals out of three give 104.
    EXPECT_EQ(ja["decisions"]["count"].get<int>(), decisions);
    EXPECT_EQ(ja["decisions"]["by_trick"].size(), 13u);

    const Output other = RunCli({"simulate", "--deals", "3", "--seed", "43", "--json"});
    EXPECT_NE(nlohmann::json::parse(other.out)["deals"], ja["deals"]);
}

TEST(SimulateCommand, TextReportEndsWithTheDecisionTimes) {
    const Output r = RunCli({"simulate", "--deals", "2", "--seed", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Deal 1  first N"), std::string::npos);
    EXPECT_NE(r.out.find("Card decisions:"), std::string::npos);
    EXPECT_NE(r.out.find("trick 13:"), std::string::npos);
}

TEST(SimulateCommand, BadOptionsAreRefused) {
    // The cases are: no --deals, --deals without a value, zero, a non-number, a negative seed and
    // an unknown option.
    const Args cases[] = {{"simulate"},
                          {"simulate", "--deals"},
                          {"simulate", "--deals", "0"},
                          {"simulate", "--deals", "x"},
                          {"simulate", "--deals", "2", "--seed", "-1"},
                          {"simulate", "--deals", "2", "--colour"}};
    for (const Args& args : cases) {
        const Output r = RunCli(args);
        EXPECT_NE(r.status, 0) << args.size();
        EXPECT_FALSE(r.err.empty());
        // The first newline must be the last character, so the error is exactly one line ending in
        // a newline.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1); // one line
    }
}

} // namespace
} // namespace quor::cli
