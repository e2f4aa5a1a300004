#pragma once
// The computer players of the game's own table: the level the player chose
// for a local game, the classic level wherever others share the table
// (network, tournament, rated series), and the expert's hint for the human.

#include <cstdint>
#include <functional>
#include <optional>

#include "ai/ComputerLevel.h"
#include "ai/ComputerPlayers.h"
#include "ai/expert/ExpertPlayers.h"

namespace quor {

// A table where every seat must play by the same, shared rules.
bool SharedTable(const TGameState& g);

// The expert's advice for the human: a call or a card slot.
struct Hint {
    enum class Kind { None, Call, Card } kind = Kind::None;
    int value = 0; // the call code, or the slot of the place's hand
    int place = 0; // the place whose card it is
};

class LeveledPlayers : public IComputerPlayers {
  public:
    // expertWanted: asked at every decision, so a change in the options takes effect at once.
    LeveledPlayers(std::optional<std::uint64_t> seed, std::function<bool()> expertWanted);

    ComputerLevel LevelFor(const TGameState& g) const;
    int BiddingDecision(const TGameState& g, int seat) override;
    int PlayDecision(const TGameState& g, int place, IThinkingObserver* observer) override;
    // The expert's choice for the move due from the human at this copy (own
    // place 4, or the dummy's cards when the human declares): nothing at a
    // shared table or when no move of the human is due.
    Hint HintFor(const TGameState& g);

  private:
    ComputerPlayers classic_;
    ExpertPlayers expert_;
    std::function<bool()> expertWanted_;
};

} // namespace quor
