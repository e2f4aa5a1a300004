/*
 * Drives a table the computer plays at all four places. PressAwaitedButton presses the one enabled
 * button the state waits for. PlayDealOut alternates that with the table's timer tick until the
 * deal is over.
 */
#include "tools/cli/DealRunner.h"

namespace quor::cli {

bool PressAwaitedButton(Table& table) {
    const TGameState& g = table.State();
    const TTableControls& controls = table.Controls();
    if (!g.Running) return false;
    if (g.AuctionStage == kAuctionWaiting && controls.Button7.enabled) {
        table.Button7Click();
        return true;
    }
    if (g.AuctionOver && IsCallPhase(g.Phase) && controls.OkEnabled) {
        table.AuctionOkClick();
        return true;
    }
    if (g.Phase == kPhaseTrickComplete && controls.Button7.enabled) {
        table.Button7Click();
        return true;
    }
    return false;
}

bool PlayDealOut(Table& table) {
    // The 100000-step bound makes a deal that never reaches kPhaseDealOver return false rather
    // than loop forever.
    for (int step = 0; step < 100000 && table.State().Phase != kPhaseDealOver; ++step)
        if (!PressAwaitedButton(table)) table.Timer1Timer();
    return table.State().Phase == kPhaseDealOver;
}

} // namespace quor::cli
