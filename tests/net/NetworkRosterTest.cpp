// The kind of table decides the roster: a series at a network table books its
// player in "Quor.net" and leaves "Quor.clb" as it was.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "storage/GameFolderRecords.h"
#include "storage/InitialFiles.h"
#include "support/TableDoubles.h"

namespace quor {
namespace {

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(NetworkRoster, ANewPlayerAtAHostTableIsBookedInTheNetworkClub) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quor-network-roster-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(WriteInitialFiles(folder).failed.empty());
    const std::string localBefore = FileBytes(folder / "Quor.clb");
    const std::string networkBefore = FileBytes(folder / "Quor.net");

    test::RecordingView view;
    test::RecordingLink link;
    test::ScriptedPlayers computer;
    test::ScriptedOnline online;
    GameFolderRecords records(folder);
    Table t(TableSeams{view, link, computer, records, online}, 9);
    // No client has joined: the computer holds the three other seats.
    t.StartSeries(SeriesStart{TableKind::Host, kNewPlayerSlot, "Zed", 1, 0});
    for (int place = 1; place <= 3; ++place) EXPECT_EQ(t.PlayerAt(place), PlayerKind::Computer);
    const TGameState& g = t.State();
    ASSERT_TRUE(g.IsHost());

    // A session of four deals, after which the host may leave.
    for (int deal = 1; deal <= 4; ++deal) {
        computer.calls[2] = {1};
        t.Button7Click();
        std::deque<int> passes;
        for (int step = 0; step < 3000 && g.Phase != kPhaseDealOver; ++step) test::AnswerOrTick(t, passes);
        ASSERT_EQ(g.Phase, kPhaseDealOver) << deal;
        if (deal < 4) {
            ASSERT_TRUE(t.Controls().Button7.enabled);
            t.Button7Click();
        }
    }
    ASSERT_TRUE(g.ExitAllowed);
    t.Button8Click();
    EXPECT_EQ(g.Running, 0);

    EXPECT_EQ(FileBytes(folder / "Quor.clb"), localBefore);
    const std::string networkAfter = FileBytes(folder / "Quor.net");
    EXPECT_NE(networkAfter, networkBefore);
    EXPECT_NE(networkAfter.find("Zed"), std::string::npos);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace quor
