#pragma once
// Hands and piles as card sets. A suit's cards are a 16-bit mask with bit r
// for rank value r (1..13), the layout of PileRanks in the deal score; a whole
// hand is the four suit masks in one 64-bit word, suit s at bits 16s..16s+15.
// Suits are numbered by their place in the hand order of the trump
// (SuitOrder), so the trump suit, if any, is suit 3, and a sorted hand's slots
// run from bit 0 up: the highest set bit is the card in the last slot.

#include <array>
#include <bit>
#include <cstdint>

#include "core/CardSets.h"

namespace quor {

using SuitMask = std::uint16_t;
using CardSet = std::uint64_t;

inline constexpr int kNoSuit = -1;
inline constexpr int kTrumpSuit = 3;
inline constexpr CardSet kAceBits = 0x2000200020002000ull;

constexpr SuitMask RankBit(int rank) {
    return static_cast<SuitMask>(1u << rank);
}
// Ranks below r, and ranks above r.
constexpr SuitMask RanksBelow(int rank) {
    return static_cast<SuitMask>((1u << rank) - 2u);
}
constexpr SuitMask RanksAbove(int rank) {
    return static_cast<SuitMask>(0x3FFEu & ~((2u << rank) - 1u));
}

constexpr CardSet CardBit(int suit, int rank) {
    return CardSet{1} << (16 * suit + rank);
}
constexpr SuitMask SuitOf(CardSet cards, int suit) {
    return static_cast<SuitMask>(cards >> (16 * suit));
}
constexpr CardSet InSuit(SuitMask m, int suit) {
    return CardSet{m} << (16 * suit);
}
constexpr CardSet SuitBits(int suit) {
    return CardSet{0x3FFE} << (16 * suit);
}

// Card counts of every mask of ranks 1..13: a table, since a population
// count instruction cannot be assumed on every target.
inline constexpr std::array<std::uint8_t, 1u << 14> kCardCounts = [] {
    std::array<std::uint8_t, 1u << 14> counts{};
    for (unsigned m = 1; m < counts.size(); ++m)
        counts[m] = static_cast<std::uint8_t>(counts[m >> 1] + (m & 1u));
    return counts;
}();

inline int CountOf(SuitMask m) {
    return kCardCounts[m & 0x3FFFu];
}
inline int CountOf(CardSet c) {
    return CountOf(SuitOf(c, 0)) + CountOf(SuitOf(c, 1)) + CountOf(SuitOf(c, 2)) + CountOf(SuitOf(c, 3));
}
inline int LowestRank(SuitMask m) {
    return m ? static_cast<int>(std::countr_zero(m)) : 0;
}
inline int HighestRank(SuitMask m) {
    return m ? static_cast<int>(std::bit_width(m)) - 1 : 0;
}
inline SuitMask LowestBit(SuitMask m) {
    return static_cast<SuitMask>(m & (~m + 1u));
}
inline SuitMask HighestBit(SuitMask m) {
    return m ? RankBit(HighestRank(m)) : SuitMask{0};
}

// The lowest card of every suit at once: in each 16-bit lane v & -v, with
// the lanes' top bits kept out of the addition so that no carry crosses
// into the next suit.
inline CardSet LowestOfEachSuit(CardSet c) {
    constexpr CardSet kLaneTops = 0x8000800080008000ull;
    constexpr CardSet kLaneOnes = 0x0001000100010001ull;
    const CardSet negated = ((~c & ~kLaneTops) + kLaneOnes) ^ (~c & kLaneTops);
    return c & negated;
}

// The highest card of every suit at once: each lane's bits smeared down
// from its top card, the masks keeping the next lane's bits out, and then
// the top of each smear.
inline CardSet HighestOfEachSuit(CardSet c) {
    c |= (c >> 1) & 0x7FFF7FFF7FFF7FFFull;
    c |= (c >> 2) & 0x3FFF3FFF3FFF3FFFull;
    c |= (c >> 4) & 0x0FFF0FFF0FFF0FFFull;
    c |= (c >> 8) & 0x00FF00FF00FF00FFull;
    return c & ~((c >> 1) & 0x7FFF7FFF7FFF7FFFull);
}

// The place of a suit character in the hand order of the trump, kNoSuit otherwise.
inline int SuitIndexOf(char suit, char trump) {
    const std::array<char, 4> order = SuitOrder(trump);
    for (int i = 0; i < 4; ++i)
        if (order[i] == suit) return i;
    return kNoSuit;
}

} // namespace quor
