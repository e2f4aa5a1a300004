#pragma once
// The computer's call in the auction: a pure function of the seat's own cards
// and of the calls so far. All estimates are exact hundredths of a trick, so
// that sums such as 9.2 + 1.6 meet the threshold of 10.8 as they should.

#include "core/GameState.h"

namespace quor {

// What the decision works from, for one seat at its turn (estimates in
// hundredths of a trick; suits 1 spades, 2 clubs, 3 diamonds, 4 hearts).
struct BiddingAnalysis {
    OneBased<int, 4> Oz; // the suit table's estimate per suit
    int Sum = 0;         // the hand's estimate
    int firstSuit = 0;   // by length, hearts first among equals; 0 none
    int secondSuit = 0;  // the next in the same scan; 0 none
    int NN = 0;          // the strain to name
    int Fi = 1;          // 1 partner silent or passed, 2 partner has bid, 3 called before
    int PZ = 0;          // partner's latest bid level (situation 2)
    int PM = 0;          // partner's latest bid strain 1..5 (situation 2)
    int x = 0;           // partner's allowance in hundredths (situation 2)
    int Level = 0;       // after the slam check; 0 none
    int competitive = 0; // the level from Sum alone
    int call = 0;        // the call to make: a bid code or 38
};

// The suit table: the estimate in hundredths for a suit in which the hand holds
// the given honours and `others` cards from the ten down (0..9).
int SuitEstimate(bool ace, bool king, bool queen, bool jack, int others);

BiddingAnalysis AnalyseBidding(const TGameState& g, int seat);
// The seat's call (a bid or a pass); the table writes it by the lap rule.
// Seats 1..4 are served: a table may hand the local seat to the computer.
int BiddingDecision(const TGameState& g, int seat);

} // namespace quor
