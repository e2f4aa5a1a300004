#pragma once
// Remembered quick estimates of one search. Within a search the estimate of
// a trick start depends only on the cards still held (each hand's cards are
// fixed for the search), the two piles, the trick counts and the side to
// move, and the same start is often reached by more than one order of
// play. A fixed number of slots, each keeping the last estimate that fell in
// it; emptied in constant time for every search.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "ai/CompactHands.h"

namespace quor {

class EstimateMemo {
  public:
    struct Key {
        CardSet held = 0;
        CardSet declaringPile = 0;
        CardSet defendingPile = 0;
        std::uint32_t counts = 0; // the trick counts and the side to move
        bool operator==(const Key&) const = default;
    };

    EstimateMemo() : slots_(new Slot[kSlots]) {}

    void Reset() {
        if (++stamp_ == 0) { // after 2^32 searches the old stamps could come back
            for (std::size_t i = 0; i < kSlots; ++i) slots_[i].stamp = 0;
            stamp_ = 1;
        }
    }
    bool Find(const Key& key, int& value) const {
        const Slot& slot = slots_[Index(key)];
        if (slot.stamp != stamp_ || !(slot.key == key)) return false;
        value = slot.value;
        return true;
    }
    void Store(const Key& key, int value) { slots_[Index(key)] = Slot{key, value, stamp_}; }
    static std::size_t MemoryBytes() { return kSlots * sizeof(Slot); }

  private:
    struct Slot {
        Key key;
        std::int32_t value = 0;
        std::uint32_t stamp = 0;
    };
    static constexpr int kBits = 13;
    static constexpr std::size_t kSlots = std::size_t{1} << kBits;

    static std::size_t Index(const Key& key) {
        std::uint64_t h = key.held * 0x9E3779B97F4A7C15ull;
        h ^= key.declaringPile * 0xC2B2AE3D27D4EB4Full;
        h ^= key.defendingPile * 0x165667B19E3779F9ull;
        h ^= key.counts * 0x27D4EB2F165667C5ull;
        return static_cast<std::size_t>(h >> (64 - kBits));
    }

    std::unique_ptr<Slot[]> slots_;
    std::uint32_t stamp_ = 1;
};

} // namespace quor
