/*
 * Acts for the human's place at a table the computer drives. ComputerCall asks the computer
 * players for a seat's call without touching the real state. AutopilotStep checks the state and
 * the enabled controls in a fixed order and does at most one action per call. The caller repeats
 * it and advances the table itself when it returns false.
 */
#include "tools/cli/Autopilot.h"

#include "core/Seats.h"

namespace quor::cli {

int ComputerCall(IComputerPlayers& computer, const TGameState& g, int seat) {
    // BiddingDecision gets a copy, so g stays as it was; the call is whichever of the seat's laps
    // differs afterwards.
    TGameState copy = g;
    computer.BiddingDecision(copy, seat);
    for (int lap = 1; lap <= kLaps; ++lap)
        if (copy.Bids[seat][lap] != g.Bids[seat][lap]) return copy.Bids[seat][lap];
    // When none of the seat's laps changed, the call is taken as kPass.
    return kPass;
}

bool AutopilotStep(Table& table, IComputerPlayers& computer, IThinkingObserver* observer) {
    const TGameState& g = table.State();
    const TTableControls& controls = table.Controls();
    if (!g.Running) return false;
    if (g.AuctionStage == 1 && controls.Button7.enabled) {
        table.Button7Click();
        return true;
    }
    if (!g.AuctionOver && g.Phase == 4 && controls.PassEnabled) {
        table.HumanCall(ComputerCall(computer, g, g.SeatAtPlace[4]));
        return true;
    }
    if (g.AuctionOver && g.Phase <= 4 && controls.OkEnabled) {
        table.AuctionOkClick();
        return true;
    }
    if (g.Phase == 14 && g.Dummy != 4) {
        table.CardAreaRelease(4, computer.PlayDecision(g, 4, observer));
        return true;
    }
    if (g.Phase == 12 && g.Dummy == 2 && g.Declarer == 4) {
        table.CardAreaRelease(2, computer.PlayDecision(g, 2, observer));
        return true;
    }
    if (g.Phase == kPhaseTrickComplete && controls.Button7.enabled) {
        table.Button7Click();
        return true;
    }
    return false;
}

} // namespace quor::cli
