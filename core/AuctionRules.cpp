/*
 * Reads and writes the auction in the Bids table, a row per seat and a column per lap, each lap
 * running seat 1 to 4. FindContract rescans the whole table every time it is called, while
 * AuctionClosed reads only the stored LastCalls, so RebuildLastCalls must follow each WriteCall
 * before closure is tested.
 */
#include "core/AuctionRules.h"

#include "core/Seats.h"

namespace quor {

bool IsCallAllowed(const TGameState& g, int code) {
    return code == kPass || (IsBid(code) && code > FindContract(g).contract);
}

// Takes the seat's first lap where this cell and the next are both empty, at most kLaps - 1.
// Example: seat 4 called in lap 1 and seat 3 never has; seat 3's first empty lap is 1, but seat
// 4's call there sends it to lap 2.
int LapForCall(const TGameState& g, int seat) {
    int lap = 1;
    while (lap < kLaps - 1 && !(g.Bids[seat][lap] == kNoCall && g.Bids[seat][lap + 1] == kNoCall)) ++lap;
    // A seat whose turn comes after a higher-numbered seat has already called
    // in this lap belongs to the next lap (laps always run seat 1 to 4).
    for (int other = seat + 1; other <= 4; ++other)
        if (g.Bids[other][lap] != kNoCall) return lap + 1;
    return lap;
}

void WriteCall(TGameState& g, int seat, int code) {
    g.Bids[seat][LapForCall(g, seat)] = code;
}

ContractFound FindContract(const TGameState& g) {
    ContractFound found;
    for (int seat = 1; seat <= 4; ++seat)
        for (int lap = 1; lap <= kLaps; ++lap) {
            const int c = g.Bids[seat][lap];
            if (IsBid(c) && c > found.contract) {
                found.contract = c;
                found.declarerSeat = seat;
            }
        }
    if (found.contract == 0) return found;
    // The member of the winning side who first named the strain declares.
    const int holder = found.declarerSeat;
    const int partner = Partner(holder);
    const char strain = BidStrain(found.contract);
    for (int lap = 1; lap <= kLaps; ++lap) {
        const bool holderNamed = BidStrain(g.Bids[holder][lap]) == strain;
        const bool partnerNamed = BidStrain(g.Bids[partner][lap]) == strain;
        // Both named it in the same lap: the lower seat called first, as a lap runs in seat order.
        if (holderNamed && partnerNamed) {
            found.declarerSeat = holder < partner ? holder : partner;
            return found;
        }
        if (holderNamed) return found;
        if (partnerNamed) {
            found.declarerSeat = partner;
            return found;
        }
    }
    return found;
}

OneBased<Byte, 4> LastCallsOf(const TGameState& g) {
    OneBased<Byte, 4> last;
    last.Fill(0);
    // Cells in lap order are numbered (lap - 1) * 4 + seat.
    int latest = 0;
    for (int lap = kLaps; lap >= 1 && latest == 0; --lap)
        for (int seat = 4; seat >= 1; --seat)
            if (g.Bids[seat][lap] != kNoCall) {
                // Example: seat 2's call in lap 3 is cell 10, so slots 1 to 4 read cells 7 to 10;
                // cells below 1 leave their slot 0.
                latest = (lap - 1) * 4 + seat;
                break;
            }
    if (latest == 0) return last;
    for (int k = 0; k < 4; ++k) {
        const int cell = latest - 3 + k;
        if (cell >= 1) last[k + 1] = static_cast<Byte>(g.Bids[(cell - 1) % 4 + 1][(cell - 1) / 4 + 1]);
    }
    return last;
}

void RebuildLastCalls(TGameState& g) {
    g.LastCalls = LastCallsOf(g);
}

// Slot 1 stays 0 until four cells are in use, so no auction closes sooner.
bool AuctionClosed(const TGameState& g) {
    return g.LastCalls[1] != 0 && g.LastCalls[2] == kPass && g.LastCalls[3] == kPass &&
           g.LastCalls[4] == kPass;
}

} // namespace quor
