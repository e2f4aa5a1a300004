#pragma once
// The game server's own copy of a match: a table at seat 1 to which every
// seat's frames are applied, so that frames out of turn or against the rules
// are refused before they reach the other copies, and the deals are tallied
// by the rules themselves.

#include <memory>
#include <string>

#include "ai/ComputerPlayers.h"
#include "core/OfflineSeams.h"
#include "core/Table.h"
#include "core/TableView.h"

namespace quor::service {

class RefereeTable {
  public:
    RefereeTable();
    ~RefereeTable();

    // Deals from the deck message; false when it is malformed.
    bool Deal(const std::string& deckMessage);
    // Applies a 50-character h-frame sent by `seat`; false when it was refused.
    bool Apply(int seat, const std::string& frame);

    const TGameState& State() const;
    bool DealOver() const;
    // The seat whose move the table awaits, 0 when none.
    int SeatToMove() const;
    // Deals played to their end, and the series balance of seats 1 and 2.
    int DealsDone() const;
    int BalanceOfSeats12() const;

  private:
    class View;
    class Records;
    void Settle();
    bool MoveAtOwnPlace(const std::string& body) const;
    void ApplyOwnPlaceMove(const std::string& frame);

    std::unique_ptr<View> view_;
    std::unique_ptr<Records> records_;
    OfflineLink link_;
    OfflineServices online_;
    ComputerPlayers computer_;
    std::unique_ptr<Table> table_;
};

// The deck message of a freshly shuffled deck: "b", 52 card codes, 52 rank values.
std::string ShuffledDeckMessage(GameRandom& random);

} // namespace quor::service
