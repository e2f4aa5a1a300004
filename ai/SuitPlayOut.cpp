#include "ai/SuitPlayOut.h"

namespace quor {

SuitPlayOutResult PlayOutSuit(const std::array<SuitMask, 4>& held, bool trumpSuit) {
    SuitMask h0 = held[0], h1 = held[1], h2 = held[2], h3 = held[3];
    SuitPlayOutResult r;
    // Plain suits stop once anyone is out of them (nobody ruffs here); trumps
    // run while anyone has one.
    while (trumpSuit ? (h0 | h1 | h2 | h3) != 0 : (h0 != 0 && h1 != 0 && h2 != 0 && h3 != 0)) {
        // Cards are distinct, so the hand with the top card has the largest mask.
        const bool zeroOverOne = h0 > h1;
        const bool twoOverThree = h2 > h3;
        const SuitMask top01 = zeroOverOne ? h0 : h1;
        const SuitMask top23 = twoOverThree ? h2 : h3;
        const bool firstPair = top01 > top23;
        const SuitMask top = firstPair ? top01 : top23;
        const SuitMask played = static_cast<SuitMask>(
            ((LowestBit(h0) | LowestBit(h1) | LowestBit(h2) | LowestBit(h3)) & ~LowestBit(top)) |
            HighestBit(top));
        h0 = static_cast<SuitMask>(h0 & ~played);
        h1 = static_cast<SuitMask>(h1 & ~played);
        h2 = static_cast<SuitMask>(h2 & ~played);
        h3 = static_cast<SuitMask>(h3 & ~played);
        if (firstPair ? zeroOverOne : twoOverThree) {
            r.toEvenSeats = static_cast<SuitMask>(r.toEvenSeats | played);
            ++r.evenSeatTricks;
        } else {
            r.toOddSeats = static_cast<SuitMask>(r.toOddSeats | played);
            ++r.oddSeatTricks;
        }
    }
    return r;
}

SuitPlayOut::SuitPlayOut() : entries_(new Entry[kEntries]) {}

} // namespace quor
