#pragma once
// One table: its game state, the driver that moves a deal from phase to phase,
// the human's input and the moves that arrive from other copies. Everything
// visible, sent or decided elsewhere goes through the seams given at
// construction; a process may hold several tables.

#include <cstdint>
#include <optional>
#include <string>

#include "core/ComputerPlayers.h"
#include "core/GameState.h"
#include "core/SeriesServices.h"
#include "core/Shuffle.h"
#include "core/TableControls.h"
#include "core/TableLink.h"
#include "core/TableView.h"

namespace quor {

struct TableSettings {
    bool AnimateCards = true;
    bool ShowCardsAtEnd = false;
};

struct TableSeams {
    ITableView& view;
    ITableLink& link;
    IComputerPlayers& computer;
    IPlayerRecords& records;
    IOnlineServices& online;
};

inline constexpr int kMoveClockSeconds = 26;

class Table {
  public:
    // seed: nullopt seeds the shuffle from std::random_device.
    Table(TableSeams seams, std::optional<std::uint64_t> seed = std::nullopt);

    TGameState& State() { return g_; }
    const TGameState& State() const { return g_; }
    const TTableControls& Controls() const { return controls_; }
    TableSettings& Settings() { return settings_; }

    // The seat shown at a place and back, by this copy's rotation.
    int SeatOfPlace(int place) const { return g_.SeatAtPlace[place]; }
    int PlaceOfSeat(int seat) const;

    // Deal and driver.
    void StartDeal(bool continuing);
    void Timer1Timer();
    void EndOfDeal();
    // Books a finished deal with the totals the tricks window has shown.
    void ScoreDeal(int total1, int total2);
    void EndSeries();

    // Auction and play.
    void AuctionStep(bool announce);
    void PlayCard(int place, int slot, bool announce);
    void GatherTrick();

    // The human's input.
    void Button7Click();
    void Button8Click();
    // The tournament panel's button: opens the auction at seat 1, and ends a finished match.
    void TourneyPanelButtonClick();
    void HumanCall(int code);
    void AuctionOkClick();
    // The auction dialog's own close request: refused while the auction runs.
    bool AuctionDialogMayClose() const { return g_.BidDialogMayClose != 0; }
    // A released mouse button (not the right one) over slot `slot` of a hand area (0: no card hit).
    void CardAreaRelease(int place, int slot);
    // The hand cursor: the card may be played now by the human.
    bool CardPlayable(int place, int slot) const;
    // Whether a card of the hand area may be spoken by a right click (it is visible).
    bool CardVisible(int place) const;
    void KeyF2();
    // "Exit to menu" confirmed with Yes in the middle of a series.
    void QuitTable();
    // Closing the window confirmed during a series.
    void CloseDuringSeries();

    // Moves from other copies (sending off). Moves that do not fit the state are dropped.
    void RemoteOpenAuction();
    void RemoteCall(int code);
    void RemoteCloseAuction();
    void RemoteCloseSummary();
    void RemoteCard(int slot);
    void RemoteGather();
    // The deck of the host (direct table) or of the tournament server; false when malformed.
    bool ReceiveDeck(const std::string& text);
    bool ReceiveServerDeck(const std::string& text);

  private:
    friend class TableTestAccess;

    // The player whose turn it is at a place is the computer at this copy.
    bool ComputerCallsAt(int place) const;
    bool ComputerPlaysAt(int place) const;
    bool MayGatherHere() const;
    void OpenAuctionHere();
    void LoadPlayerTotals(bool& failed);
    void GiveOutDeck();
    void FillSeatRotation();
    void ResolveTrick();
    void ApplySeriesRules(bool allPassed);
    void Send(const std::string& frame);
    void RestartMoveClock(int place);
    void ClearMoveClocks();
    void BackToMenu();
    void Changed() { seams_.view.ControlsChanged(); }
    bool ParseDeck(const std::string& text);

    TableSeams seams_;
    TGameState g_;
    TTableControls controls_;
    TableSettings settings_;
    GameRandom random_;
};

} // namespace quor
