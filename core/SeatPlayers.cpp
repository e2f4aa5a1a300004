/*
 * Wraps the computer's bidding and play decisions so that any exception or illegal answer becomes
 * a fallback move. The fallback is a pass for a call and the first legal slot for a card. The
 * first fault is handed to the sink until ResetFaultReport.
 */
#include "core/SeatPlayers.h"

#include <exception>

#include "core/AuctionRules.h"
#include "core/PlayRules.h"
#include "core/Seats.h"

namespace quor {

std::optional<int> ComputerSeatPlayer::ChooseCall(const TGameState& g, int seat) {
    try {
        const int code = computer_.BiddingDecision(g, seat);
        // An illegal code is treated like a thrown error and falls through to a pass.
        if (IsCallAllowed(g, code)) return code;
        Fault("the computer's call " + std::to_string(code) + " is not allowed");
    } catch (const std::exception& e) {
        Fault(std::string("the computer's call failed: ") + e.what());
    } catch (...) {
        Fault("the computer's call failed");
    }
    return kPass;
}

std::optional<int> ComputerSeatPlayer::ChooseCard(const TGameState& g, int place,
                                                  IThinkingObserver& observer) {
    try {
        const int slot = computer_.PlayDecision(g, place, &observer);
        // The range check comes first because OneBased asserts on an index outside 1..13.
        if (slot >= 1 && slot <= 13 && !g.Hands[place][slot].IsNone() && !IsWrongCard(g, place, slot))
            return slot;
        Fault("the computer's card " + std::to_string(slot) + " cannot be played");
    } catch (const std::exception& e) {
        // Only the exception paths close the observer's thinking here.
        observer.ThinkingFinished();
        Fault(std::string("the computer's card choice failed: ") + e.what());
    } catch (...) {
        observer.ThinkingFinished();
        Fault("the computer's card choice failed");
    }
    // This is 0 when the hand is empty.
    return FirstLegalSlot(g, place);
}

void ComputerSeatPlayer::Fault(const std::string& what) {
    // Later faults are dropped until ResetFaultReport, and an empty sink makes the report do
    // nothing.
    if (reported_) return;
    reported_ = true;
    if (sink_) sink_(what);
}

} // namespace quor
