#pragma once
// Everything the table shows or plays goes through this interface: the main
// window implements it, tests record it, quor-cli keeps it silent. Calls that
// take time (flights, waiting sounds, pauses, modal windows) return when they
// are over; the window keeps painting meanwhile.

#include <string>
#include <string_view>

#include "core/Cards.h"
#include "core/ComputerPlayers.h"

namespace quor {

class ITableView : public IThinkingObserver {
  public:
    // The table's controls (Table::Controls()) changed.
    virtual void ControlsChanged() = 0;

    // Screens.
    virtual void LayOutTable() = 0; // from the menu to the table; clears the table and the card areas
    virtual void HideTable() = 0;
    virtual void ShowMenu() = 0;
    virtual void SetMusicPlaying(bool playing) = 0;
    virtual void ShowChatArea(bool clearLines) = 0;

    // Hands, indicators and the table centre.
    virtual void DrawHand(int place, bool faceUp) = 0;
    virtual void DrawPlate(int place, bool leads) = 0;
    virtual void DrawDealPanel(bool withContract) = 0;
    // score, middle: a value, or kTabletClear / kTabletKeep.
    virtual void DrawTablet(int team, int score, int middle, int tricks, bool withFrame) = 0;
    virtual void DrawTableCard(int place, CardCode card) = 0;
    virtual void ClearTableCentre() = 0;
    virtual void ShowWaitingForHost(int place) = 0; // "Expectation of the server..." in that card area
    virtual void DrawMoveClocks() = 0;

    // Animations: a card from its spot in the hand (slot in an open hand, the
    // middle of a hidden one) to the place's spot on the table; a trick to its winner.
    virtual void FlyCard(int place, int fromSlot, bool openHand, CardCode card) = 0;
    virtual void FlyTrickToWinner() = 0;

    virtual void PlaySound(std::string_view name, bool wait) = 0;
    virtual void Pause(int milliseconds) = 0;
    virtual void RestoreCursor() = 0;

    // Dialogs.
    virtual void OpenAuctionDialog() = 0;
    virtual void RefreshAuctionDialog() = 0; // enabled buttons and the table of calls
    virtual void CloseAuctionDialog() = 0;
    // Modal; with scoring it shows the deal the table has just booked (Table::BookedDeal).
    virtual void ShowTricksWindow(bool scoring) = 0;
    virtual void CloseTricksWindow() = 0;
    virtual void ShowEndOfGameDialog(int topTenPlace) = 0;
    virtual void ShowWorldTopTenSubmission(int newTotal) = 0;
    // A roster file that could not be read when the series started.
    virtual void ShowReadError(const std::string& path) = 0;
    // A fault of this copy's computer players that the deal went on without (English, for the log).
    virtual void ShowFault(const std::string& what) = 0;
    // "One of player has interrupted game!": a network table ended because a copy left.
    virtual void ShowInterruptedNotice() {}
    // The end of a match at a server table that the player is told of:
    // another player left or ran out of time (with that place's name), this
    // copy's own time ran out, or the link to the server broke.
    enum class ServerNotice { PlayerLeft, PlayerTimedOut, OwnTimeUp, LostConnection };
    virtual void ShowServerNotice(ServerNotice /*which*/, const std::string& /*placeName*/) {}
};

inline constexpr int kTabletClear = -1000000;
inline constexpr int kTabletKeep = -2000000;

} // namespace quor
