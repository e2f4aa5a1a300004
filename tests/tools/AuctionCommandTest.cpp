/*
 * Tests the command-line auction command by feeding it JSON through in-memory streams and checking
 * the JSON it prints or the error it writes. Auction runs the command once per input and parses
 * standard output only when the status is zero. The tests cover a finished contract, auctions that
 * fix nothing, and inputs that must be refused.
 */
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/cli/Commands.h"

namespace quor::cli {
namespace {

struct Output {
    int status;
    nlohmann::json json;
    std::string err;
};

// Output is parsed only on success, because a failed run's output need not be JSON; the json field
// then stays null.
Output Auction(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = Run({"auction"}, in, out, err);
    return {status, status == 0 ? nlohmann::json::parse(out.str()) : nlohmann::json(), err.str()};
}

TEST(AuctionCommand, ContractAndLaps) {
    // Place 2 calls first, so the first row of bids has 0 at place 1. Three 38s after the 16 close
    // the auction, leaving 16 as the contract.
    const Output r = Auction(R"({"first": 2, "calls": [1, 38, 16, 38, 38, 38]})");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.json["bids"], nlohmann::json::parse("[[0,1,38,16],[38,38,38,0]]"));
    EXPECT_EQ(r.json["last_calls"], nlohmann::json::parse("[16,38,38,38]"));
    EXPECT_EQ(r.json["over"], true);
    EXPECT_EQ(r.json["contract"], 16);
    EXPECT_EQ(r.json["declarer"], 2); // North named spades first
    EXPECT_EQ(r.json["dummy"], 4);
    EXPECT_EQ(r.json["trump"], "п");
    EXPECT_EQ(r.json["tricks_needed"], 10);
}

TEST(AuctionCommand, NothingIsFixedWhileOpenOrAllPassed) {
    const char* inputs[] = {R"({"first": 2, "calls": [38, 38, 38]})",
                            R"({"first": 1, "calls": [38, 38, 38, 38]})", R"({"first": 3, "calls": []})",
                            R"({"first": 4, "calls": [35]})"};
    // Only the four 38s from place 1 end the auction, and even then no contract is fixed; three
    // calls, none, or one call leave it open.
    const bool over[] = {false, true, false, false};
    for (int i = 0; i < 4; ++i) {
        const Output r = Auction(inputs[i]);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.json["over"], over[i]) << inputs[i];
        EXPECT_EQ(r.json["contract"], 0) << inputs[i];
        EXPECT_EQ(r.json["declarer"], 0);
        EXPECT_EQ(r.json["trump"], "#");
        EXPECT_EQ(r.json["tricks_needed"], 0);
    }
    EXPECT_EQ(Auction(R"({"first": 3, "calls": []})").json["bids"], nlohmann::json::array());
}

TEST(AuctionCommand, MalformedInputIsAnError) {
    const char* inputs[] = {"",
                            "[]",
                            R"({"calls": [1]})",
                            R"({"first": 5, "calls": [1]})",
                            R"({"first": 1, "calls": [36]})",
                            R"({"first": 1, "calls": ["1"]})",
                            R"({"first": 1, "calls": [5, 4]})",
                            R"({"first": 1, "calls": [1, 38, 38, 38, 2]})"};
    for (const char* input : inputs) {
        const Output r = Auction(input);
        EXPECT_NE(r.status, 0) << input;
        // The first newline must be the last character, so the message is a single line.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << input;
    }
}

} // namespace
} // namespace quor::cli
