// quor-cli simulate: whole deals with the computer at all four seats, through
// the same driver, rules and computer players as the window.

#include <algorithm>
#include <cstdio>
#include <optional>
#include <ostream>

#include "ai/ComputerPlayers.h"
#include "core/DealScore.h"
#include "core/Seats.h"
#include "core/Table.h"
#include "tools/cli/CliTableView.h"
#include "tools/cli/Commands.h"
#include "tools/cli/DealRunner.h"
#include "tools/cli/HeadlessSeams.h"
#include "tools/cli/JsonIo.h"

namespace quor::cli {
namespace {

struct SimulateOptions {
    // The default is never used, because the parser requires --deals.
    int deals = 1;
    std::optional<std::uint64_t> seed;
    bool json = false;
};

SimulateOptions ParseSimulateArgs(const Args& args) {
    SimulateOptions o;
    // Needed because the default of 1 cannot show whether --deals was given.
    bool haveDeals = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw InputError(a + " needs a value");
            return args[++i];
        };
        if (a == "--deals") {
            o.deals = ParseCount(value(), "--deals", 1, 1000000);
            haveDeals = true;
        } else if (a == "--seed") {
            o.seed = ParseSeed(value());
        } else if (a == "--json") {
            o.json = true;
        } else {
            throw InputError("unknown option " + a);
        }
    }
    if (!haveDeals) throw InputError("--deals N is required");
    return o;
}

Json ItemsJson(const ScoreItems& s) {
    return Json{{"Tricks", s.Tricks},   {"Penalty", s.Penalty}, {"Oners", s.Oners},
                {"Koronki", s.Koronki}, {"Slams", s.Slams},     {"All", s.All()}};
}

// The calls of the deal in the order made, from the first caller on.
std::vector<int> CallsInOrder(const TGameState& g) {
    // Goes lap by lap, seats 1 to 4 within each lap. kNoCall entries are skipped, so seats without
    // a call leave no gap.
    std::vector<int> calls;
    for (int lap = 1; lap <= kLaps; ++lap)
        for (int seat = 1; seat <= 4; ++seat)
            if (g.Bids[seat][lap] != kNoCall) calls.push_back(g.Bids[seat][lap]);
    return calls;
}

std::string CallText(int code) {
    // A pass prints as "P". A bid prints as its level followed by "NT" or the strain's UTF-8
    // symbol, for example "3NT".
    if (code == kPass) return "P";
    return std::to_string(BidLevel(code)) +
           (BidStrain(code) == kNoTrump ? "NT" : StrainToUtf8(BidStrain(code)));
}

std::string ItemsText(const ScoreItems& s) {
    return "T" + std::to_string(s.Tricks) + " P" + std::to_string(s.Penalty) + " O" +
           std::to_string(s.Oners) + " K" + std::to_string(s.Koronki) + " S" + std::to_string(s.Slams) +
           " = " + std::to_string(s.All());
}

const char* SeatLetter(int seat) {
    static const char* kLetters[] = {"-", "W", "N", "E", "S"};
    // Seats 1 to 4 map to W, N, E, S; any other value gives "-".
    return kLetters[seat >= 1 && seat <= 4 ? seat : 0];
}

struct TimeSummary {
    std::size_t count = 0;
    double median = 0.0;
    double max = 0.0;
};

// Takes the vector by value, so sorting leaves the caller's samples alone. An even count averages
// the two middle values, so {1,3,5,7} gives 4. An empty input gives all zeros.
TimeSummary Summarise(std::vector<double> ms) {
    TimeSummary t;
    t.count = ms.size();
    if (ms.empty()) return t;
    std::sort(ms.begin(), ms.end());
    const std::size_t n = ms.size();
    t.median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    t.max = ms.back();
    return t;
}

double Rounded(double ms) {
    // Rounds to three decimals, so 1.23456 becomes 1.235.
    return std::round(ms * 1000.0) / 1000.0;
}

} // namespace

int RunSimulate(const Args& args, std::istream&, std::ostream& out, std::ostream&) {
    const SimulateOptions options = ParseSimulateArgs(args);
    const std::optional<std::uint64_t> tableSeed =
        options.seed ? std::optional<std::uint64_t>(*options.seed) : std::nullopt;
    const std::optional<std::uint64_t> playerSeed = PlayerSeedOf(options.seed);

    ComputerPlayers players(playerSeed);
    // The card times are read back from this wrapper's samples after the deals. It and the players
    // are declared before the table, so they are destroyed after it.
    TimedPlayers timed(players);
    ComputerTable computer(timed, tableSeed);
    Table& table = computer.Get();
    const TGameState& g = table.State();
    computer.StartSeries();

    Json deals = Json::array();
    // Indexed by side number, 1 and 2; index 0 is unused.
    int totals[3] = {0, 0, 0};
    for (int deal = 1; deal <= options.deals; ++deal) {
        // Read before the deal is played, since playing changes the state.
        const int first = g.SeatAtPlace[g.Phase];
        if (!PlayDealOut(table)) throw std::runtime_error("a deal did not finish");

        const DealScoreResult& points = table.BookedDeal();
        totals[1] += points.side1.All();
        totals[2] += points.side2.All();
        const std::vector<int> calls = CallsInOrder(g);
        Json d{{"deal", g.DealNo},
               {"first", first},
               {"calls", calls},
               {"contract", g.Contract},
               {"declarer", g.Contract ? g.SeatAtPlace[g.Declarer] : 0},
               {"tricks", {g.TricksWon[1], g.TricksWon[2]}},
               {"side1", ItemsJson(points.side1)},
               {"side2", ItemsJson(points.side2)}};
        if (!options.json) {
            std::string auction;
            for (int c : calls) auction += (auction.empty() ? "" : " ") + CallText(c);
            out << "Deal " << g.DealNo << "  first " << SeatLetter(first) << "  auction: " << auction
                << "  contract "
                << (g.Contract ? CallText(g.Contract) + " by " + SeatLetter(g.SeatAtPlace[g.Declarer])
                               : "none")
                << "  tricks WE " << g.TricksWon[1] << " NS " << g.TricksWon[2] << "  WE "
                << ItemsText(points.side1) << "  NS " << ItemsText(points.side2) << "  totals " << totals[1]
                << " " << totals[2] << "\n";
        }
        deals.push_back(std::move(d));

        // No click after the last deal, so the table stays on it.
        if (deal == options.deals) break;
        if (table.Controls().Button7.enabled) {
            table.Button7Click();
        } else {
            // A completed cycle: the player leaves to the menu and sits down again.
            table.Button8Click();
            computer.StartSeries();
        }
    }

    std::vector<double> all;
    std::vector<std::vector<double>> byTrick(14);
    // Samples outside tricks 1 to 13 still count in the overall summary. byTrick has 14 entries so
    // it can be indexed by trick number.
    for (const auto& s : timed.samples) {
        all.push_back(s.ms);
        if (s.trick >= 1 && s.trick <= 13) byTrick[s.trick].push_back(s.ms);
    }
    const TimeSummary overall = Summarise(all);
    Json trickRows = Json::array();
    for (int t = 1; t <= 13; ++t) {
        const TimeSummary s = Summarise(byTrick[t]);
        trickRows.push_back(
            {{"trick", t}, {"count", s.count}, {"median_ms", Rounded(s.median)}, {"max_ms", Rounded(s.max)}});
    }
    // In JSON mode the per-deal lines were not printed, and one report holds everything.
    if (options.json) {
        Json report{{"deals", deals},
                    {"totals", {totals[1], totals[2]}},
                    {"decisions",
                     {{"count", overall.count},
                      {"median_ms", Rounded(overall.median)},
                      {"max_ms", Rounded(overall.max)},
                      {"by_trick", trickRows}}}};
        WriteOutput(out, report);
        return 0;
    }
    out << "Totals: West-East " << totals[1] << ", North-South " << totals[2] << "\n";
    char line[160];
    // Output longer than the buffer is cut short by snprintf.
    std::snprintf(line, sizeof line, "Card decisions: %zu, median %.3f ms, max %.3f ms\n", overall.count,
                  overall.median, overall.max);
    out << line;
    for (const Json& row : trickRows) {
        // The text rows come from the rounded values in the JSON rows.
        std::snprintf(line, sizeof line, "  trick %2d: %5zu decisions, median %8.3f ms, max %8.3f ms\n",
                      row["trick"].get<int>(), row["count"].get<std::size_t>(),
                      row["median_ms"].get<double>(), row["max_ms"].get<double>());
        out << line;
    }
    return 0;
}

} // namespace quor::cli
