#pragma once
// The quick estimate's play-out of one suit: while every hand holds the suit
// (for the trump suit: while any hand does), the hand with the top card plays
// it and takes the trick, everyone else playing their lowest card. The result
// depends only on the four hands' cards in the suit, so it is remembered.

#include <cstdint>
#include <memory>

#include "ai/CompactHands.h"

namespace quor {

struct SuitPlayOutResult {
    SuitMask toEvenSeats = 0; // cards taken by seats 0 and 2
    SuitMask toOddSeats = 0;  // by seats 1 and 3
    std::uint8_t evenSeatTricks = 0;
    std::uint8_t oddSeatTricks = 0;
};

// Without memory: the play-out itself.
SuitPlayOutResult PlayOutSuit(const std::array<SuitMask, 4>& held, bool trumpSuit);

// With a fixed-size memory of recent suits; no allocation after construction.
class SuitPlayOut {
  public:
    SuitPlayOut();
    SuitPlayOutResult Run(SuitMask h0, SuitMask h1, SuitMask h2, SuitMask h3, bool trumpSuit) {
        const std::uint64_t key = std::uint64_t{h0} | std::uint64_t{h1} << 14 | std::uint64_t{h2} << 28 |
                                  std::uint64_t{h3} << 42 | std::uint64_t{trumpSuit} << 56;
        Entry& e = entries_[(key * 0x9E3779B97F4A7C15ull) >> (64 - kBits)];
        if (e.key != key) {
            e.key = key;
            e.result = PlayOutSuit({h0, h1, h2, h3}, trumpSuit);
        }
        return e.result;
    }
    static std::size_t MemoryBytes() { return kEntries * sizeof(Entry); }

  private:
    struct Entry {
        std::uint64_t key = 0; // all hands empty: nothing to play, the zero result
        SuitPlayOutResult result;
    };
    static constexpr int kBits = 12;
    static constexpr std::size_t kEntries = std::size_t{1} << kBits;
    std::unique_ptr<Entry[]> entries_;
};

} // namespace quor
