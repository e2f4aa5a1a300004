#pragma once
// The play search written as plainly as the rules read, one step after the
// other: 13-slot hands passed by value, piles as 52-entry lists, the position
// table as plain lists scanned in the order stored. It is slow on purpose; it
// is the measure the fast search is tested and timed against.

#include <array>
#include <cstdint>

#include "ai/SearchPosition.h"

namespace quor {

// One node of the search, owned by value by each call.
struct LiteralPosition {
    std::array<SearchHand, 4> hands; // P0 the player to move, then P1, P2 (partner), P3
    OneBased<CardCode, 4> trick;     // "##"/99 where not yet played
    OneBased<Byte, 4> trickRanks;
    int position = 1; // position in the trick of the card to play now
    CardList ownPile; // taken by the side to move
    CardList otherPile;
    int oddTricks = 0;  // declaring side
    int evenTricks = 0; // defending side
    int side = 1;       // odd codes are the declaring side
    int depth = 1;      // 1 at the root, one more for every card played
    char trump = kNoTrump;
    int contract = 1;
    // Fixed from the root for the whole search.
    int depthLimit = 0;
    bool flagH = false; // pruning rules and claim test
    bool flagT = false; // position table
};

// A node's value as the declaring side sees it and as the defenders see it.
struct SearchViews {
    int odd = 0;
    int even = 0;
};

// The root node of a search position, depth 1, with its switches set.
LiteralPosition LiteralRootPosition(const SearchPosition& pos);

// Searches from the root with a fresh, empty position table.
SearchResult LiteralSearchRoot(const SearchPosition& pos);

} // namespace quor
