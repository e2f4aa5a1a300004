// The game frames a table reads from its connections: whatever a peer sends,
// the table applies what is valid and drops the rest without a fault. The
// first byte chooses the reader: a joined copy, the host, or a seat at a
// server table; the rest arrives in two reads split at the second byte.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>

#include "net/GameFrames.h"
#include "support/TableDoubles.h"

using namespace quor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int reader = data[0] % 3;
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::size_t split = std::min<std::size_t>(data[1], text.size());
    test::TableRig rig(7);
    const TGameState& g = rig.table.State();
    if (reader == 0) rig.Start(SeriesStart{TableKind::Client, kNewPlayerSlot, "P", 2});
    if (reader == 1) rig.Start(SeriesStart{TableKind::Host, kNewPlayerSlot, "P", 1, 1});
    if (reader == 2) {
        rig.online.entry = PlayerTotals{"T", 1.0, 0, 300};
        rig.Start(SeriesStart{TableKind::ServerTable, kTourneySlot, "", 1});
    }
    for (const std::string& part : {text.substr(0, split), text.substr(split)}) {
        if (reader == 0) ClientReceiveFrames(rig.table, part);
        if (reader == 1) HostReceiveFrames(rig.table, part);
        if (reader == 2) ServerTableReceiveFrames(rig.table, part);
    }
    std::deque<int> calls;
    for (int step = 0; step < 300 && g.Phase != kPhaseDealOver; ++step) test::AnswerOrTick(rig, calls);
    return 0;
}
