#pragma once
// Layouts of the hidden cards that fit the auction: the hidden hands are
// dealt as usual and a layout is kept when the calls its two hands made are
// the calls the classic bidding would make with them. The classic bidding is
// the model of every computer seat, so those layouts are the likely ones.

#include <array>
#include <optional>
#include <random>
#include <vector>

#include "ai/PlayDecision.h"
#include "core/GameState.h"

namespace quor {

// The cards each place (1..4, index 0 unused) has played so far, in the
// completed tricks and the current one, read back from the piles; nullopt
// when the piles cannot be split into the tricks that were played.
using PlayedCards = std::array<std::vector<CardCode>, 5>;
std::optional<PlayedCards> PlayedCardsOf(const TGameState& g);

class AuctionLayouts {
  public:
    // tries: the layouts that may be dealt over all calls of Deal, so that a
    // decision whose calls few layouts fit stays quick.
    AuctionLayouts(const TGameState& g, const HiddenCards& hidden, int tries);

    // One layout: the first of up to maxTries dealt that fits every call of
    // both hidden hands, else the one that fits the most of them.
    GuessedHands Deal(std::mt19937_64& random, int maxTries);

    // The calls of the two hidden hands that the layout's hands would not
    // make (0 when the auction cannot be checked).
    int Misfits(const GuessedHands& guessed);

  private:
    struct Call {
        int seat, lap, code;
    };
    const HiddenCards& hidden_;
    char trump_;
    std::vector<Call> calls_; // in the order they were made
    std::array<int, 2> seats_{};
    std::array<std::vector<CardCode>, 2> played_;
    bool checkable_ = false;
    int triesLeft_;
    TGameState replay_;
};

} // namespace quor
