// quor-cli play-series: one local series in a game folder, with the computer
// at all four seats, through the real game flow and the real files.

#include <filesystem>
#include <optional>
#include <ostream>
#include <system_error>

#include "ai/ComputerPlayers.h"
#include "core/PlayerRecord.h"
#include "core/Rating.h"
#include "core/Table.h"
#include "core/Text1251.h"
#include "storage/GameFolderRecords.h"
#include "storage/InitialFiles.h"
#include "storage/RosterFormat.h"
#include "storage/RosterLines.h"
#include "tools/cli/CliTableView.h"
#include "tools/cli/Commands.h"
#include "tools/cli/DealRunner.h"
#include "tools/cli/HeadlessSeams.h"
#include "tools/cli/JsonIo.h"

namespace quor::cli {
namespace {

// Zero in slot or deals means "not given", since both parsed ranges start at 1.
struct PlaySeriesOptions {
    std::filesystem::path dataDir;
    int slot = 0;
    int deals = 0;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> name;
};

// A repeated option keeps its last value. The required-option checks run after the loop, so
// options may come in any order.
PlaySeriesOptions ParsePlaySeriesArgs(const Args& args) {
    PlaySeriesOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw InputError(a + " needs a value");
            return args[++i];
        };
        if (a == "--data-dir") {
            o.dataDir = value();
            if (o.dataDir.empty()) throw InputError("--data-dir needs a folder");
        } else if (a == "--slot") {
            // Slots 1 to 6, where 6 stands for a new player who must bring --name.
            o.slot = ParseCount(value(), "--slot", 1, 6);
        } else if (a == "--deals") {
            // A series never runs past the end of a cycle of 40 deals.
            o.deals = ParseCount(value(), "--deals", 1, 40);
        } else if (a == "--seed") {
            o.seed = ParseSeed(value());
        } else if (a == "--name") {
            o.name = value();
        } else {
            throw InputError("unknown option " + a);
        }
    }
    if (o.dataDir.empty()) throw InputError("--data-dir G is required");
    if (o.slot == 0) throw InputError("--slot K is required");
    if (o.deals == 0) throw InputError("--deals N is required");
    if (o.slot == 6 && !o.name) throw InputError("a new player (--slot 6) needs --name");
    if (o.slot != 6 && o.name) throw InputError("--name is only for a new player (--slot 6)");
    return o;
}

// The player's name as the roster will hold it: code page 1251, 1..20
// characters, no control characters (a line end would split the roster).
void CheckNewName(const std::string& name) {
    // An empty optional means some character has no code in page 1251.
    const std::optional<std::string> bytes = Utf8ToCp1251(name);
    if (!bytes) throw InputError("--name must be text of the Cyrillic code page");
    // A name of spaces only, such as "   ", counts as empty.
    if (bytes->empty() || bytes->find_first_not_of(' ') == std::string::npos)
        throw InputError("--name is empty");
    // The width is counted in code-page bytes, one per character. A 20-letter Cyrillic name
    // therefore passes even though it takes 40 bytes in UTF-8.
    if (bytes->size() > static_cast<std::size_t>(kNameWidth))
        throw InputError("--name has more than 20 characters");
    if (!ValidRosterName(*bytes)) throw InputError("--name holds a control character");
}

// The checks the game makes at start-up: both rosters must be there and
// intact. The window goes on without roster writes after a warning; here the
// series would end in a report of a rating that no file carries, so a local
// roster that cannot be written ends the command before it plays.
void CheckRosters(GameFolderRecords& records) {
    // The local roster is checked first, then the network one. The first failure throws, so at
    // most one problem is reported.
    for (bool network : {false, true}) {
        const std::string path = records.RosterPath(network).string();
        const RosterStartCheck check = records.CheckRosterAtStart(network);
        switch (check.outcome) {
        case RosterStartOutcome::Ok:
            // Only the local roster must be writable; the network roster only has to exist and be
            // intact.
            if (!network && !check.writable)
                throw InputError("the file \"" + path + "\" has incorrect attributes!");
            break;
        case RosterStartOutcome::Missing:
            throw InputError("the file \"" + path + "\" is not found!");
        case RosterStartOutcome::Incorrect:
            throw InputError("the incorrect file \"" + path + "\"!");
        }
    }
}

const char* NoticeText(StorageNoticeKind kind) {
    switch (kind) {
    case StorageNoticeKind::RosterWriteFailed:
        return "error of disk writing";
    case StorageNoticeKind::RosterUnreadable:
        return "cannot read the roster";
    case StorageNoticeKind::HistoryWriteFailed:
        return "cannot save history";
    case StorageNoticeKind::StatisticsWriteFailed:
        return "cannot save statistics";
    case StorageNoticeKind::StatisticsUnreadable:
        return "cannot read statistics";
    }
    // Reached only for a kind value outside the listed enumerators.
    return "file error";
}

} // namespace

int RunPlaySeries(const Args& args, std::istream&, std::ostream& out, std::ostream& err) {
    const PlaySeriesOptions options = ParsePlaySeriesArgs(args);
    if (options.name) CheckNewName(*options.name);

    // The error code is not examined. WriteInitialFiles runs next and reports the first path it
    // could not write.
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    const InitialFilesResult initial = WriteInitialFiles(options.dataDir);
    if (!initial.failed.empty()) throw InputError("cannot write \"" + initial.failed.front().string() + "\"");

    GameFolderRecords records(options.dataDir);
    std::vector<StorageNotice> notices;
    // Storage notices are collected instead of stopping play, and they are reported only after the
    // series has been left.
    records.SetNoticeSink([&](const StorageNotice& n) { notices.push_back(n); });
    CheckRosters(records);

    PlayerTotals before;
    // Slots past kRosterEntries keep the default totals, so their "before" figures come out as
    // those of a fresh player.
    if (options.slot <= kRosterEntries) {
        const std::optional<std::string> line =
            ReadRosterLine(records.RosterPath(false).string(), options.slot);
        if (!line || EntryIsEmpty(*line))
            throw InputError("roster slot " + std::to_string(options.slot) + " holds no player");
        // A roster line that does not parse gives default totals rather than an error.
        before = ParsePlayerRecordLine(*line).value_or(PlayerTotals{});
    }

    const std::optional<std::uint64_t> tableSeed = options.seed;
    // The table uses the seed as given, while the players use the seed derived from it by
    // PlayerSeedOf.
    const std::optional<std::uint64_t> playerSeed = PlayerSeedOf(options.seed);
    ComputerPlayers players(playerSeed);
    CliTableView view;
    OfflineLink link;
    OfflineServices online;
    Table table(TableSeams{view, link, players, records, online}, tableSeed);
    // Animation is switched off so that card plays need no display time.
    table.Settings().AnimateCards = false;
    const TGameState& g = table.State();
    SeriesStart start;
    start.playerSlot = options.slot;
    if (options.name) start.playerName = *options.name;
    // The computer also plays the player's own seat, so all four seats run without input.
    start.computerAtOwnSeat = true;
    table.StartSeries(start);
    // A series that fails to start is reported as an unreadable local roster.
    if (!g.Running)
        throw InputError("the series could not start: cannot read \"" + records.RosterPath(false).string() +
                         "\"");

    // Stops after the requested number of deals, or earlier when "next game" is disabled. For
    // example, --deals 40 stops at the end of the cycle even if fewer deals were played.
    for (int deal = 1;; ++deal) {
        if (!PlayDealOut(table)) throw std::runtime_error("a deal did not finish");
        // "Next game" is off once the cycle of 40 deals is complete.
        if (deal == options.deals || !table.Controls().Button7.enabled) break;
        table.Button7Click();
    }
    // Computed from the state before leaving the series. The value is clamped first, so 123.4
    // becomes 99.99. It is then passed through RatingSixText and parsed back, so the report
    // carries only the precision that text holds.
    const double ratingAfter = ParseRating(RatingSixText(std::clamp(
        NewRating(g.DealNo, g.DealBalance, g.ProfileRating, g.DealsAtSeriesStart), -99.99, 99.99)));
    // The notices are examined only after this click, so any raised while leaving the series are
    // included.
    table.Button8Click();

    // Any notice fails the command with exit code 1, and no JSON report is written.
    if (!notices.empty()) {
        // Every failed write, on the one line of the error.
        err << "quor-cli play-series: ";
        for (std::size_t i = 0; i < notices.size(); ++i)
            err << (i ? "; " : "") << NoticeText(notices[i].kind) << ": \"" << notices[i].path.string()
                << "\"";
        err << "\n";
        return 1;
    }
    const std::optional<HistoryAppendResult>& history = records.LastHistory();
    const Json report{{"player", g.PlayerName},
                      {"deals_before", before.deals},
                      {"deals_after", g.DealNo},
                      {"series_deals", g.SeriesDeals},
                      {"balance", g.DealBalance},
                      {"rating_before", before.rating},
                      {"rating_after", ratingAfter},
                      {"top_ten_place", records.Result().ResultPlace},
                      {"history_file", history ? "History/" + history->path.filename().string() : ""}};
    WriteOutput(out, report);
    return 0;
}

} // namespace quor::cli
