#pragma once
// Helpers shared by the search tests: positions written as card lists, and a
// plain minimax over every legal card (no rule, no claim, no table) to check
// the searches against where none of those may act.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "ai/SearchPosition.h"

namespace quor::testing {

CardCode Card(const char* utf8);
CardList Pile(std::initializer_list<const char*> cards);

struct PositionSpec {
    std::vector<std::vector<const char*>> hands; // P0..P3, any order
    std::vector<const char*> trick;              // cards played to the trick so far
    std::vector<const char*> ownPile;
    std::vector<const char*> otherPile;
    int oddTricks = 0;
    int evenTricks = 0;
    int side = 1;
    char trump = kNoTrump;
    int contract = 5;
    int trickNo = 1;
};
SearchPosition MakePosition(const PositionSpec& spec);

struct MinimaxResult {
    OneBased<int, 13> row; // from the side to move's view, 100000 for cards not playable
    std::int64_t nodes = 0;
    int hopelessChoices = 0; // nodes where every card left the other side 95000 or more
};
MinimaxResult PlainMinimax(const SearchPosition& pos);

} // namespace quor::testing
