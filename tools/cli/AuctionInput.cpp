/*
 * Replays a list of call codes into a game state seat by seat, from the given first caller,
 * checking each call against what has been written so far.
 */
#include "tools/cli/AuctionInput.h"

#include "core/AuctionRules.h"
#include "core/Seats.h"
#include "tools/cli/JsonIo.h"

namespace quor::cli {

int ReplayAuction(TGameState& g, int first, const std::vector<int>& calls) {
    int due = first;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (AuctionClosed(g))
            throw InputError("call " + std::to_string(i + 1) + " comes after the auction is over");
        const int code = calls[i];
        // The new bid is compared by code with the contract FindContract finds in the calls
        // written so far.
        if (IsBid(code) && code <= FindContract(g).contract)
            throw InputError("call " + std::to_string(i + 1) + " (" + std::to_string(code) +
                             ") is not higher than the highest bid");
        WriteCall(g, due, code);
        RebuildLastCalls(g);
        due = NextSeat(due);
    }
    return due;
}

} // namespace quor::cli
