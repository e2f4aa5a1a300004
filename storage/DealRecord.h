#pragma once
// A finished deal as a record that can be kept and shared: the cards as dealt,
// the calls, the cards in the order played, the contract and the points.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/DealScore.h"
#include "core/GameState.h"

namespace quor {

class DealRecordError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct DealRecord {
    int board = 1;
    OneBased<std::vector<CardCode>, 4> hands; // by seat (1 West .. 4 South), 13 cards each as dealt
    int dealer = 1;                           // the seat of the first call
    std::vector<int> calls;                   // codes in the order made
    int contract = 0;                         // 0 when every seat passed
    int declarer = 0;                         // seat
    std::vector<CardCode> play;               // in the order played
    int declarerTricks = 0;
    ScoreItems westEast, northSouth;
};

// The record of the finished deal of a local table (seats and places coincide).
// Throws DealRecordError when the state holds no finished deal.
DealRecord RecordOfFinishedDeal(const TGameState& g, const DealScoreResult& booked);

// The deck that deals the record's hands to their seats at a local table.
CardList DeckOfRecord(const DealRecord& record);

// Checks the record against the rules: whole hands, an auction that ends with
// this contract and declarer, every card legal and held, and the tricks and
// points that the play gives. Returns the points worked out from the play;
// throws DealRecordError with the first fault.
DealScoreResult CheckDealRecord(const DealRecord& record);

} // namespace quor
