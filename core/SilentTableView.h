/*
 * Implements every ITableView call as an empty body. Layout, drawing, card flights, sounds,
 * pauses, dialogs and the thinking notices all return at once. A table driven through it therefore
 * runs its deals at full speed and shows nothing. Any state the table keeps itself still changes
 * as usual.
 */
#pragma once
// A table view that shows and plays nothing: the headless tables (quor-cli,
// the game server's referee) run the real game flow with it.

#include "core/TableView.h"

namespace quor {

// Holds no members, so one instance can serve any table that is given it as its view.
class SilentTableView : public ITableView {
  public:
    void ControlsChanged() override {}
    void LayOutTable() override {}
    void HideTable() override {}
    void ShowMenu() override {}
    void SetMusicPlaying(bool) override {}
    void ShowChatArea(bool) override {}
    void DrawHand(int, bool) override {}
    void DrawPlate(int, bool) override {}
    void DrawDealPanel(bool) override {}
    void DrawTablet(int, int, int, int, bool) override {}
    void DrawTableCard(int, CardCode) override {}
    void ClearTableCentre() override {}
    void ShowWaitingForHost(int) override {}
    void DrawMoveClocks() override {}
    void FlyCard(int, int, bool, CardCode) override {}
    void FlyTrickToWinner() override {}
    void PlaySound(std::string_view, bool) override {}
    // Returns at once, so the flow is never held up by a pause.
    void Pause(int) override {}
    void RestoreCursor() override {}
    void OpenAuctionDialog() override {}
    void RefreshAuctionDialog() override {}
    void CloseAuctionDialog() override {}
    void ShowTricksWindow(bool) override {}
    void CloseTricksWindow() override {}
    // Only the call is answered; no dialog is opened for the player to act on.
    void ShowEndOfGameDialog(int) override {}
    void ShowWorldTopTenSubmission(int) override {}
    void ShowReadError(const std::string&) override {}
    // Faults passed to the view, such as the computer players' faults, are dropped.
    void ShowFault(const std::string&) override {}
    void ThinkingStarted() override {}
    void ThinkingProgress(int) override {}
    void ThinkingFinished() override {}
    void ThirdHandRuleApplied() override {}
};

} // namespace quor
