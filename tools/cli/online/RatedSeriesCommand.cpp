// The same account flows and table as the window: log in (or create the
// account), register the series with its charge, play it, settle it, and
// write the world result when the series closes the account's cycle.

#include "tools/cli/online/RatedSeriesCommand.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <ostream>

#include "ai/ComputerPlayers.h"
#include "core/Table.h"
#include "online/AccountServices.h"
#include "online/QtWebClient.h"
#include "online/RatingRules.h"
#include "online/ServiceAddresses.h"
#include "tools/cli/CliTableView.h"
#include "tools/cli/DealRunner.h"
#include "tools/cli/HeadlessSeams.h"
#include "tools/cli/JsonIo.h"
#include "tools/cli/online/AccountOptions.h"

namespace quor::cli {
namespace {

using namespace quor::online;

// Holds the account options plus an optional seed for the deals and the computer players.
struct RatedSeriesOptions : AccountOptions {
    std::optional<std::uint64_t> seed;
};

RatedSeriesOptions ParseRatedSeriesArgs(const Args& args) {
    RatedSeriesOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw InputError(a + " needs a value");
            return args[++i];
        };
        // This branch is empty because the account option was already taken. --deals below accepts
        // only kRatedSeriesDeals, as both minimum and maximum, and its value is not kept.
        if (TakeAccountOption(a, value, o)) {
        } else if (a == "--deals") {
            // The charge covers the four deals of a rated series, and the table lets it end only then.
            ParseCount(value(), "--deals", kRatedSeriesDeals, kRatedSeriesDeals);
        } else if (a == "--seed") {
            o.seed = ParseSeed(value());
        } else {
            throw InputError("unknown option " + a);
        }
    }
    CheckAccountOptions(o);
    return o;
}

// Nobody to ask: a failed settlement or world result is tried again twice,
// a second apart, then given up; notices go to stderr.
class HeadlessPrompts : public IOnlinePrompts {
  public:
    void Notice(OnlineText text) override { notices.push_back(EnglishText(text)); }
    // Counts repeats over this object's whole life. The first two calls wait 1 s and ask again,
    // and later ones record the notice and give up, so a single failing request is tried three
    // times in all.
    bool AskRepeat(OnlineText text) override {
        if (repeats_ >= 2) {
            notices.push_back(EnglishText(text));
            return false;
        }
        ++repeats_;
        Pause(1000);
        return true;
    }
    void PlaySound(const std::string&) override {}
    // A local event loop is used so that network replies and timers keep running during the wait.
    void Pause(int milliseconds) override {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }
    void BusyCursor(bool) override {}
    void ResetRepeats() { repeats_ = 0; }
    std::vector<std::string> notices;

  private:
    int repeats_ = 0;
};

// Copies the fields of the account's game record to the report's keys.
Json RecordJson(const TJexGame& g) {
    return Json{{"kon", g.Kon},     {"rating", g.Rating}, {"konl", g.KonL},
                {"score", g.Score}, {"best", g.Best},     {"sessions", g.Sessions}};
}

} // namespace

// Logs in, reads the record, registers and charges the series, plays every deal with the computer,
// closes the series, and reports the record before and after.
int RunRatedSeries(const Args& args, std::istream&, std::ostream& out, std::ostream&) {
    const RatedSeriesOptions options = ParseRatedSeriesArgs(args);
    // The requests wait in local event loops.
    std::unique_ptr<QCoreApplication> app;
    static int argc = 1;
    static char name[] = "quor-cli";
    static char* argv[] = {name, nullptr};
    // An application is made only when none exists. The unique_ptr ends it at return, and the
    // static argc and argv outlive it.
    if (QCoreApplication::instance() == nullptr) app = std::make_unique<QCoreApplication>(argc, argv);

    QtWebClient web;
    ServiceClient client(web, AddressesUnder(options.base));
    // The stored login is never written by this command.
    AccountSession session(client, std::filesystem::temp_directory_path() / "quor-cli-no-credentials");
    HeadlessPrompts prompts;

    LogInOrCreate(options, client, session);
    TJexGame before;
    // This is read before the charge, so "before" shows the record the series starts from.
    if (!client.ReadGame(options.nick, options.password, before))
        throw InputError("Could not connect to server!");

    session.SetPlayRating(true);
    // Rating play is switched on first, then the series is registered with its charge. A failed
    // request is retried through prompts.
    if (!session.RegisterRatingSeries(prompts)) throw InputError("Could not connect to server!");

    ComputerPlayers players(PlayerSeedOf(options.seed));
    CliTableView view;
    // OfflineLink means no other copy takes part in this table.
    OfflineLink link;
    MemoryPlayerRecord records(options.nick);
    AccountServices services(session, prompts);
    Table table(TableSeams{view, link, players, records, services}, options.seed);
    table.Settings().AnimateCards = false;
    table.SetAccountMode(kAccountRated);
    SeriesStart start;
    start.playerSlot = kAccountSlot;
    start.computerAtOwnSeat = true;
    table.StartSeries(start);
    const TGameState& g = table.State();
    if (!g.Running) throw InputError("the series could not start");
    // Plays each deal out, then stops when Button8 is enabled or Button7 is not; otherwise Button7
    // deals the next one. A deal that does not finish throws.
    while (true) {
        if (!PlayDealOut(table)) throw std::runtime_error("a deal did not finish");
        if (table.Controls().Button8.enabled || !table.Controls().Button7.enabled) break;
        table.Button7Click();
    }
    // The balance is read before Button8 closes the series.
    const int balance = g.DealBalance;
    table.Button8Click();
    // After Button8 the series must no longer be running; otherwise the command fails.
    if (g.Running) throw std::runtime_error("the series did not end");
    // If the settlement was not saved, the command fails even though the series was played and
    // charged.
    if (!session.LastSettlementSaved())
        throw InputError("Could not connect to server! The series stays charged.");

    TJexGame after;
    if (!client.ReadGame(options.nick, options.password, after))
        throw InputError("Could not connect to server!");
    const std::optional<WorldResult>& world = services.LastWorldResult();
    // A world result is required only when the settlement closed the cycle. Without one,
    // world_place is -1 and award is 0.
    if (services.LastSettlementClosedCycle() && !world)
        throw InputError("Unable to write the result of the game!");
    const Json report{{"nick", options.nick},
                      {"balance", balance},
                      {"before", RecordJson(before)},
                      {"after", RecordJson(after)},
                      {"world_place", world ? world->place : -1},
                      {"award", world ? world->award : 0}};
    WriteOutput(out, report);
    return 0;
}

} // namespace quor::cli
