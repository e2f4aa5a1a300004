#pragma once
// Shuffling the deck of a deal.

#include <random>

#include "core/GameState.h"

namespace quor {

// The random engine of a table: seeded once, from std::random_device unless
// an explicit seed is given (tests and tools).
using GameRandom = std::mt19937_64;
GameRandom MakeGameRandom();
GameRandom MakeGameRandom(std::uint64_t seed);

// Fills DealtCards, DealtRanks and DealtTags with a uniform permutation of the 52 cards.
void ShuffleDeck(TGameState& g, GameRandom& random);

} // namespace quor
