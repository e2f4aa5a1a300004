#pragma once
// The expert's card: many more layouts of the hidden cards than the classic
// choice, dealt to fit the calls the hidden hands made, each searched to the
// end of the deal once the end is within reach, the values added up per card.

#include <cstdint>

#include "ai/PlayDecision.h"
#include "ai/expert/ExpertSearch.h"

namespace quor {

// How much the expert looks at for a decision with this many cards in the hand.
struct ExpertEffort {
    int samples = 0;
    int reachTricks = 0; // complete tricks searched after the current one
};
ExpertEffort ExpertEffortFor(int cardsLeft);

// Chooses the card of place p; changes nothing in g. The same seed gives the same card.
PlayChoice ExpertPlayDecision(const TGameState& g, int p, std::uint64_t decisionSeed, ExpertSearch& search,
                              IThinkingObserver* observer);

} // namespace quor
