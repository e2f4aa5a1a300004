/*
 * Runs "play-series" through Run against a temporary game folder and checks the JSON report
 * against the roster, history and statistics files it leaves behind. A new player enters at slot 6
 * with --name and then plays again as member slot 1, and ratings are recomputed with NewRating to
 * check the report. Other tests stop a series at the end of the 40-deal cycle with a top-ten
 * entry, play a full cycle, and refuse options or an edited roster. Within a test, each run reads
 * the files the run before it wrote, so the order of runs matters.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Rating.h"
#include "core/Text1251.h"
#include "storage/HistoryFile.h"
#include "storage/RosterFile.h"
#include "storage/RosterFormat.h"
#include "storage/StatisticsFile.h"
#include "storage/StorageTestFolder.h"
#include "tools/cli/Commands.h"

namespace quor::cli {
namespace {

using quor::testing::FileBytes;
using quor::testing::TempFolder;

struct SeriesRun {
    int status = 0;
    nlohmann::json report;
    std::string err;
};

// The report is parsed only when the status is 0; a refused run leaves it as an empty json value
// and keeps its message in err.
SeriesRun PlaySeries(Args args) {
    args.insert(args.begin(), "play-series");
    std::istringstream in;
    std::ostringstream out, err;
    SeriesRun run;
    run.status = Run(args, in, out, err);
    run.err = err.str();
    if (run.status == 0) run.report = nlohmann::json::parse(out.str());
    return run;
}

Lines RosterOf(const TempFolder& g) {
    return SplitLines(FileBytes(g.Path() / kLocalRosterName));
}

// The statistics add each deal's margin to "won" or "lost": together they are the series balance.
long long StatisticsBalance(const StatisticsCounters& c) {
    // Counters 0, 3 and 6 are taken as won and 1, 4 and 7 as lost, summed in long long. For
    // example, won {100, 0, 50} and lost {20, 0, 30} give 150 - 50 = 100.
    return static_cast<long long>(c[0]) - c[1] + c[3] - c[4] + c[6] - c[7];
}

// Slot 6 with --name creates a new member, who then sits in slot 1 for the second run.
TEST(PlaySeriesCommand, ANewPlayerAndThenTheSameMemberOverFourDeals) {
    TempFolder g;
    const std::string dir = g.Path().string();
    const SeriesRun first =
        PlaySeries({"--data-dir", dir, "--slot", "6", "--deals", "4", "--seed", "11", "--name", "Ольга"});
    ASSERT_EQ(first.status, 0) << first.err;
    const nlohmann::json& r = first.report;
    EXPECT_EQ(r["player"], "Ольга");
    EXPECT_EQ(r["deals_before"], 0);
    EXPECT_EQ(r["deals_after"], 4);
    EXPECT_EQ(r["series_deals"], 4);
    EXPECT_EQ(r["rating_before"], 0.0);
    const int balance = r["balance"];
    // NewRating takes the deals after the series, the series balance, the rating before and the
    // deals before, here 4, balance, 0.0 and 0.
    EXPECT_DOUBLE_EQ(r["rating_after"].get<double>(), NewRating(4, balance, 0.0, 0));
    EXPECT_EQ(r["top_ten_place"], 0);
    // The history file of member 1 is History/Quor_I0001.hst.
    EXPECT_EQ(r["history_file"], "History/Quor_I0001.hst");

    // The roster entry, the history record and the statistics all carry the series.
    Lines roster = RosterOf(g);
    // The roster stores the name in CP1251, so the expected line converts the UTF-8 name first; an
    // empty password still has a code.
    EXPECT_EQ(roster[0], EntryLine(Utf8ToCp1251Lossy("Ольга"), NewRating(4, balance, 0.0, 0), 4, balance,
                                   PasswordCode("")));
    EXPECT_EQ(CheckRosterAtStart(g.Path() / kLocalRosterName).outcome, RosterStartOutcome::Ok);
    const std::vector<HistoryRow> rows = ReadHistoryRows(g.Path(), 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Player, "Ольга");
    EXPECT_EQ(rows[0].Result, std::to_string(balance));
    EXPECT_EQ(VerifyStatistics(g.Path()), StatisticsStatus::Valid);
    const std::optional<StatisticsCounters> stats = ReadStatistics(g.Path());
    ASSERT_TRUE(stats);
    EXPECT_EQ(StatisticsBalance(*stats), balance);
    EXPECT_LE((*stats)[2] + (*stats)[5] + (*stats)[8], 4); // thrown-in deals are not counted

    const SeriesRun second = PlaySeries({"--data-dir", dir, "--slot", "1", "--deals", "4", "--seed", "12"});
    ASSERT_EQ(second.status, 0) << second.err;
    const int balance2 = second.report["balance"];
    EXPECT_EQ(second.report["player"], "Ольга");
    EXPECT_EQ(second.report["deals_before"], 4);
    EXPECT_EQ(second.report["deals_after"], 8);
    // The rating read back from the roster must be the one the first series produced.
    EXPECT_NEAR(second.report["rating_before"].get<double>(), NewRating(4, balance, 0.0, 0), 1e-9);
    const double rating2 = NewRating(8, balance2, second.report["rating_before"].get<double>(), 4);
    EXPECT_NEAR(second.report["rating_after"].get<double>(), rating2, 1e-9);
    // The roster's balance is the running total of both series, while NewRating is given only the
    // second series' balance.
    EXPECT_EQ(SplitLines(FileBytes(g.Path() / kLocalRosterName))[0],
              EntryLine(Utf8ToCp1251Lossy("Ольга"), rating2, 8, balance + balance2, PasswordCode("")));
    EXPECT_EQ(ReadHistoryRows(g.Path(), 1).size(), 2u);
    EXPECT_EQ(StatisticsBalance(*ReadStatistics(g.Path())), balance + balance2);

    // The same seed in a fresh folder plays the same series.
    TempFolder again;
    const SeriesRun repeat = PlaySeries({"--data-dir", again.Path().string(), "--slot", "6", "--deals", "4",
                                         "--seed", "11", "--name", "Ольга"});
    // Equal reports, balance and rating included, show that the whole series follows from the seed
    // alone.
    EXPECT_EQ(repeat.report, first.report);
}

TEST(PlaySeriesCommand, ASeriesStopsAtTheEndOfTheCycleAndEntersTheTopTen) {
    TempFolder g;
    ASSERT_EQ(
        PlaySeries({"--data-dir", g.Path().string(), "--slot", "6", "--deals", "1", "--name", "Seed"}).status,
        0);
    // A member two deals before the end of a cycle, whose score so far leads the top ten.
    Lines roster = RosterOf(g);
    // 38 deals puts the member two deals before the 40-deal cycle end, and a score of 900000 ranks
    // above the shipped top ten.
    roster[0] = EntryLine("Closer", 1.0, 38, 900000, PasswordCode("pw"));
    ASSERT_EQ(WriteRoster(g.Path() / kLocalRosterName, roster), WriteOutcome::Written);

    const SeriesRun run =
        PlaySeries({"--data-dir", g.Path().string(), "--slot", "1", "--deals", "5", "--seed", "3"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Five deals are asked for but only two are played, because the series stops when the cycle
    // reaches 40.
    EXPECT_EQ(run.report["series_deals"], 2);
    EXPECT_EQ(run.report["deals_after"], 40);
    const long long total = 900000LL + run.report["balance"].get<int>();
    ASSERT_GT(total, 2480);
    EXPECT_EQ(run.report["top_ten_place"], 1);
    roster = RosterOf(g);
    EXPECT_EQ(roster[5], PaddedRight("Closer", 20) + ScoreField(total));
    // Once the cycle closes, the six-character field after the deal count reads 0, while the
    // password at column 45 survives the rewrite.
    EXPECT_EQ(FieldAt(roster[0], 39, 6), "     0");
    EXPECT_EQ(DecodePassword(FieldAt(roster[0], 45, 15)), "pw");
    EXPECT_EQ(CheckRosterAtStart(g.Path() / kLocalRosterName).outcome, RosterStartOutcome::Ok);
}

TEST(PlaySeriesCommand, AFullCycleOf40Deals) {
    TempFolder g;
    const SeriesRun run = PlaySeries({"--data-dir", g.Path().string(), "--slot", "6", "--deals", "40",
                                      "--seed", "2024", "--name", "Marathon"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.report["series_deals"], 40);
    EXPECT_EQ(run.report["deals_after"], 40);
    const int balance = run.report["balance"];
    // The place among the shipped top ten, found independently.
    const Lines shipped = InitialRoster(false);
    int expected = 0;
    // The expected place is the first k whose shipped score is at or below the balance, or 0 if
    // none is. For example, with shipped scores 5000 and 4000 first and a balance of 4200, k is 2.
    for (int k = 1; k <= 10 && expected == 0; ++k)
        if (TopTenScore(shipped[4 + k]) <= balance) expected = k;
    EXPECT_EQ(run.report["top_ten_place"], expected);
    const Lines roster = RosterOf(g);
    if (expected > 0) {
        EXPECT_EQ(roster[4 + expected], PaddedRight("Marathon", 20) + ScoreField(balance));
    }
    EXPECT_EQ(FieldAt(roster[0], 1, 8), "Marathon");
    // Columns 31 to 44 hold the deal count, 40, and a zero in the field after it.
    EXPECT_EQ(FieldAt(roster[0], 31, 14), "     40      0");
    const RosterStartCheck check = CheckRosterAtStart(g.Path() / kLocalRosterName);
    EXPECT_EQ(check.outcome, RosterStartOutcome::Ok);
    EXPECT_TRUE(check.layoutOk);
    EXPECT_EQ(StatisticsBalance(*ReadStatistics(g.Path())), balance);
    EXPECT_EQ(VerifyHistoryFile(g.Path(), 1).records, 1);
}

TEST(PlaySeriesCommand, RefusesWhatTheGameWouldNotStart) {
    TempFolder g;
    const std::string dir = g.Path().string();
    // The unlabelled cases are slot 7, which is out of range, 41 deals, which is more than one
    // cycle, a name of more than 20 characters, and a name with characters that CP1251 lacks. Each
    // must be refused with exactly one line of error.
    const Args refused[] = {
        {"--slot", "1", "--deals", "4"},                                   // no folder
        {"--data-dir", dir, "--slot", "6", "--deals", "4"},                // a new player without a name
        {"--data-dir", dir, "--slot", "2", "--deals", "4", "--name", "X"}, // a name for a member
        {"--data-dir", dir, "--slot", "7", "--deals", "4"},
        {"--data-dir", dir, "--slot", "1", "--deals", "41"},
        {"--data-dir", dir, "--slot", "6", "--deals", "4", "--name", "A name longer than twenty"},
        {"--data-dir", dir, "--slot", "6", "--deals", "4", "--name", "日本"},
        {"--data-dir", dir, "--slot", "1", "--deals", "4"}, // slot 1 of a fresh roster is empty
    };
    for (const Args& args : refused) {
        const SeriesRun run = PlaySeries(args);
        EXPECT_NE(run.status, 0) << args[args.size() - 1];
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    // An edited roster stops the game at start, and is left as it is.
    std::string edited = FileBytes(g.Path() / kLocalRosterName);
    ASSERT_FALSE(edited.empty()); // the initial files were written by the first valid folder use
    // Changing one letter of a shipped name must fail the start check, and the file must stay byte
    // for byte as edited.
    edited[edited.find("Agata")] = 'O';
    quor::testing::PutFile(g.Path() / kLocalRosterName, edited);
    const SeriesRun run = PlaySeries({"--data-dir", dir, "--slot", "6", "--deals", "1", "--name", "Y"});
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("incorrect file"), std::string::npos) << run.err;
    EXPECT_EQ(FileBytes(g.Path() / kLocalRosterName), edited);
}

} // namespace
} // namespace quor::cli
