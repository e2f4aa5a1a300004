#pragma once
// What the play search may do, fixed once per search from the trick number
// and the position in the trick of the card to choose.

namespace quor {

inline constexpr int kSearchIgnoredFrom = 95000; // views this large are left out of a choice
inline constexpr int kTableLevelCap = 48001;     // entries per level of the position table
inline constexpr int kTableFirstLevel = 3;       // cards in each hand at a trick start
inline constexpr int kTableLastLevel = 12;

struct SearchSwitches {
    int depthLimit = 0;   // a trick start this deep is valued by the quick estimate
    bool pruning = false; // the card rules and the claim test
    bool table = false;   // the position table
};

constexpr SearchSwitches SwitchesOf(int trickNo, int position) {
    SearchSwitches s;
    // The limit is only looked at when a trick is about to be led: one more
    // trick early on, four more at trick 8, and the whole rest from trick 9.
    if (trickNo <= 7)
        s.depthLimit = 10 - position;
    else if (trickNo == 8)
        s.depthLimit = 18 - position;
    else
        s.depthLimit = 58 - position;
    s.pruning = trickNo < 10 || (trickNo == 10 && position == 1);
    s.table = trickNo <= 10;
    return s;
}

} // namespace quor
