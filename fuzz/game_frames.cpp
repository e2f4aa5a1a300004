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
    TGameState& g = rig.g();
    if (reader < 2) {
        g.NetGame = 1;
        g.NetRole = static_cast<Byte>(reader == 0 ? 2 : 1);
        g.LastClientIndex = 0;
        g.PlayerSlot = 6;
        g.PlayerName = "P";
        g.AwaitingFirstDeck = reader == 0;
        rig.table.StartDeal(false);
    } else {
        g.TourneySeat = 1;
        g.DealNo = 0;
        rig.online.entry = PlayerTotals{"T", 1.0, 0, 300};
    }
    for (const std::string& part : {text.substr(0, split), text.substr(split)}) {
        if (reader == 0) ClientReceiveFrames(rig.table, part);
        if (reader == 1) HostReceiveFrames(rig.table, rig.link, part);
        if (reader == 2) ServerTableReceiveFrames(rig.table, part);
    }
    std::deque<int> calls;
    for (int step = 0; step < 300 && g.Phase != kPhaseDealOver; ++step) test::AnswerOrTick(rig, calls);
    return 0;
}
