// quor-cli match: two levels of the computer players against each other on
// the same cards. Every deal is played at two tables from the same seed, level
// A holding West-East at the first and North-South at the second, so the luck
// of the cards cancels and what remains is the difference of the players.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <random>

#include "ai/ComputerLevel.h"
#include "ai/ComputerPlayers.h"
#include "core/DealScore.h"
#include "core/Seats.h"
#include "core/Table.h"
#include "tools/cli/CliTableView.h"
#include "tools/cli/Commands.h"
#include "tools/cli/DealRunner.h"
#include "tools/cli/HeadlessSeams.h"
#include "tools/cli/JsonIo.h"
#include "tools/cli/MatchPlayers.h"

namespace quor::cli {
namespace {

// deals stays 0 and seed empty until the options set them; RunMatch replaces an empty seed with a
// random one.
struct MatchOptions {
    ComputerLevel a = ComputerLevel::Classic;
    ComputerLevel b = ComputerLevel::Classic;
    int deals = 0;
    std::optional<std::uint64_t> seed;
    bool json = false;
};

ComputerLevel LevelValue(const std::string& text, const std::string& option) {
    // ComputerLevelNamed gives an empty optional for a name it does not know.
    if (const auto level = ComputerLevelNamed(text)) return *level;
    throw InputError(option + " must name a level, not '" + text + "'");
}

MatchOptions ParseMatchArgs(const Args& args) {
    MatchOptions o;
    bool haveA = false, haveB = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the option's value by advancing i, so the main loop skips it; an option that comes
        // last has no value and fails.
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw InputError(a + " needs a value");
            return args[++i];
        };
        if (a == "--a") {
            o.a = LevelValue(value(), a);
            haveA = true;
        } else if (a == "--b") {
            o.b = LevelValue(value(), a);
            haveB = true;
        } else if (a == "--deals") {
            o.deals = ParseCount(value(), a, 1, 1000000);
        } else if (a == "--seed") {
            o.seed = ParseSeed(value());
        } else if (a == "--json") {
            o.json = true;
        } else {
            throw InputError("unknown option " + a);
        }
    }
    // ParseCount never returns 0 for --deals, so a deal count of 0 means the option was missing.
    if (!haveA || !haveB || o.deals == 0) throw InputError("--a LEVEL, --b LEVEL and --deals N are required");
    return o;
}

// One deal at one table.
struct TableDeal {
    // 0 when the table passed the deal out.
    int contract = 0;
    int declarer = 0; // seat, 0 when every seat passed
    // Tricks won by the declarer's team.
    int declarerTricks = 0;
    int margin = 0; // level A's points minus level B's
};

// Scrambles all 64 bits with an add and two xor-shift-multiply rounds, so nearby inputs such as
// seed ^ 0x101 and seed ^ 0x102 give unrelated generator seeds.
std::uint64_t Mixed(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Plays the deals of one table through the driver; aTeam is the team that level A holds.
std::vector<TableDeal> PlayTable(const MatchOptions& o, std::uint64_t seed, int aTeam,
                                 std::array<DecisionTimes, 2>& timesByLevel) {
    // Each level's players draw from their own generator, so a level's
    // choices do not depend on how many draws the other made.
    const auto players1 = MakeComputerPlayers(aTeam == 1 ? o.a : o.b, Mixed(seed ^ (0x100u + aTeam)));
    // With aTeam 1, team 1 (level A) gets Mixed(seed ^ 0x101) and team 2 gets Mixed(seed ^ 0x201);
    // with aTeam 2 the offsets become 0x102 and 0x202. So each level draws from a different
    // generator at each table.
    const auto players2 = MakeComputerPlayers(aTeam == 1 ? o.b : o.a, Mixed(seed ^ (0x200u + aTeam)));
    TeamPlayers players(*players1, *players2);
    // The table receives the unmixed seed at both tables; only the players' generator seeds
    // differ.
    ComputerTable computer(players, seed);
    Table& table = computer.Get();
    // A reference to the table's live state, read after every deal.
    const TGameState& g = table.State();
    computer.StartSeries();

    std::vector<TableDeal> deals;
    for (int deal = 1; deal <= o.deals; ++deal) {
        // This is a runtime_error rather than InputError, so Run does not catch it.
        if (!PlayDealOut(table)) throw std::runtime_error("a deal did not finish");
        const DealScoreResult& points = table.BookedDeal();
        TableDeal d;
        d.contract = g.Contract;
        if (g.Contract) {
            // Declarer is a place, turned into a seat through SeatAtPlace; the tricks are those of
            // the declarer place's team.
            d.declarer = g.SeatAtPlace[g.Declarer];
            d.declarerTricks = g.TricksWon[TeamOf(g.Declarer)];
        }
        // The margin is taken from team 1's side and negated when A holds team 2. For example,
        // side1 420 and side2 0 give -420 for A at the second table.
        const int team1Margin = points.side1.All() - points.side2.All();
        d.margin = aTeam == 1 ? team1Margin : -team1Margin;
        deals.push_back(d);
        // Nothing is pressed after the last deal, so no further deal begins.
        if (deal == o.deals) break;
        if (table.Controls().Button7.enabled) {
            table.Button7Click();
        } else { // a completed cycle: the player leaves to the menu and sits down again
            table.Button8Click();
            computer.StartSeries();
        }
    }
    // Level A's times first.
    for (int team = 1; team <= 2; ++team) {
        // Slot 0 gathers the times of whichever team level A holds, over both tables;
        // players.times is indexed by team minus one.
        DecisionTimes& into = timesByLevel[team == aTeam ? 0 : 1];
        const DecisionTimes& from = players.times[team - 1];
        // Each of the four lists is appended through a pointer to member, keeping the calls' and
        // cards' wall and processor times apart.
        for (auto part : {&DecisionTimes::callMs, &DecisionTimes::callCpuMs, &DecisionTimes::cardMs,
                          &DecisionTimes::cardCpuMs})
            (into.*part).insert((into.*part).end(), (from.*part).begin(), (from.*part).end());
    }
    return deals;
}

struct Interval {
    double mean = 0, low = 0, high = 0, stddev = 0;
};

// The mean with its 95% interval from the normal approximation (the deals are many).
Interval MeanInterval(const std::vector<double>& x) {
    // An empty list gives all zeros, and a single value gives a deviation of 0, so the interval is
    // just the mean. Margins 10 and 30 give mean 20, sample deviation sqrt(200 / 1) ≈ 14.14 and
    // half-width 1.96 · 14.14 / sqrt(2) = 19.6, so the interval is [0.4, 39.6].
    Interval r;
    const double n = static_cast<double>(x.size());
    if (x.empty()) return r;
    for (double v : x) r.mean += v;
    r.mean /= n;
    double squares = 0;
    for (double v : x) squares += (v - r.mean) * (v - r.mean);
    r.stddev = x.size() > 1 ? std::sqrt(squares / (n - 1)) : 0.0;
    const double half = 1.96 * r.stddev / std::sqrt(n);
    r.low = r.mean - half;
    r.high = r.mean + half;
    return r;
}

// The value at quantile q of sorted times, rounded to microseconds.
double TimeAt(const std::vector<double>& sorted, double q) {
    // Index floor(q · size), capped at size − 1: for 10 values, q 0.5 picks index 5, and both q
    // 0.99 and q 1.0 pick index 9.
    if (sorted.empty()) return 0.0;
    const std::size_t i =
        std::min(sorted.size() - 1, static_cast<std::size_t>(q * static_cast<double>(sorted.size())));
    // Rounding to three decimals of a millisecond keeps whole microseconds.
    return std::round(sorted[i] * 1000.0) / 1000.0;
}

Json TimesJson(std::vector<double> ms, std::vector<double> cpuMs) {
    // The vectors come by value, so sorting leaves the gathered times in their own order.
    std::sort(ms.begin(), ms.end());
    std::sort(cpuMs.begin(), cpuMs.end());
    return Json{
        {"count", ms.size()},        {"median_ms", TimeAt(ms, 0.5)},      {"p99_ms", TimeAt(ms, 0.99)},
        {"max_ms", TimeAt(ms, 1.0)}, {"cpu_p99_ms", TimeAt(cpuMs, 0.99)}, {"cpu_max_ms", TimeAt(cpuMs, 1.0)}};
}

// What a level's side declared over both tables.
struct ContractTally {
    int declared = 0;
    int made = 0;
    // Indexed by bid level 1..7, with index 0 unused; ToJson leaves index 0 out.
    std::array<int, 8> byLevel{};
    int noTrump = 0;
    Json ToJson() const {
        return Json{{"declared", declared},
                    {"made", made},
                    {"by_level", std::vector<int>(byLevel.begin() + 1, byLevel.end())},
                    {"no_trump", noTrump}};
    }
};

std::string TimesText(const Json& t) {
    char line[200];
    // The line is cut at 200 characters by snprintf if the numbers ever run longer.
    std::snprintf(line, sizeof line, "%zu, median %.3f ms, 99%% %.3f ms, max %.3f ms (processor max %.3f ms)",
                  t["count"].get<std::size_t>(), t["median_ms"].get<double>(), t["p99_ms"].get<double>(),
                  t["max_ms"].get<double>(), t["cpu_max_ms"].get<double>());
    return line;
}

} // namespace

int RunMatch(const Args& args, std::istream&, std::ostream& out, std::ostream&) {
    const MatchOptions o = ParseMatchArgs(args);
    // std::random_device yields an unsigned int, so an unseeded match uses that value as its seed;
    // the seed is printed so the run can be repeated with --seed.
    const std::uint64_t seed = o.seed ? *o.seed : std::random_device{}();

    std::array<DecisionTimes, 2> times;
    // Both tables add their decision times to the same pair of slots, level A's first.
    const std::vector<TableDeal> first = PlayTable(o, seed, 1, times);
    const std::vector<TableDeal> second = PlayTable(o, seed, 2, times);

    std::vector<double> perDeal;
    std::array<ContractTally, 2> contracts; // level A, level B
    int passedOut = 0;
    Json boards = Json::array();
    for (int i = 0; i < o.deals; ++i) {
        const TableDeal* both[2] = {&first[i], &second[i]};
        // The two tables' margins for the same cards are averaged: +420 and -380 give +20 for the
        // deal.
        perDeal.push_back((first[i].margin + second[i].margin) / 2.0);
        for (int t = 0; t < 2; ++t) {
            const TableDeal& d = *both[t];
            if (!d.contract) {
                ++passedOut;
                continue;
            }
            // Level A holds team 1 at the first table and team 2 at the second, so the declarer's
            // team decides which tally the contract goes to.
            const int aTeam = t == 0 ? 1 : 2;
            ContractTally& c = contracts[TeamOf(d.declarer) == aTeam ? 0 : 1];
            ++c.declared;
            // A contract counts as made when the declarer's team took at least its level plus six
            // tricks.
            c.made += d.declarerTricks >= 6 + BidLevel(d.contract) ? 1 : 0;
            ++c.byLevel[BidLevel(d.contract)];
            c.noTrump += BidStrain(d.contract) == kNoTrump ? 1 : 0;
        }
        boards.push_back({{"deal", i + 1},
                          {"contracts", {first[i].contract, second[i].contract}},
                          {"declarers", {first[i].declarer, second[i].declarer}},
                          {"margins", {first[i].margin, second[i].margin}}});
    }
    const Interval r = MeanInterval(perDeal);
    // Results are rounded to one decimal for the JSON.
    const auto rounded = [](double v) { return std::round(v * 10.0) / 10.0; };
    const Json timesJson{{"a",
                          {{"cards", TimesJson(times[0].cardMs, times[0].cardCpuMs)},
                           {"calls", TimesJson(times[0].callMs, times[0].callCpuMs)}}},
                         {"b",
                          {{"cards", TimesJson(times[1].cardMs, times[1].cardCpuMs)},
                           {"calls", TimesJson(times[1].callMs, times[1].callCpuMs)}}}};
    if (o.json) {
        WriteOutput(
            out,
            Json{{"a", NameOf(o.a)},
                 {"b", NameOf(o.b)},
                 {"deals", o.deals},
                 {"seed", seed},
                 {"mean", rounded(r.mean)},
                 {"interval", {rounded(r.low), rounded(r.high)}},
                 {"stddev", rounded(r.stddev)},
                 {"contracts",
                  {{"a", contracts[0].ToJson()}, {"b", contracts[1].ToJson()}, {"passed_out", passedOut}}},
                 {"times", timesJson},
                 {"boards", boards}});
        return 0;
    }
    char line[200];
    out << "Match: A " << NameOf(o.a) << " against B " << NameOf(o.b) << ", " << o.deals
        << " deals each played at two tables, seed " << seed << "\n";
    std::snprintf(line, sizeof line,
                  "A per deal: %+.1f points, 95%% interval [%+.1f, %+.1f], deviation %.1f\n", r.mean, r.low,
                  r.high, r.stddev);
    out << line;
    for (int k = 0; k < 2; ++k) {
        const ContractTally& c = contracts[k];
        out << (k == 0 ? "A" : "B") << " declared " << c.declared << " (made " << c.made << "), by level";
        for (int level = 1; level <= 7; ++level) out << ' ' << c.byLevel[level];
        out << ", no trump " << c.noTrump << "\n";
    }
    // Passed-out deals are counted per table, out of two tables for each deal.
    out << "Passed out: " << passedOut << " of " << 2 * o.deals << " tables\n";
    out << "A cards: " << TimesText(timesJson["a"]["cards"])
        << "; calls: " << TimesText(timesJson["a"]["calls"]) << "\n";
    out << "B cards: " << TimesText(timesJson["b"]["cards"])
        << "; calls: " << TimesText(timesJson["b"]["calls"]) << "\n";
    return 0;
}

} // namespace quor::cli
