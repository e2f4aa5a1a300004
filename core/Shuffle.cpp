/*
 * Seeds the table's 64-bit Mersenne Twister and deals a uniformly shuffled deck into the game
 * state's dealt-card arrays.
 */
#include "core/Shuffle.h"

#include <array>
#include <numeric>

namespace quor {

GameRandom MakeGameRandom() {
    std::random_device device;
    // Four draws from random_device feed the seed sequence, rather than a single 32-bit word.
    std::seed_seq seq{device(), device(), device(), device()};
    return GameRandom(seq);
}

GameRandom MakeGameRandom(std::uint64_t seed) {
    return GameRandom(seed);
}

void ShuffleDeck(TGameState& g, GameRandom& random) {
    std::array<int, 52> perm{};
    // The permutation holds deck numbers 1 to 52, the range CardOfDeckNumber is given.
    std::iota(perm.begin(), perm.end(), 1);
    // Fisher-Yates: the same uniform permutation as drawing numbers until unused.
    for (int i = 51; i > 0; --i) {
        // pick includes i itself, so a card may stay in place, as a uniform shuffle needs.
        std::uniform_int_distribution<int> pick(0, i);
        std::swap(perm[i], perm[pick(random)]);
    }
    for (int p = 1; p <= 52; ++p) {
        const CardCode c = CardOfDeckNumber(perm[p - 1]);
        g.DealtCards[p] = c;
        g.DealtRanks[p] = static_cast<Byte>(RankValue(c));
        // Each dealt position starts with a cleared tag.
        g.DealtTags[p] = 0;
    }
}

} // namespace quor
