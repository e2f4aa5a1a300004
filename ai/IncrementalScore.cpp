#include "ai/IncrementalScore.h"

#include "core/Seats.h"

namespace quor {

ScoreRules::ScoreRules(int contract, bool noTrump)
    : level(BidLevel(contract)), trickValue(10 * level), honourUnit(250 * level), needed(6 + level),
      trumpSuit(noTrump ? kNoSuit : kTrumpSuit) {
    if (!noTrump) honourBits = InSuit(PileParts::kHonourRanks, kTrumpSuit);
    // A crown is a run of three or more; doubled in trumps and at no-trump.
    for (int s = 0; s < 4; ++s)
        for (int length = 3; length <= 13; ++length)
            crownPoints[s][length] = ((NoTrump() || s == trumpSuit) ? 1000 : 500) * (length - 2);
    aceBonus = {0, 0, 0, NoTrump() ? 1000 : 500, NoTrump() ? 2000 : 1000};
}

void PileParts::LengthenCrowns(CardSet edges, const ScoreRules& rules) {
    for (; edges; edges &= edges - 1) {
        const int s = static_cast<int>(std::countr_zero(edges)) >> 4;
        // The run of top cards from the ace down: bit 13 moved to bit 15.
        const int length = std::countl_one(static_cast<SuitMask>(SuitOf(cards, s) << 2));
        crowns += rules.crownPoints[s][length] - rules.crownPoints[s][crownLengths[s]];
        crownLengths[s] = static_cast<std::uint8_t>(length);
        crownEdges &= ~SuitBits(s);
        if (length < 13) crownEdges |= CardBit(s, 13 - length);
    }
}

} // namespace quor
