#pragma once
// The computer's card: a fixed rule for the declaring side's third hand, else
// the hidden cards are dealt at random many times, consistently with what the
// place knows, every layout is searched, and the card with the best total of
// values is played.

#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <vector>

#include "ai/SearchPosition.h"
#include "core/ComputerPlayers.h"
#include "core/GameState.h"

namespace quor {

// Who is who around the deciding place p.
struct PlayRelations {
    int p = 0;
    int lho = 0, partner = 0, rho = 0;
    int openPlace = 0;                     // the dummy, or the declarer when p is the dummy
    int firstHidden = 0, secondHidden = 0; // in the order left-hand opponent, partner, right-hand opponent
    int side = 1;                          // 1 on the declaring side, else 2
};
PlayRelations RelationsOf(const TGameState& g, int p);

// The slot of the declaring side's fixed third-hand play (the highest card of
// the suit led), or 0 when the rule does not apply.
int ThirdHandSlot(const TGameState& g, int p);

// Layouts sampled per decision by the cards the place still holds (2..13).
int SamplesFor(int cardsLeft);

// Where the cards of the two hidden hands may lie. Cards that only one of them
// can hold are theirs in every layout; the others are shared out uniformly.
struct HiddenCards {
    int firstPlace = 0, secondPlace = 0;
    int firstCount = 0, secondCount = 0; // cards each holds
    std::vector<CardCode> onlyFirst, onlySecond, either;
};
// Throws std::runtime_error when no layout fits what is known (an inconsistent state).
HiddenCards HiddenCardsOf(const TGameState& g, const PlayRelations& rel);

struct GuessedHands {
    SearchHand first, second; // sorted for the trump
};
// One layout, uniform over all layouts that fit.
GuessedHands DealHidden(const HiddenCards& hidden, char trump, std::mt19937_64& random);

// The root position of the search for one layout.
SearchPosition RootPosition(const TGameState& g, const PlayRelations& rel, const GuessedHands& guessed);

// The generator of sample s (1-based) of a decision: independent of how the
// samples are spread over threads.
std::mt19937_64 SampleRandom(std::uint64_t decisionSeed, int sample);

// A search to value one layout. Each is called from one thread only.
using SearchFunction = std::function<SearchResult(const SearchPosition&)>;

struct PlayChoice {
    int slot = 1;
    int samples = 0;
    bool thirdHandRule = false;
    OneBased<int, 13> totals;
    OneBased<bool, 13> legal;
};

// Chooses the card of place p; changes nothing in g. With more than one
// search the samples run on as many threads, with the same outcome as one
// after another. Progress is reported on the calling thread.
PlayChoice PlayDecision(const TGameState& g, int p, std::uint64_t decisionSeed,
                        std::span<const SearchFunction> searches, IThinkingObserver* observer);

} // namespace quor
