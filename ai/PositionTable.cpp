/*
 * Per level, an open-addressed block probed linearly from a hashed home slot. An entry is live
 * only while its stamp equals the current stamp, so Reset empties every level by changing the
 * stamp instead of clearing memory. While kTableLevelCap stays below the slot count, a stale slot
 * always remains and the probe loops end.
 */
#include "ai/PositionTable.h"

#include <algorithm>

namespace quor {

PositionTable::PositionTable() : entries_(new Entry[kLevels * kSlots]) {
    // Entries start with stamp 0 while the live stamp starts at 1, so every slot begins empty.
    std::fill(entries_.get(), entries_.get() + kLevels * kSlots, Entry{0, 0, 0});
}

void PositionTable::Reset() {
    std::fill(std::begin(counts_), std::end(counts_), 0);
    // Counts restart so each level's cap applies afresh. On wrap, stamp 0 is skipped because wiped
    // entries carry it.
    if (++stamp_ == 0) {
        // After 2^32 searches the old stamps could come back: wipe them once.
        std::fill(entries_.get(), entries_.get() + kLevels * kSlots, Entry{0, 0, 0});
        stamp_ = 1;
    }
}

bool PositionTable::Find(int level, std::uint64_t key, int& value) const {
    const Entry* entries = LevelEntries(level);
    for (std::size_t i = Home(key);; i = (i + 1) & (kSlots - 1)) {
        const Entry& e = entries[i];
        // Store fills slots in probe order and never removes, so a key cannot lie beyond the first
        // stale slot.
        if (e.stamp != stamp_) return false;
        if (e.key == key) {
            value = e.value;
            return true;
        }
    }
}

void PositionTable::Store(int level, std::uint64_t key, int value) {
    int& count = counts_[level - kTableFirstLevel];
    if (count >= kTableLevelCap) return;
    Entry* entries = LevelEntries(level);
    for (std::size_t i = Home(key);; i = (i + 1) & (kSlots - 1)) {
        Entry& e = entries[i];
        if (e.stamp != stamp_) {
            e = Entry{key, value, stamp_};
            ++count;
            return;
        }
        if (e.key == key) return;
    }
}

std::size_t PositionTable::MemoryBytes() {
    return kLevels * kSlots * sizeof(Entry);
}

} // namespace quor
