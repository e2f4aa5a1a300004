// The robot opens the lobby as the window does, takes its seat (waiting while
// the seat below is still free), joins the table's game server and plays the
// match with the computer at its own seat; the window's buttons are pressed
// as soon as they are enabled. Every wait is bounded.

#include "tools/cli/online/TourneyRobotCommand.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <filesystem>
#include <ostream>

#include "ai/ComputerPlayers.h"
#include "core/Table.h"
#include "net/transport/ServerTableLink.h"
#include "online/AccountServices.h"
#include "online/QtWebClient.h"
#include "online/ServiceAddresses.h"
#include "online/TourneyLobby.h"
#include "tools/cli/CliTableView.h"
#include "tools/cli/DealRunner.h"
#include "tools/cli/HeadlessSeams.h"
#include "tools/cli/JsonIo.h"
#include "tools/cli/net/HeadlessLoop.h"
#include "tools/cli/online/AccountOptions.h"

namespace quor::cli {
namespace {

using namespace quor::online;

// How long the robot waits for a seat, for the three other players, for any
// move at the table, and for the table to finish the last deal after "e".
constexpr int kSeatMilliseconds = 120000;
constexpr int kMatchStartMilliseconds = 600000;
constexpr int kStallMilliseconds = 120000;
constexpr int kMatchMilliseconds = 3600000;
constexpr int kFinishMilliseconds = 30000;
// The lobby is read again this often while the robot waits (the window: every 10 s).
constexpr int kPollMilliseconds = 500;
constexpr int kWaitingRefreshMilliseconds = 2000;

struct RobotOptions : AccountOptions {
    int table = 0, seat = 0; // 0: the first the seat rules allow
    int matches = 1;
    std::optional<std::uint64_t> seed;
};

RobotOptions ParseRobotArgs(const Args& args) {
    RobotOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw InputError(a + " needs a value");
            return args[++i];
        };
        if (TakeAccountOption(a, value, o)) {
        } else if (a == "--table") {
            o.table = ParseCount(value(), "--table", 1, kTourneyTables);
        } else if (a == "--seat") {
            o.seat = ParseCount(value(), "--seat", 1, kTourneySeats);
        } else if (a == "--matches") {
            o.matches = ParseCount(value(), "--matches", 1, 1000);
        } else if (a == "--seed") {
            o.seed = ParseSeed(value());
        } else {
            throw InputError("unknown option " + a);
        }
    }
    CheckAccountOptions(o);
    return o;
}

// The robot answers nobody: notices are dropped, nothing is repeated.
class SilentPrompts : public IOnlinePrompts {
  public:
    void Notice(OnlineText) override {}
    bool AskRepeat(OnlineText) override { return false; }
    void PlaySound(const std::string&) override {}
    void Pause(int) override {}
    void BusyCursor(bool) override {}
};

// The seat to take now in the lobby's view: the given one once the seat rules
// let it be taken, else the first that may be; nullopt while none may.
std::optional<std::pair<int, int>> SeatToTake(const LobbyView& view, int table, int seat) {
    for (int n = 1; n <= kTourneyTables; ++n) {
        if (table != 0 && n != table) continue;
        for (int s = 1; s <= kTourneySeats; ++s) {
            if (seat != 0 && s != seat) continue;
            if (view.seats[n - 1][s - 1].enabled) return std::make_pair(n, s);
        }
    }
    return std::nullopt;
}

void Pause(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Takes a seat as a player clicks one: nullopt with the reason when the time is up.
TakeOutcome TakeASeat(TourneyLobby& lobby, const RobotOptions& o, std::pair<int, int>& taken) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const LobbyView& view = lobby.View();
        if (view.serverOn) {
            if (const auto target = SeatToTake(view, o.table, o.seat)) {
                const TakeOutcome outcome = lobby.TakeSeat(target->first, target->second);
                if (outcome.kind == TakeOutcome::Seated) taken = *target;
                if (outcome.kind != TakeOutcome::Refused) return outcome;
            }
        }
        if (clock.elapsed() > kSeatMilliseconds) {
            if (!view.serverOn) throw InputError("Server Off");
            throw InputError("no seat could be taken in " + std::to_string(kSeatMilliseconds / 1000) + " s");
        }
        Pause(kPollMilliseconds);
        lobby.Refresh();
    }
}

struct MatchReport {
    int table = 0, seat = 0, balance = 0;
    long long scoreBefore = 0, scoreAfter = 0;
    double ratingAfter = 0;
};

class Robot {
  public:
    Robot(const RobotOptions& o, AccountSession& session, TourneyRequests& requests)
        : o_(o), session_(session), requests_(requests), lobby_(requests) {}

    MatchReport PlayMatch(const std::string& externalAddress, int match) {
        lobby_.Open(session_.User(), externalAddress);
        MatchReport report;
        if (!lobby_.OpeningNumbers().read) throw InputError("No Connect");
        report.scoreBefore = lobby_.OpeningNumbers().Score;
        std::pair<int, int> seat;
        const TakeOutcome outcome = TakeASeat(lobby_, o_, seat);
        if (outcome.kind == TakeOutcome::SameAddress)
            throw InputError("This table is already occupied by a player with your IP!");
        report.table = seat.first;
        report.seat = seat.second;

        const std::optional<std::uint64_t> seed =
            o_.seed ? std::optional<std::uint64_t>(*o_.seed + static_cast<std::uint64_t>(match))
                    : std::nullopt;
        ComputerPlayers players(PlayerSeedOf(seed));
        CliTableView view;
        ServerTableLink link(report.seat);
        MemoryPlayerRecord records(o_.nick);
        SilentPrompts prompts;
        AccountServices services(session_, prompts);
        services.SetTourneyLobby(&lobby_);
        Table table(TableSeams{view, link, players, records, services}, seed);
        table.Settings().AnimateCards = false;
        table.SetAccountMode(kAccountSignedIn);
        SeriesStart start;
        start.kind = TableKind::ServerTable;
        start.playerSlot = kTourneySlot;
        start.playerName = o_.nick;
        start.ownNumber = report.seat;
        start.computerAtOwnSeat = true;
        table.StartSeries(start);

        char ended = 0; // 'e', 'a', 'T' or 'L' (the link was lost)
        int endedSeat = 0;
        link.onMatchEnd = [&] { ended = 'e'; };
        link.onPlayerLeft = [&](int s) { ended = 'a', endedSeat = s; };
        link.onTimedOut = [&](int s) { ended = 'T', endedSeat = s; };
        link.onLost = [&] {
            if (!ended) ended = 'L';
        };
        link.AttachTable(&table);
        link.Connect(QString::fromStdString(outcome.host), static_cast<quint16>(outcome.port));

        WaitForFirstDeck(table, link, ended);
        lobby_.ReadSeatHolders(report.table, report.seat);
        Play(table, ended);
        if (ended != 'e') {
            link.CloseConnections();
            lobby_.SeriesEnded();
            throw InputError(EndText(ended, endedSeat, table));
        }
        // The last deal is booked here after the server's "e": the balance is read once it is.
        FinishMatch(table);
        report.balance = table.State().DealBalance;
        lobby_.SeriesEnded();

        const TourneyNumbers after = requests_.ReadTourneyRating(o_.nick);
        if (!after.read) throw InputError("No Connect");
        report.scoreAfter = after.Score;
        report.ratingAfter = after.Rating;
        return report;
    }

  private:
    // In the lobby until the server's first deck: the lobby is read again
    // now and then, and a link error frees the seat as the window's tick does.
    void WaitForFirstDeck(Table& table, ServerTableLink& link, const char& ended) {
        QElapsedTimer refresh;
        refresh.start();
        const bool started = RunUntil(
            [&] {
                if (table.State().DealNo > 0 || ended) return true;
                if (link.JoinFailed()) {
                    lobby_.ConnectionError();
                    throw InputError("Server connection error!");
                }
                if (refresh.elapsed() > kWaitingRefreshMilliseconds) {
                    refresh.restart();
                    if (lobby_.Refresh().seatDropped) {
                        link.CloseConnections();
                        throw InputError("the seat was lost before the match began");
                    }
                }
                return false;
            },
            kMatchStartMilliseconds);
        if (!started) {
            // Nobody came: the seat is given back as a player leaving it would.
            lobby_.Leave([&] {
                link.SendToServer("disA");
                link.CloseConnections();
            });
            lobby_.SeriesEnded();
            throw InputError("the match did not start in " + std::to_string(kMatchStartMilliseconds / 1000) +
                             " s");
        }
    }

    // Plays until the server ends the match; seat 1 opens each auction and asks for each next deal.
    void Play(Table& table, char& ended) {
        const TGameState& g = table.State();
        StallWatch watch(table, kStallMilliseconds);
        bool askedForNext = false; // once per finished deal: the next deck takes a moment
        const bool done = RunUntil(
            [&] {
                if (ended) return true;
                if (watch.Stalled()) {
                    ended = 'S';
                    return true;
                }
                const TTableControls& c = table.Controls();
                if (g.Phase != kPhaseDealOver) askedForNext = false;
                if (g.TourneySeat == 1 && g.Running && g.AuctionStage == kAuctionWaiting &&
                    c.TourneyPanelButtonEnabled) {
                    table.TourneyPanelButtonClick();
                } else if (g.TourneySeat == 1 && g.Phase == kPhaseDealOver && c.Button7.enabled &&
                           !askedForNext) {
                    askedForNext = true;
                    table.Button7Click();
                } else {
                    Step(table);
                }
                return false;
            },
            kMatchMilliseconds);
        if (!done) ended = 'S';
    }

    // After "e": the table finishes the last deal, then leaves the match as
    // the player would (seat 1 with its result frame).
    void FinishMatch(Table& table) {
        const TGameState& g = table.State();
        const bool finished = RunUntil(
            [&] {
                if (g.Phase == kPhaseDealOver && g.ExitAllowed) return true;
                Step(table);
                return false;
            },
            kFinishMilliseconds);
        if (!finished) {
            lobby_.SeriesEnded();
            throw InputError("the last deal did not end in " + std::to_string(kFinishMilliseconds / 1000) +
                             " s");
        }
        if (table.Controls().TourneyPanelButtonEnabled)
            table.TourneyPanelButtonClick();
        else
            table.Button8Click();
    }

    std::string EndText(char ended, int seat, const Table& table) const {
        const std::string who = "the player at seat " + std::to_string(seat);
        switch (ended) {
        case 'a':
            return who + " interrupted the game";
        case 'T':
            return seat == table.State().TourneySeat ? "our time is up" : who + ": time is up";
        case 'L':
            return "Lost connection with the server!";
        default:
            break;
        }
        return "the table stalled: no move for " + std::to_string(kStallMilliseconds / 1000) + " s";
    }

    const RobotOptions& o_;
    AccountSession& session_;
    TourneyRequests& requests_;
    TourneyLobby lobby_;
};

} // namespace

int RunTourneyRobot(const Args& args, std::istream&, std::ostream& out, std::ostream&) {
    const RobotOptions o = ParseRobotArgs(args);
    EnsureApplication();
    QtWebClient web;
    const ServiceAddresses addresses = AddressesUnder(o.base);
    ServiceClient client(web, addresses);
    // The stored login is never written by this command.
    AccountSession session(client, std::filesystem::temp_directory_path() / "quor-cli-no-credentials");
    LogInOrCreate(o, client, session);

    TourneyRequests requests(web, addresses);
    const std::string address = requests.ReadExternalAddress().value_or("X");
    Robot robot(o, session, requests);
    Json matches = Json::array();
    for (int m = 1; m <= o.matches; ++m) {
        const MatchReport r = robot.PlayMatch(address, m);
        matches.push_back(Json{{"table", r.table},
                               {"seat", r.seat},
                               {"balance", r.balance},
                               {"score_before", r.scoreBefore},
                               {"score_after", r.scoreAfter},
                               {"rating_after", r.ratingAfter}});
    }
    WriteOutput(out, Json{{"nick", o.nick}, {"matches", matches}});
    return 0;
}

} // namespace quor::cli
