#pragma once
// The rules of the auction on the table of calls: where a call is written,
// the last four calls, when the auction is over and who declares.

#include "core/GameState.h"

namespace quor {

struct ContractFound {
    int contract = 0;     // highest bid, 0 when nobody has bid
    int declarerSeat = 0; // seat, 0 without a contract
};

// The lap into which the seat's next call goes.
int LapForCall(const TGameState& g, int seat);
// Writes one call (1..35 or 38) into the seat's row by the lap rule.
void WriteCall(TGameState& g, int seat, int code);
ContractFound FindContract(const TGameState& g);
// A pass, or a bid above the highest bid so far.
bool IsCallAllowed(const TGameState& g, int code);
// The latest call and the three before it in lap order, oldest first.
OneBased<Byte, 4> LastCallsOf(const TGameState& g);
void RebuildLastCalls(TGameState& g);
// Three passes after a bid, or four passes at the start.
bool AuctionClosed(const TGameState& g);

} // namespace quor
