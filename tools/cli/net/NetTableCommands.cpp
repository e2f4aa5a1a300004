// quor-cli net-host and net-join: a direct network table without a window.
// The computer plays this copy's own seat and the human's buttons are pressed
// as soon as they are enabled; the sockets are the game's own.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "ai/ComputerPlayers.h"
#include "core/OfflineSeams.h"
#include "core/Table.h"
#include "core/Text1251.h"
#include "net/SeatMessages.h"
#include "net/transport/DirectClient.h"
#include "net/transport/DirectHost.h"
#include "tools/cli/CliTableView.h"
#include "tools/cli/Commands.h"
#include "tools/cli/DealRunner.h"
#include "tools/cli/HeadlessSeams.h"
#include "tools/cli/JsonIo.h"
#include "tools/cli/net/HeadlessLoop.h"

namespace quor::cli {
namespace {

// How long a copy waits for its seat or its clients, and for any move of the others.
constexpr int kSeatingMilliseconds = 600000;
// A client gets 30 s to be given its seat, and two minutes without any move ends a copy.
constexpr int kJoinMilliseconds = 30000;
constexpr int kStallMilliseconds = 120000;
// At the end of the series the host lets its clients leave first.
constexpr int kClientsLeaveMilliseconds = 5000;

// The range starts at 1, so a parsed port is never 0, and 0 can mark an absent --port.
quint16 ParsePort(const std::string& text) {
    return static_cast<quint16>(ParseCount(text, "--port", 1, 65535));
}

// A name for the seat: 1..20 characters of the Cyrillic code page; four go on the wire.
std::string CheckedName(const std::string& name) {
    // Length is counted in code-page bytes, one per character, so a 20-letter Cyrillic name of 40
    // UTF-8 bytes passes. An unconvertible name, an empty one, or one of only spaces is refused.
    const std::optional<std::string> bytes = Utf8ToCp1251(name);
    if (!bytes || bytes->empty() || bytes->size() > 20 || bytes->find_first_not_of(' ') == std::string::npos)
        throw InputError("--name must be 1 to 20 characters of the Cyrillic code page");
    for (char c : *bytes)
        if (static_cast<unsigned char>(c) < 0x20) throw InputError("--name holds a control character");
    // The UTF-8 text is returned, not the converted bytes.
    return name;
}

// The host seat of each role.
int SeatOfRole(int role) {
    // The table is indexed by role 1..4, and entry 0 is unused. Role 1, the host, sits at seat 4,
    // and role 3 sits at seat 1.
    static constexpr int kSeat[5] = {0, 4, 2, 1, 3};
    return kSeat[role];
}

// ok is set only when the series reached its end. An empty failure with ok false means the loop's
// time ran out.
struct Outcome {
    bool ok = false;
    std::string failure;
};

// frames_dropped adds the moves the table refused to the frames the link dropped.
Json Report(const Table& table, int role, const RoleNames& names, int dropped, const Json& chat) {
    const TGameState& g = table.State();
    // Totals in the host's frame (team 1 West-East, team 2 North-South), alike at every copy.
    const bool northSouth = role <= 2;
    Json nameList = Json::array();
    for (int r = 1; r <= 4; ++r) nameList.push_back(DisplayName(names[r]));
    return Json{{"role", role},
                {"seat", SeatOfRole(role)},
                {"deals", g.SeriesDeals},
                {"totals", {northSouth ? g.Scores[1] : g.Scores[2], northSouth ? g.Scores[2] : g.Scores[1]}},
                {"balance", g.DealBalance},
                {"names", nameList},
                {"frames_dropped", dropped + table.RefusedMoves()},
                {"chat", chat}};
}

// By default there is one client, a table of two, and four deals. A port of 0 means --port was not
// given.
struct HostOptions {
    quint16 port = 0;
    QHostAddress listen = QHostAddress::Any;
    int clients = 1;
    int deals = 4;
    std::optional<std::uint64_t> seed;
    std::string name = "Host";
};

HostOptions ParseHostArgs(const Args& args) {
    HostOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Reads the next argument as this option's value and moves i past it, so the loop resumes
        // after the value. A repeated option keeps its last value.
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw InputError(a + " needs a value");
            return args[++i];
        };
        if (a == "--port") {
            o.port = ParsePort(value());
        } else if (a == "--listen") {
            if (!o.listen.setAddress(QString::fromStdString(value())))
                throw InputError("--listen needs an address");
        } else if (a == "--clients") {
            // ParseCount admits 1..3 first, and 2 is refused after that, so only 1 or 3 pass.
            o.clients = ParseCount(value(), "--clients", 1, 3);
            // A table starts with two humans or with four.
            if (o.clients == 2) throw InputError("--clients must be 1 or 3");
        } else if (a == "--deals") {
            // A network series is a session of four deals.
            o.deals = ParseCount(value(), "--deals", 1, 4);
        } else if (a == "--seed") {
            o.seed = ParseSeed(value());
        } else if (a == "--name") {
            o.name = CheckedName(value());
        } else {
            throw InputError("unknown option " + a);
        }
    }
    // This is checked after the loop, so the options may come in any order.
    if (o.port == 0) throw InputError("--port P is required");
    return o;
}

struct JoinOptions {
    QString host;
    quint16 port = 0;
    std::optional<std::uint64_t> seed;
    std::string name = "Join";
};

// Reads the options as the host's parser does. An empty host is refused at once, and the check
// after the loop catches a missing --host.
JoinOptions ParseJoinArgs(const Args& args) {
    JoinOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw InputError(a + " needs a value");
            return args[++i];
        };
        if (a == "--host") {
            o.host = QString::fromStdString(value());
            if (o.host.isEmpty()) throw InputError("--host needs an address");
        } else if (a == "--port") {
            o.port = ParsePort(value());
        } else if (a == "--seed") {
            o.seed = ParseSeed(value());
        } else if (a == "--name") {
            o.name = CheckedName(value());
        } else {
            throw InputError("unknown option " + a);
        }
    }
    if (o.host.isEmpty()) throw InputError("--host ADDR is required");
    if (o.port == 0) throw InputError("--port P is required");
    return o;
}

// Converts the four wire names by role and leaves slot 0 at its default.
RoleNames DisplayNames(const RoleNames& wire) {
    RoleNames names;
    for (int role = 1; role <= 4; ++role) names[role] = DisplayName(wire[role]);
    return names;
}

} // namespace

// Listens, waits for the asked number of clients, then plays the series as role 1 and writes a
// JSON report. Any failure after parsing returns 1 with a line on err.
int RunNetHost(const Args& args, std::istream&, std::ostream& out, std::ostream& err) {
    const HostOptions o = ParseHostArgs(args);
    EnsureApplication();
    ComputerPlayers players(PlayerSeedOf(o.seed));
    CliTableView view;
    DirectHost link(o.name);
    MemoryPlayerRecord records(o.name);
    OfflineServices online;
    Table table(TableSeams{view, link, players, records, online}, o.seed);
    table.Settings().AnimateCards = false;
    Json chat = Json::array();
    // The callbacks are set before Listen, so chat and a client leaving during seating are both
    // caught.
    link.onChat = [&](int, const std::string& text) { chat.push_back(text); };
    bool seatingSpoiled = false;
    link.onClientLost = [&] { seatingSpoiled = true; };

    std::string error;
    if (!link.Listen(o.listen, o.port, error)) {
        err << "quor-cli net-host: cannot listen on port " << o.port << ": " << error << "\n";
        return 1;
    }
    // The wait ends early when a seated client leaves. A false return means the time ran out.
    // seatingSpoiled is tested again because it also ends the wait with true.
    if (!RunUntil([&] { return seatingSpoiled || link.SeatedClients() == o.clients; },
                  kSeatingMilliseconds) ||
        seatingSpoiled) {
        err << "quor-cli net-host: "
            << (seatingSpoiled ? "a seated client left before the start"
                               : "no table of " + std::to_string(o.clients + 1) + " was seated")
            << "\n";
        link.CloseConnections();
        return 1;
    }

    // The table is attached only once every client is seated, and the series starts with this copy
    // as the host.
    link.AttachTable(&table);
    table.StartSeries(SeriesStart{TableKind::Host, kNewPlayerSlot, o.name, 1, o.clients, true});
    table.SetRoleNames(DisplayNames(link.Names()));
    const TGameState& g = table.State();
    StallWatch watch(table, kStallMilliseconds);
    Outcome outcome;
    // Each pass checks, in order: a lost client, a stall, the last wanted deal over (success),
    // another finished deal (Button7 starts the next), and otherwise one Step. With --deals 2 the
    // loop succeeds when SeriesDeals reaches 2 in the deal-over phase.
    RunUntil(
        [&] {
            if (table.WasInterrupted() || !g.Running) {
                outcome.failure = "a client left the table";
                return true;
            }
            if (watch.Stalled()) {
                outcome.failure = "the table stalled: no move for two minutes";
                return true;
            }
            if (g.Phase == kPhaseDealOver && g.SeriesDeals >= o.deals) {
                outcome.ok = true;
                return true;
            }
            if (g.Phase == kPhaseDealOver) {
                if (table.Controls().Button7.enabled) table.Button7Click();
                return false;
            }
            Step(table);
            return false;
        },
        kSeatingMilliseconds * 10);
    // The report is taken before the table is closed. Only the drop count and the chat are
    // refreshed afterwards.
    Json report = Report(table, 1, link.Names(), link.FramesDropped(), chat);
    if (!outcome.ok) {
        link.CloseConnections();
        err << "quor-cli net-host: " << (outcome.failure.empty() ? "the series did not end" : outcome.failure)
            << "\n";
        return 1;
    }
    if (table.Controls().Button8.enabled) {
        // The end of the session: the clients leave first, then the host closes the table.
        RunUntil([&] { return link.SeatedClients() == 0 || link.OpenClients() == 0; },
                 kClientsLeaveMilliseconds);
        // Button8 is pressed whether or not the clients left within the five seconds.
        table.Button8Click();
    } else {
        // Fewer deals than a session: the host leaves the table, which ends it for the others.
        table.QuitTable();
    }
    // Frames may be dropped while the clients leave and the table closes, so the count is read
    // again.
    report["frames_dropped"] = link.FramesDropped() + table.RefusedMoves();
    report["chat"] = chat;
    WriteOutput(out, report);
    return 0;
}

// Connects, waits up to 30 s for a seat, plays the role the host gives, and writes the same report
// with that role.
int RunNetJoin(const Args& args, std::istream&, std::ostream& out, std::ostream& err) {
    const JoinOptions o = ParseJoinArgs(args);
    EnsureApplication();
    ComputerPlayers players(PlayerSeedOf(o.seed));
    CliTableView view;
    DirectClient link(o.name);
    MemoryPlayerRecord records(o.name);
    OfflineServices online;
    Table table(TableSeams{view, link, players, records, online}, o.seed);
    table.Settings().AnimateCards = false;
    Json chat = Json::array();
    link.onChat = [&](int, const std::string& text) { chat.push_back(text); };
    // The series starts only when the host names the role. The table gets its names and is
    // attached after it has started.
    link.onSeated = [&](int role) {
        table.StartSeries(SeriesStart{TableKind::Client, kNewPlayerSlot, o.name, role, 0, true});
        table.SetRoleNames(DisplayNames(link.Names()));
        link.AttachTable(&table);
    };
    bool lost = false;
    link.onLost = [&] { lost = true; };

    link.Connect(o.host, o.port);
    // A false return means 30 s passed. Seated is checked again because a lost link also ends the
    // wait with true.
    if (!RunUntil([&] { return lost || link.Seated(); }, kJoinMilliseconds) || !link.Seated()) {
        err << "quor-cli net-join: " << (lost ? "cannot join the table at " : "no seat was given at ")
            << o.host.toStdString() << ":" << o.port << "\n";
        link.CloseConnections();
        return 1;
    }
    const TGameState& g = table.State();
    StallWatch watch(table, kStallMilliseconds);
    Outcome outcome;
    RunUntil(
        [&] {
            // Before the host's first deck the table is not yet running, so AwaitingFirstDeck
            // keeps that wait from counting as an end.
            if (table.WasInterrupted() || (!g.Running && !g.AwaitingFirstDeck)) {
                outcome.failure = "the table ended: a player left";
                return true;
            }
            // A lost link ends the loop here only while the first deck is still awaited.
            if (lost && g.AwaitingFirstDeck) {
                outcome.failure = "the host left before the first deal";
                return true;
            }
            if (watch.Stalled()) {
                outcome.failure = "the table stalled: no move for two minutes";
                return true;
            }
            // Success comes when the deal is over and Button8 is enabled. The client does not
            // count deals against a limit of its own.
            if (g.Phase == kPhaseDealOver && table.Controls().Button8.enabled) {
                outcome.ok = true;
                return true;
            }
            Step(table);
            return false;
        },
        kSeatingMilliseconds * 10);
    // The role comes from the link, so the seat and the frame of the totals follow the host's
    // choice.
    Json report = Report(table, link.Role(), link.Names(), link.FramesDropped(), chat);
    if (!outcome.ok) {
        link.CloseConnections();
        err << "quor-cli net-join: " << (outcome.failure.empty() ? "the series did not end" : outcome.failure)
            << "\n";
        return 1;
    }
    // Unlike at the host, the drop count is not read again after leaving.
    table.Button8Click();
    WriteOutput(out, report);
    return 0;
}

} // namespace quor::cli
