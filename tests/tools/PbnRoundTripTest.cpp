/*
 * Plays deals with the computer in every seat through a Table wired to offline seams, turns each
 * finished deal into a DealRecord, writes it as PBN text with WritePbn and reads it back with
 * ReadPbn. The hands, calls, contract, play, trick count and points must all survive the round
 * trip. The second test feeds such text to the "pbn" command on standard input, once to score it
 * and once with --play to deal the same cards out again. It also checks that altered, truncated or
 * non-PBN text is refused. Each table is started with StartSeries before PlayDealOut, and
 * Button7Click is called between deals.
 */
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "ai/ComputerPlayers.h"
#include "core/Table.h"
#include "storage/PbnFile.h"
#include "tools/cli/CliTableView.h"
#include "tools/cli/Commands.h"
#include "tools/cli/DealRunner.h"
#include "tools/cli/HeadlessSeams.h"

namespace quor::cli {
namespace {

// Deals played through the driver by the computer, written and read back:
// the cards, the calls, the play and the points must all come back, and the
// points worked out again from the play must be the ones the table booked.
TEST(PbnRoundTrip, PlayedDealsComeBackWhole) {
    ComputerPlayers players(5);
    CliTableView view;
    OfflineLink link;
    MemoryPlayerRecord records("Computer");
    OfflineServices online;
    Table table(TableSeams{view, link, players, records, online}, 77);
    table.Settings().AnimateCards = false;
    SeriesStart start;
    start.playerSlot = 1;
    // With the computer at the player's own seat as well, ComputerPlayers decides every seat, so
    // PlayDealOut needs no input.
    start.computerAtOwnSeat = true;
    table.StartSeries(start);
    int played = 0;
    for (int deal = 1; deal <= 6; ++deal) {
        ASSERT_TRUE(PlayDealOut(table));
        const DealRecord r = RecordOfFinishedDeal(table.State(), table.BookedDeal());
        const std::string text = WritePbn(r);
        const DealRecord back = ReadPbn(text);
        // The written text need not keep the order in which the cards were held, so both hands are
        // sorted by deck number before they are compared.
        for (int seat = 1; seat <= 4; ++seat) {
            std::vector<CardCode> a = r.hands[seat], b = back.hands[seat];
            const auto byNumber = [](CardCode x, CardCode y) { return DeckNumberOf(x) < DeckNumberOf(y); };
            std::sort(a.begin(), a.end(), byNumber);
            std::sort(b.begin(), b.end(), byNumber);
            EXPECT_EQ(a, b) << text;
        }
        EXPECT_EQ(back.dealer, r.dealer);
        EXPECT_EQ(back.calls, r.calls) << text;
        // Compared with the table's own contract rather than r's, so a wrong contract from
        // RecordOfFinishedDeal would show here too.
        EXPECT_EQ(back.contract, table.State().Contract);
        EXPECT_EQ(back.declarer, r.declarer);
        EXPECT_EQ(back.play, r.play) << text;
        EXPECT_EQ(back.declarerTricks, r.declarerTricks);
        // The points are worked out again from the play that was read back, not copied, so they
        // must match what the table booked.
        const DealScoreResult points = CheckDealRecord(back);
        EXPECT_EQ(points.side1, table.BookedDeal().side1);
        EXPECT_EQ(points.side2, table.BookedDeal().side2);
        // The record's westEast total belongs to side1 and northSouth to side2.
        EXPECT_EQ(back.westEast, table.BookedDeal().side1);
        EXPECT_EQ(back.northSouth, table.BookedDeal().side2);
        // A passed-out deal has contract 0 and no play; at least three of the six deals must have
        // play, so the play round trip is really exercised.
        played += r.contract ? 1 : 0;
        table.Button7Click();
    }
    EXPECT_GE(played, 3);
}

struct Output {
    int status;
    std::string out, err;
};
// "pbn -" reads the record from the input stream, so the text is passed in as that stream.
Output RunCli(const Args& args, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = Run(args, in, out, err);
    return {status, out.str(), err.str()};
}

TEST(PbnCommand, ScoresARecordAndPlaysItsCardsAgain) {
    ComputerPlayers players(9);
    CliTableView view;
    OfflineLink link;
    MemoryPlayerRecord records("Computer");
    OfflineServices online;
    Table table(TableSeams{view, link, players, records, online}, 3);
    table.Settings().AnimateCards = false;
    SeriesStart start;
    start.playerSlot = 1;
    start.computerAtOwnSeat = true;
    table.StartSeries(start);
    ASSERT_TRUE(PlayDealOut(table));
    // Passed-out deals are skipped until one has a contract, so there is play both to score and to
    // deal out again.
    while (!table.State().Contract) { // a deal with play
        table.Button7Click();
        ASSERT_TRUE(PlayDealOut(table));
    }
    const DealRecord r = RecordOfFinishedDeal(table.State(), table.BookedDeal());
    const std::string text = WritePbn(r);

    const Output scored = RunCli({"pbn", "-"}, text);
    ASSERT_EQ(scored.status, 0) << scored.err;
    const nlohmann::json j = nlohmann::json::parse(scored.out);
    EXPECT_EQ(j["contract"], r.contract);
    EXPECT_EQ(j["side1"]["All"], table.BookedDeal().side1.All());
    EXPECT_EQ(j["points_as_recorded"], true);

    // Only the hands are compared after the replay, because the expert's play with seed 4 need not
    // match the original cards played.
    const Output again = RunCli({"pbn", "-", "--play", "--level", "expert", "--seed", "4"}, text);
    ASSERT_EQ(again.status, 0) << again.err;
    const nlohmann::json p = nlohmann::json::parse(again.out)["played"];
    const DealRecord replayed = ReadPbn(p["pbn"].get<std::string>());
    for (int seat = 1; seat <= 4; ++seat) {
        std::vector<CardCode> a = r.hands[seat], b = replayed.hands[seat];
        const auto byNumber = [](CardCode x, CardCode y) { return DeckNumberOf(x) < DeckNumberOf(y); };
        std::sort(a.begin(), a.end(), byNumber);
        std::sort(b.begin(), b.end(), byNumber);
        EXPECT_EQ(a, b); // the same cards in the same seats
    }

    // A record whose play breaks the rules, or which is cut short, is refused with a message.
    std::string broken = text;
    // The Result tag, from its opening up to the end of its line, is replaced by a claim of 14
    // tricks, one more than a 52-card deal allows. The other bad inputs are the first half of the
    // text, a Deal tag with only three cards, and text that is not PBN at all.
    const std::size_t result = broken.find("[Result \"");
    ASSERT_NE(result, std::string::npos);
    broken.replace(result, broken.find('\n', result) - result, "[Result \"14\"]");
    for (const std::string& bad : {broken, text.substr(0, text.size() / 2), std::string("[Deal \"N:AKQ\"]\n"),
                                   std::string("garbage")}) {
        const Output r2 = RunCli({"pbn", "-"}, bad);
        EXPECT_NE(r2.status, 0);
        EXPECT_FALSE(r2.err.empty());
    }
}

} // namespace
} // namespace quor::cli
