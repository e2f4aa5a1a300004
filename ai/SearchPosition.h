#pragma once
// A root position of the play search: four hands in playing order from the
// player to move, the trick so far, the piles and trick counts, and the
// contract. Both search implementations take this and return the same row.

#include <cstdint>

#include "core/GameState.h"

namespace quor {

inline constexpr int kSlotNotSearched = 100000;
inline constexpr int kSlotForced = 50000;

struct SearchHand {
    HandCodes codes;      // sorted as SortHand sorts for the trump; "##" after the cards
    HandRankValues ranks; // 99 for an empty slot
};

struct SearchPosition {
    OneBased<SearchHand, 4> hands; // [1] P0 the player to move, [2] P1, [3] P2 partner, [4] P3
    OneBased<CardCode, 4> trick;   // cards of the current trick in order of play
    OneBased<Byte, 4> trickRanks;
    int position = 1; // 1..4, the position in the trick of the card to play now
    CardList ownPile; // taken by the side to move
    CardList otherPile;
    int oddTricks = 0;  // declaring side
    int evenTricks = 0; // defending side
    int side = 1;       // 1..4; odd codes are the declaring side
    char trump = kNoTrump;
    int contract = 1;
    int trickNo = 1; // 1..13, fixes the depth limit and the rule switches
};

struct SearchResult {
    OneBased<int, 13> row; // value of each slot of P0 from the mover's side, or 100000/50000
    std::int64_t nodes = 0;
};

} // namespace quor
