// quor-cli bid: the computer's call for the seat due, from its hand and the
// auction so far.

#include <ostream>
#include <set>

#include "ai/BiddingDecision.h"
#include "core/AuctionRules.h"
#include "core/CardSets.h"
#include "core/Seats.h"
#include "tools/cli/AuctionInput.h"
#include "tools/cli/Commands.h"
#include "tools/cli/JsonIo.h"

namespace quor::cli {

// Builds a state that holds only the asking seat's hand, replays the auction into it and asks
// BiddingDecision for that seat's call.
int RunBid(const Args&, std::istream& in, std::ostream& out, std::ostream&) {
    const Json input = ReadInput(in);
    const int seat = IntField(input, "seat", 1, 4);
    const int first = IntField(input, "first", 1, 4);
    const std::vector<int> calls = CallsField(input, "calls");
    const std::vector<CardCode> hand = CardsField(input, "hand", 13, false);
    // CardsField already rejects more than 13 cards and the empty card; this check rejects fewer.
    if (hand.size() != 13) throw InputError("\"hand\" must hold 13 cards");

    TGameState g;
    std::set<int> seen;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        // Duplicates are found by deck number: the set's insert reports false for the second copy.
        if (!seen.insert(DeckNumberOf(hand[i])).second)
            throw InputError("\"hand\": " + CardText(hand[i]) + " appears twice");
        // Hand slots are numbered from 1, so the cards fill slots 1..13, with their rank and a
        // zero tag set alongside before SortHand reorders them.
        g.Hands[seat][i + 1] = hand[i];
        g.HandRanks[seat][i + 1] = static_cast<Byte>(RankValue(hand[i]));
        g.HandTags[seat][i + 1] = 0;
    }
    SortHand(g, seat);

    const int due = ReplayAuction(g, first, calls);
    // A closed auction has no seat due, so this is checked before the seat.
    if (AuctionClosed(g)) throw InputError("the auction is over: no call is due");
    if (seat != due)
        throw InputError("seat " + std::to_string(seat) + " is not due: after " +
                         std::to_string(calls.size()) + " calls from seat " + std::to_string(first) +
                         " seat " + std::to_string(due) + " calls");

    WriteOutput(out, Json{{"call", BiddingDecision(g, seat)}});
    return 0;
}

} // namespace quor::cli
