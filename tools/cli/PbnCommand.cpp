// quor-cli pbn FILE [--play [--level L] [--seed S]]: a deal record in the
// Portable Bridge Notation. Without --play the record's deal is checked
// against the rules and scored; with --play its cards are dealt again at a
// table of computer players, played out through the driver, and the new
// record is printed with the result.

#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>

#include "ai/ComputerLevel.h"
#include "core/Table.h"
#include "storage/PbnFile.h"
#include "tools/cli/CliTableView.h"
#include "tools/cli/Commands.h"
#include "tools/cli/DealRunner.h"
#include "tools/cli/HeadlessSeams.h"
#include "tools/cli/JsonIo.h"

namespace quor::cli {
namespace {

// Builds one side's score items as a JSON object; "All" is whatever ScoreItems::All() returns for
// those items.
Json ItemsJson(const ScoreItems& s) {
    return Json{{"Tricks", s.Tricks},   {"Penalty", s.Penalty}, {"Oners", s.Oners},
                {"Koronki", s.Koronki}, {"Slams", s.Slams},     {"All", s.All()}};
}

// "-" reads the rest of the given stream instead of a file. A file is opened in binary so its
// bytes reach the parser untranslated. A file that cannot be opened throws InputError.
std::string ReadText(const std::string& path, std::istream& in) {
    if (path == "-") return std::string(std::istreambuf_iterator<char>(in), {});
    std::ifstream file(path, std::ios::binary);
    if (!file) throw InputError("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The same keys serve the record as read and the replayed record, so the two parts of the report
// line up field by field.
Json RecordJson(const DealRecord& r, const DealScoreResult& points) {
    return Json{{"board", r.board},
                {"dealer", r.dealer},
                {"calls", r.calls},
                {"contract", r.contract},
                {"declarer", r.declarer},
                {"declarer_tricks", r.declarerTricks},
                {"side1", ItemsJson(points.side1)},
                {"side2", ItemsJson(points.side2)},
                {"result", points.result}};
}

// The record's deck is preset before StartSeries, so the first deal of the new series uses the
// record's cards. The players are declared first, so they are destroyed after the table that uses
// them. The returned record is rebuilt from the final table state and the deal the table booked.
DealRecord PlayAgain(const DealRecord& record, ComputerLevel level, std::optional<std::uint64_t> seed) {
    const auto players = MakeComputerPlayers(level, seed);
    ComputerTable computer(*players, seed);
    Table& table = computer.Get();
    table.PresetNextDeck(DeckOfRecord(record));
    computer.StartSeries();
    // An unfinished deal is not a fault of the input, so it raises runtime_error rather than
    // InputError.
    if (!PlayDealOut(table)) throw std::runtime_error("the deal did not finish");
    return RecordOfFinishedDeal(table.State(), table.BookedDeal());
}

} // namespace

int RunPbn(const Args& args, std::istream& in, std::ostream& out, std::ostream&) {
    std::optional<std::string> path;
    bool play = false;
    ComputerLevel level = ComputerLevel::Classic;
    std::optional<std::uint64_t> seed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and advances i past it, so the loop does not read an option's
        // value as an argument of its own.
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw InputError(a + " needs a value");
            return args[++i];
        };
        if (a == "--play") {
            play = true;
        } else if (a == "--level") {
            const std::string& name = value();
            const auto named = ComputerLevelNamed(name);
            if (!named) throw InputError("--level must name a level, not '" + name + "'");
            level = *named;
        } else if (a == "--seed") {
            seed = ParseSeed(value());
        } else if (!path && (a == "-" || a.rfind("--", 0) != 0)) {
            path = a;
        } else {
            throw InputError("unknown option " + a);
        }
    }
    if (!path) throw InputError("a PBN file is required (- reads stdin)");
    DealRecord record;
    // Parse failures become InputError with the parser's message. ReadText already throws
    // InputError for an unreadable file.
    try {
        record = ReadPbn(ReadText(*path, in));
    } catch (const DealRecordError& e) {
        throw InputError(std::string("the record does not hold: ") + e.what());
    }
    const DealScoreResult points = CheckDealRecord(record);
    Json report = RecordJson(record, points);
    // True only when both computed sides match the recorded points, side1 against westEast and
    // side2 against northSouth.
    report["points_as_recorded"] = points.side1 == record.westEast && points.side2 == record.northSouth;
    if (play) {
        const DealRecord again = PlayAgain(record, level, seed);
        Json replay = RecordJson(again, CheckDealRecord(again));
        replay["pbn"] = WritePbn(again);
        report["played"] = replay;
    }
    WriteOutput(out, report);
    return 0;
}

} // namespace quor::cli
