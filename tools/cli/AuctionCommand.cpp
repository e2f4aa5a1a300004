// quor-cli auction: writes the calls into the table of calls and reports the
// laps, the last four calls and, once the auction is over, the contract.

#include <ostream>

#include "core/AuctionRules.h"
#include "core/Seats.h"
#include "tools/cli/AuctionInput.h"
#include "tools/cli/Commands.h"
#include "tools/cli/JsonIo.h"

namespace quor::cli {

// The arguments and the error stream go unused. Field errors and auction errors leave as
// InputError for Run to report.
int RunAuction(const Args&, std::istream& in, std::ostream& out, std::ostream&) {
    const Json input = ReadInput(in);
    const int first = IntField(input, "first", 1, 4);
    const std::vector<int> calls = CallsField(input, "calls");

    TGameState g;
    // ReplayAuction rejects a call after the close and a bid not above the highest bid, so g holds
    // only a legal auction from here on.
    ReplayAuction(g, first, calls);

    Json laps = Json::array();
    // The first loop finds the last lap in which any seat has a call, and the second writes one
    // row per lap for seats 1 to 4 up to that lap only. An empty auction gives an empty "bids"
    // array.
    int lastLap = 0;
    for (int lap = 1; lap <= kLaps; ++lap)
        for (int s = 1; s <= 4; ++s)
            if (g.Bids[s][lap] != kNoCall) lastLap = lap;
    for (int lap = 1; lap <= lastLap; ++lap)
        laps.push_back({g.Bids[1][lap], g.Bids[2][lap], g.Bids[3][lap], g.Bids[4][lap]});

    const bool over = AuctionClosed(g);
    // FindContract is only asked once the auction is closed; before that a value-initialised
    // ContractFound is reported.
    const ContractFound found = over ? FindContract(g) : ContractFound{};
    Json result;
    result["bids"] = laps;
    result["last_calls"] = {g.LastCalls[1], g.LastCalls[2], g.LastCalls[3], g.LastCalls[4]};
    result["over"] = over;
    result["contract"] = found.contract;
    result["declarer"] = found.declarerSeat;
    result["dummy"] = found.contract ? Partner(found.declarerSeat) : 0;
    result["trump"] = StrainToUtf8(TrumpOfContract(found.contract));
    // Dummy and tricks_needed stay 0 without a contract; otherwise a level-3 bid, for example,
    // needs 3 + 6 = 9 tricks.
    result["tricks_needed"] = found.contract ? BidLevel(found.contract) + 6 : 0;
    WriteOutput(out, result);
    return 0;
}

} // namespace quor::cli
