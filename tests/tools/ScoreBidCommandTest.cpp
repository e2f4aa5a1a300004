/*
 * Runs single-word commands through Run with JSON on the input stream: --version, a misspelt
 * command, "score" and "bid". "score" turns two piles of card codes, the declaring side, a
 * contract number and trick counts into a point breakdown for each side and a result. "bid"
 * returns the call for the seat that is due, given the hand and the calls so far. Bad input must
 * give a nonzero status, nothing on stdout and a message on stderr, which for "score" is exactly
 * one line.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/cli/Commands.h"

namespace quor::cli {
namespace {

struct Outcome {
    int status = 0;
    std::string out;
    std::string err;
    nlohmann::json Json() const { return nlohmann::json::parse(out); }
};

Outcome RunCommand(const std::string& command, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    Outcome o;
    o.status = Run({command}, in, out, err);
    o.out = out.str();
    o.err = err.str();
    return o;
}

TEST(CliCommand, VersionAndUnknownCommand) {
    const Outcome version = RunCommand("--version", "");
    EXPECT_EQ(version.status, 0);
    // The version line is the command's name followed by the build's version text.
    EXPECT_EQ(version.out, std::string("quor-cli ") + QUOR_VERSION_TEXT + "\n");
    const Outcome unknown = RunCommand("--verison", "");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown command"), std::string::npos);
}

// Here 10 + 3 tricks make 13. Side 1's All is 400 + 1200 + 1000 = 2600, and the result is 2600 -
// 120 = 2480.
TEST(ScoreCommand, FourHeartsMade) {
    const Outcome o = RunCommand("score", R"({"pile1": ["Тч", "##", "Кч", "Дч"], "pile2": ["Вч", "1ч"],
        "declaring": 1, "contract": 19, "tricks1": 10, "tricks2": 3})");
    ASSERT_EQ(o.status, 0) << o.err;
    const nlohmann::json expected = nlohmann::json::parse(R"({
        "side1": {"Tricks": 400, "Penalty": 0, "Oners": 1200, "Koronki": 1000, "Slams": 0, "All": 2600},
        "side2": {"Tricks": 120, "Penalty": 0, "Oners": 0, "Koronki": 0, "Slams": 0, "All": 120},
        "result": 2480})");
    EXPECT_EQ(o.Json(), expected);
}

TEST(ScoreCommand, RejectsMalformedInput) {
    // The cases are text that is not JSON, declaring side 3, contract 36, the same card in both
    // piles, an unknown card letter, trick counts that sum to 14, and a missing tricks2.
    const char* cases[] = {
        "not json",
        R"({"pile1": [], "pile2": [], "declaring": 3, "contract": 19, "tricks1": 0, "tricks2": 0})",
        R"({"pile1": [], "pile2": [], "declaring": 1, "contract": 36, "tricks1": 0, "tricks2": 0})",
        R"({"pile1": ["Тч"], "pile2": ["Тч"], "declaring": 1, "contract": 19, "tricks1": 0, "tricks2": 0})",
        R"({"pile1": ["Xч"], "pile2": [], "declaring": 1, "contract": 19, "tricks1": 0, "tricks2": 0})",
        R"({"pile1": [], "pile2": [], "declaring": 1, "contract": 19, "tricks1": 7, "tricks2": 7})",
        R"({"pile1": [], "pile2": [], "declaring": 1, "contract": 19, "tricks1": 7})",
    };
    for (const char* input : cases) {
        SCOPED_TRACE(input);
        const Outcome o = RunCommand("score", input);
        EXPECT_NE(o.status, 0);
        EXPECT_TRUE(o.out.empty());
        ASSERT_FALSE(o.err.empty());
        // The message must end in its only newline.
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1); // one line
    }
}

// Spades A Q and four small, diamonds Q and three small, hearts K, two small
// clubs: exactly 5.0 tricks, so two spades over one club.
const std::string kHand = R"(["2п", "3п", "6п", "7п", "Дп", "Тп", "4к", "8к", "4б", "6б", "1б", "Дб", "Кч"])";

TEST(BidCommand, CallsForTheSeatDue) {
    struct Case {
        const char* name;
        std::string input;
        int call;
    };
    // The seat due counts on from "first" by the number of calls so far: first 2 with four calls
    // wraps round to seat 2 again.
    const Case cases[] = {
        {"opening", R"({"seat": 2, "first": 2, "calls": [], "hand": )" + kHand + "}", 1},
        {"over one club", R"({"seat": 2, "first": 1, "calls": [2], "hand": )" + kHand + "}", 6},
        {"over two diamonds", R"({"seat": 2, "first": 1, "calls": [8], "hand": )" + kHand + "}", 38},
        {"second call", R"({"seat": 2, "first": 2, "calls": [1, 3, 38, 38], "hand": )" + kHand + "}", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = RunCommand("bid", c.input);
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.Json(), nlohmann::json({{"call", c.call}}));
    }
}

TEST(BidCommand, RejectsInconsistentInput) {
    const std::string twelve = R"(["2п", "3п", "6п", "7п", "Дп", "Тп", "4к", "8к", "4б", "6б", "1б", "Дб"])";
    const std::string twice =
        R"(["2п", "2п", "6п", "7п", "Дп", "Тп", "4к", "8к", "4б", "6б", "1б", "Дб", "Кч"])";
    // The rejected cases are twelve cards, a card given twice, a seat other than the one due (seat
    // 3 when seat 2 is due, or seat 4 when seat 3 is due), four calls after which seat 1 may not
    // call, seat 1 when seat 2 is due, call 37, and a hand given as a string instead of an array.
    const std::string cases[] = {
        R"({"seat": 2, "first": 2, "calls": [], "hand": )" + twelve + "}",
        R"({"seat": 2, "first": 2, "calls": [], "hand": )" + twice + "}",
        R"({"seat": 3, "first": 2, "calls": [], "hand": )" + kHand + "}",
        R"({"seat": 4, "first": 1, "calls": [5, 3], "hand": )" + kHand + "}",
        R"({"seat": 1, "first": 1, "calls": [38, 38, 38, 38], "hand": )" + kHand + "}",
        R"({"seat": 1, "first": 2, "calls": [1, 38, 38, 38], "hand": )" + kHand + "}",
        R"({"seat": 2, "first": 1, "calls": [37], "hand": )" + kHand + "}",
        R"({"seat": 2, "first": 1, "calls": [1], "hand": "Тп"})",
    };
    for (const std::string& input : cases) {
        SCOPED_TRACE(input);
        const Outcome o = RunCommand("bid", input);
        EXPECT_NE(o.status, 0);
        EXPECT_TRUE(o.out.empty());
        EXPECT_FALSE(o.err.empty());
    }
}

} // namespace
} // namespace quor::cli
