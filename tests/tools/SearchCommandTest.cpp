/*
 * Tests the "search" and "bench" commands by running them on in-memory streams. RunCommand passes
 * only the command word to Run and captures its status, standard output and error output.
 * PositionJson turns a SearchPosition into the JSON the search command reads, so that random
 * positions can be checked against LiteralSearchRoot's row and node count. Hand-written inputs
 * check one forced reply and a list of impossible positions; each impossible position must fail
 * with empty output and a single error line. The bench test sums FastSearch node counts over
 * SearchBenchPositions and expects that total on the report's last line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ai/FastSearch.h"
#include "ai/LiteralSearch.h"
#include "ai/RandomPositions.h"
#include "core/CardSets.h"
#include "tools/cli/Commands.h"

namespace quor::cli {
namespace {

// Result of one run: status is Run's return value, and out and err hold everything the command
// wrote to the two streams.
struct CommandRun {
    int status = 0;
    std::string out;
    std::string err;
};

// The input string becomes the command's standard input. The argument list holds only the command
// name, so no options reach the command.
CommandRun RunCommand(const char* command, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    CommandRun run;
    run.status = Run({command}, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// Reads slots 1 to 13 and never index 0. With reversed set it walks 13 down to 1, so cards in
// slots 1, 2 and 3 come out as 3, 2, 1. Empty slots are skipped, so a hand holding four cards
// gives a four-element array.
nlohmann::json CardsJson(const HandCodes& codes, bool reversed) {
    nlohmann::json cards = nlohmann::json::array();
    for (int slot = 1; slot <= 13; ++slot) {
        const CardCode c = codes[reversed ? 14 - slot : slot];
        if (!c.IsNone()) cards.push_back(CardToUtf8(c));
    }
    return cards;
}

// Writes players 1 to 4 in array order, using the same keys as the hand-written inputs below.
nlohmann::json PositionJson(const SearchPosition& pos) {
    nlohmann::json j;
    // The command sorts the hands itself: give them in another order.
    for (int p = 1; p <= 4; ++p) j["hands"].push_back(CardsJson(pos.hands[p].codes, true));
    // Set to an empty array first: at position 1 the loop adds nothing, and without this line the
    // key would not be written at all.
    j["trick"] = nlohmann::json::array();
    // Position p means p-1 cards are already in the trick, at 1-based indexes; position 3 writes
    // trick[1] and trick[2].
    for (int i = 1; i < pos.position; ++i) j["trick"].push_back(CardToUtf8(pos.trick[i]));
    // Both piles go through one loop as key and pointer pairs. Each key is set to [] first, so an
    // empty pile is still written.
    for (const auto& [key, pile] :
         {std::pair{"own_pile", &pos.ownPile}, std::pair{"other_pile", &pos.otherPile}}) {
        j[key] = nlohmann::json::array();
        for (const CardCode& c : *pile)
            if (!c.IsNone()) j[key].push_back(CardToUtf8(c));
    }
    j["odd_tricks"] = pos.oddTricks;
    j["even_tricks"] = pos.evenTricks;
    j["side"] = pos.side;
    j["trump"] = StrainToUtf8(pos.trump);
    j["contract"] = pos.contract;
    j["trick_no"] = pos.trickNo;
    return j;
}

// Five trick numbers times four positions gives 20 positions. The seed 500 + 10 * trickNo +
// position is different for each pair; trick 7 at position 3 uses seed 573.
TEST(SearchCommand, GivesTheSearchRowAndNodesOfRealPositions) {
    for (int trickNo : {2, 7, 9, 11, 13})
        for (int position = 1; position <= 4; ++position) {
            const SearchPosition pos = RandomSearchPosition(500 + 10 * trickNo + position, trickNo, position);
            const CommandRun run = RunCommand("search", PositionJson(pos).dump());
            ASSERT_EQ(run.status, 0) << run.err;
            const nlohmann::json result = nlohmann::json::parse(run.out);
            const SearchResult expected = LiteralSearchRoot(pos);
            // The row holds 13 entries even at trick 13, when each hand holds one card.
            ASSERT_EQ(result["row"].size(), 13u);
            for (int slot = 1; slot <= 13; ++slot)
                EXPECT_EQ(result["row"][slot - 1], expected.row[slot]) << slot;
            EXPECT_EQ(result["nodes"], expected.nodes);
        }
}

// Every hand holds exactly one card of the suit led, so whichever hand moves has one legal card.
// The expected row differs only in slot 1, and the search counts one node.
TEST(SearchCommand, ASingleHeartToFollowWith) {
    const CommandRun run = RunCommand(
        "search", R"({"hands": [["Тб", "Кп", "5ч", "Тп"], ["7ч", "2п", "3п", "2б"], ["8ч", "4п", "5п", "3б"],
                                ["9ч", "6п", "4б"]],
                      "trick": ["6ч"], "own_pile": [], "other_pile": [], "odd_tricks": 5, "even_tricks": 4,
                      "side": 1, "trump": "п", "contract": 26, "trick_no": 10})");
    ASSERT_EQ(run.status, 0) << run.err;
    // Spades trump: hearts first in the hand, so the heart is slot 1.
    EXPECT_EQ(nlohmann::json::parse(run.out),
              nlohmann::json::parse(R"({"row": [50000, 100000, 100000, 100000, 100000, 100000, 100000, 100000,
                                                100000, 100000, 100000, 100000, 100000], "nodes": 1})"));
}

// Each case overwrites one top-level field of a valid base. The command must then return a nonzero
// status, write nothing to standard output, and write one line of error.
TEST(SearchCommand, RejectsPositionsThatCannotBe) {
    const nlohmann::json good = nlohmann::json::parse(
        R"({"hands": [["5ч", "Тп", "Кп"], ["7ч", "2п", "3п"], ["8ч", "4п", "5п"], ["9ч", "6п"]],
            "trick": ["6ч"], "own_pile": ["2ч", "3ч", "4ч", "2к"], "other_pile": [], "odd_tricks": 1,
            "even_tricks": 0, "side": 2, "trump": "#", "contract": 35, "trick_no": 11})");
    // The base must pass first, so that each failure below comes from the one field that case
    // changes.
    ASSERT_EQ(RunCommand("search", good.dump()).status, 0);

    // what labels the failure message, field is the top-level key to replace, and value is its new
    // JSON.
    struct Case {
        const char* what;
        const char* field;
        nlohmann::json value;
    };
    // In the base, with one card in the trick, three hands hold three cards and one holds two; the
    // "too long" case gives the short hand a third card. odd_tricks 11 exceeds the ten tricks
    // finished before trick 11.
    const Case cases[] = {
        {"a card twice in two hands", "hands",
         nlohmann::json::parse(
             R"([["5ч", "Тп", "Кп"], ["5ч", "2п", "3п"], ["8ч", "4п", "5п"], ["9ч", "6п"]])")},
        {"a hand card in a pile", "other_pile", nlohmann::json::parse(R"(["Тп"])")},
        {"a trick card in a hand", "trick", nlohmann::json::parse(R"(["5ч"])")},
        {"a hand too long for the trick", "hands",
         nlohmann::json::parse(
             R"([["5ч", "Тп", "Кп"], ["7ч", "2п", "3п"], ["8ч", "4п", "5п"], ["9ч", "6п", "7п"]])")},
        {"only three hands", "hands", nlohmann::json::parse(R"([["5ч"], ["7ч"], ["8ч"]])")},
        {"nothing to play", "hands", nlohmann::json::parse(R"([[], [], [], []])")},
        {"four cards in the trick", "trick", nlohmann::json::parse(R"(["6ч", "7п", "8п", "9п"])")},
        {"more tricks than played", "odd_tricks", 11},
        {"a trick number after the cards left", "trick_no", 12},
        {"a side code out of range", "side", 5},
        {"no card", "trick", nlohmann::json::parse(R"(["10ч"])")},
        {"a strain that is none", "trump", "x"},
        {"no contract", "contract", 0},
    };
    for (const Case& c : cases) {
        // Copied fresh on every pass, so changes from one case never carry into the next.
        nlohmann::json input = good;
        input[c.field] = c.value;
        const CommandRun run = RunCommand("search", input.dump());
        EXPECT_NE(run.status, 0) << c.what;
        EXPECT_TRUE(run.out.empty()) << c.what;
        // The count of '\n' must be exactly 1, so the error is a single line.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.what << ": " << run.err;
    }
    // A missing key and truncated JSON must also fail; for these two only the status is checked.
    nlohmann::json missing = good;
    missing.erase("own_pile");
    EXPECT_NE(RunCommand("search", missing.dump()).status, 0);
    EXPECT_NE(RunCommand("search", "{\"hands\": ").status, 0);
}

// bench reads no input. Its last line must state the node total recomputed here, and the line
// before it must state a speed ratio with one decimal.
TEST(BenchCommand, EndsWithTheRatioAndTheNodeSignature) {
    const CommandRun run = RunCommand("bench", "");
    ASSERT_EQ(run.status, 0) << run.err;
    std::int64_t nodes = 0;
    FastSearch fast;
    for (const BenchPosition& b : SearchBenchPositions()) nodes += fast.Root(b.search).nodes;

    std::istringstream lines(run.out);
    std::string line, ratio, signature;
    // signature always holds the latest line and ratio the one before it. After the loop they are
    // the last and second-to-last lines; with fewer than two lines ratio stays empty and the
    // prefix check fails.
    while (std::getline(lines, line)) {
        ratio = signature;
        signature = line;
    }
    EXPECT_EQ(signature, "Nodes searched: " + std::to_string(nodes));
    // rfind with position 0 can match only at the start, so this is a prefix test.
    ASSERT_EQ(ratio.rfind("Speed ratio: ", 0), 0u) << ratio;
    // 13 is the length of "Speed ratio: ", so number is the text after the prefix.
    const std::string number = ratio.substr(13);
    // The shortest accepted form is one digit, a point and one digit, as in "1.5"; for "12.3" the
    // character at size-2 is the point.
    ASSERT_GE(number.size(), 3u);
    EXPECT_EQ(number[number.size() - 2], '.'); // one decimal
    EXPECT_GT(std::stod(number), 0.0);
}

} // namespace
} // namespace quor::cli
