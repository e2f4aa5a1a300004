#pragma once
// The position table of the fast search: per level (cards in each hand at a
// trick start, 3..12) the values of trick starts already searched. A key
// stands for the four hands and the player to move; the piles are not part of
// it. A level keeps its first entry for a key and takes at most 48001
// entries. Storage is allocated once; Reset empties every level in constant
// time, so a search never allocates.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "ai/SearchSwitches.h"

namespace quor {

class PositionTable {
  public:
    PositionTable();

    void Reset();
    // The stored value of the key, if any.
    bool Find(int level, std::uint64_t key, int& value) const;
    // Keeps the first value of a key; ignored once the level is full.
    void Store(int level, std::uint64_t key, int value);
    int Count(int level) const { return counts_[level - kTableFirstLevel]; }
    static std::size_t MemoryBytes();

  private:
    struct Entry {
        std::uint64_t key;
        std::int32_t value;
        std::uint32_t stamp; // the entry is live only when it carries the current stamp
    };
    static constexpr int kLevels = kTableLastLevel - kTableFirstLevel + 1;
    static constexpr int kSlotBits = 16; // 65536 slots hold the 48001 entries of a full level
    static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;

    static std::size_t Home(std::uint64_t key) {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdull;
        key ^= key >> 33;
        return static_cast<std::size_t>(key >> (64 - kSlotBits));
    }
    Entry* LevelEntries(int level) const { return entries_.get() + (level - kTableFirstLevel) * kSlots; }

    std::unique_ptr<Entry[]> entries_;
    int counts_[kLevels] = {};
    std::uint32_t stamp_ = 1;
};

} // namespace quor
