// play-series over a game folder that is damaged, locked or given hostile
// input: a clear one-line error or a report of every failed write, never a
// crash and never a success that no file carries.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "storage/HistoryFile.h"
#include "storage/InitialFiles.h"
#include "storage/RosterFile.h"
#include "storage/RosterFormat.h"
#include "storage/StorageTestFolder.h"
#include "tools/cli/Commands.h"

namespace quor::cli {
namespace {

using quor::testing::FileBytes;
using quor::testing::PutFile;
using quor::testing::TempFolder;

struct Outcome {
    int status = 0;
    std::string out, err;
};

// Every run gets the folder and the fixed seed 5; stdout is kept so that the tests can check
// nothing was reported on failure.
Outcome PlaySeries(const TempFolder& g, Args args) {
    args.insert(args.begin(), {"play-series", "--data-dir", g.Path().string(), "--seed", "5"});
    std::istringstream in;
    std::ostringstream out, err;
    Outcome o;
    o.status = Run(args, in, out, err);
    o.out = out.str();
    o.err = err.str();
    return o;
}

// Clb gives the path of the local roster inside the temporary folder.
std::filesystem::path Clb(const TempFolder& g) {
    return g.Path() / kLocalRosterName;
}

TEST(PlaySeriesFaults, AMemberWithANegativeDealCountIsRefusedAtStart) {
    TempFolder g;
    WriteInitialFiles(g.Path());
    Lines lines = SplitLines(FileBytes(Clb(g)));
    lines[0] = EntryLine("Member", 0.5, 12, 100, PasswordCode("pw"));
    // Offset 30 is column 31, where the deal count's seven characters sit, so the entry now claims
    // -3 deals.
    lines[0].replace(30, 7, "     -3");
    ASSERT_EQ(WriteRoster(Clb(g), lines), WriteOutcome::Written);
    const std::string before = FileBytes(Clb(g));
    const Outcome o = PlaySeries(g, {"--slot", "1", "--deals", "2"});
    EXPECT_NE(o.status, 0);
    EXPECT_NE(o.err.find("incorrect file"), std::string::npos) << o.err;
    // A roster refused at start must not be rewritten.
    EXPECT_EQ(FileBytes(Clb(g)), before);
}

TEST(PlaySeriesFaults, ANameWithAControlCharacterIsRefusedBeforeAnythingIsWritten) {
    // Each name gets a fresh folder, and the history folder must not exist afterwards, which shows
    // the name was refused before any file was written.
    for (const char* name : {"Ann\nBob", "Ann\rBob", "Tab\there"}) {
        TempFolder g;
        const Outcome o = PlaySeries(g, {"--slot", "6", "--deals", "1", "--name", name});
        EXPECT_NE(o.status, 0) << name;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
        EXPECT_FALSE(std::filesystem::exists(HistoryFolder(g.Path())));
    }
}

TEST(PlaySeriesFaults, ARosterThatCannotBeWrittenIsReportedNotSkippedSilently) {
    TempFolder g;
    WriteInitialFiles(g.Path());
    const std::string before = FileBytes(Clb(g));
    quor::testing::UnwritableFile locked(Clb(g));
    // On a file system that cannot lock the file, the test is skipped rather than failed.
    if (!locked.Done()) GTEST_SKIP() << "this file system cannot make the file unwritable";
    const Outcome o = PlaySeries(g, {"--slot", "6", "--deals", "1", "--name", "Ann"});
    EXPECT_NE(o.status, 0);
    EXPECT_TRUE(o.out.empty()) << o.out;
    EXPECT_NE(o.err.find("incorrect attributes"), std::string::npos) << o.err;
    // The roster must keep its old bytes when its write is refused, and no report may appear on
    // stdout.
    EXPECT_EQ(FileBytes(Clb(g)), before);
}

TEST(PlaySeriesFaults, AnEmptyRosterLeftByACutOffFirstStartIsWrittenAgain) {
    TempFolder g;
    // An empty roster file must be rewritten with the initial contents and let the series run, not
    // be refused as damaged.
    PutFile(Clb(g), "");
    const Outcome o = PlaySeries(g, {"--slot", "6", "--deals", "1", "--name", "Ann"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(CheckRosterAtStart(Clb(g)).outcome, RosterStartOutcome::Ok);
}

TEST(PlaySeriesFaults, EveryFailedWriteOfASeriesIsReportedOnTheOneLine) {
    TempFolder g;
    WriteInitialFiles(g.Path());
    // The statistics, the history folder and the roster's temporary file are all in the way.
    std::filesystem::remove(g.Path() / "Quor.sta");
    // A directory where the statistics file belongs, a file where the history folder belongs and a
    // directory at the roster's temporary path make all three writes fail.
    std::filesystem::create_directories(g.Path() / "Quor.sta");
    PutFile(HistoryFolder(g.Path()), "a file where the folder belongs");
    std::filesystem::create_directories(g.Path() / "Quor.clb.new");
    const std::string before = FileBytes(Clb(g));
    const Outcome o = PlaySeries(g, {"--slot", "6", "--deals", "2", "--name", "Ann"});
    EXPECT_NE(o.status, 0);
    EXPECT_TRUE(o.out.empty()) << o.out;
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    for (const char* what : {"cannot read statistics", "cannot save history", "error of disk writing"})
        EXPECT_NE(o.err.find(what), std::string::npos) << what << ": " << o.err;
    // With the temporary file blocked, the roster itself must be left as it was.
    EXPECT_EQ(FileBytes(Clb(g)), before);
}

} // namespace
} // namespace quor::cli
