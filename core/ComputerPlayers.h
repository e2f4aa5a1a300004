#pragma once
// The seam between the driver and the computer players.

#include "core/GameState.h"

namespace quor {

// What the computer shows while it chooses a card: the waiting cursor and the
// progress bar on the deal panel, and the sound of the third-hand rule.
class IThinkingObserver {
  public:
    virtual ~IThinkingObserver() = default;
    virtual void ThinkingStarted() = 0;
    virtual void ThinkingProgress(int percent) = 0;
    virtual void ThinkingFinished() = 0;
    virtual void ThirdHandRuleApplied() = 0;
};

class IComputerPlayers {
  public:
    virtual ~IComputerPlayers() = default;
    // The seat's call: a bid code or the pass; the table checks and writes it.
    virtual int BiddingDecision(const TGameState& g, int seat) = 0;
    // The slot 1..13 of the card that the place plays; changes nothing in g.
    virtual int PlayDecision(const TGameState& g, int place, IThinkingObserver* observer) = 0;
};

} // namespace quor
