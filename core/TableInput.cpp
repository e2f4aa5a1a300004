// The human's buttons, clicks on the card areas and the F2 key.

#include "core/PlayRules.h"
#include "core/Seats.h"
#include "core/Table.h"
#include "core/TableMessages.h"

namespace quor {

void Table::Button7Click() {
    if (!controls_.Button7.visible || !controls_.Button7.enabled) return;
    if (g_.AuctionStage == 1) {
        OpenAuctionHere();
        return;
    }
    if (g_.Phase == kPhaseTrickComplete) {
        GatherTrick();
        Send(HFrame("slit", g_.OwnNumber()));
        if (g_.Phase != kPhaseAllGathered)
            RestartMoveClock(g_.Phase - kPhasePlayBase);
        else
            RestartMoveClock(PlaceOfSeat(1));
        seams_.view.RestoreCursor();
        return;
    }
    if (g_.Phase == kPhaseDealOver) {
        if (g_.IsTournamentTable()) {
            seams_.link.SendToServer("bnext");
            return;
        }
        controls_.Timer1Enabled = false;
        StartDeal(true);
    }
}

void Table::OpenAuctionHere() {
    g_.AuctionStage = 2;
    controls_.Button7.enabled = false;
    controls_.Button7.caption = Caption::Ok;
    controls_.TourneyPanelButtonEnabled = false;
    RestartMoveClock(g_.Phase);
    g_.BidDialogOpen = 1;
    seams_.view.OpenAuctionDialog();
    AuctionStep(false);
    controls_.Timer1Enabled = true;
    Send(HFrame("show", g_.OwnNumber()));
    controls_.HelpContext = 5;
    Changed();
}

void Table::TourneyPanelButtonClick() {
    if (!g_.IsTournamentTable() || !controls_.TourneyPanelButtonEnabled) return;
    if (g_.AuctionStage == 1)
        OpenAuctionHere();
    else if (g_.ExitAllowed)
        Button8Click();
}

void Table::Button8Click() {
    if (!g_.ExitAllowed) return;
    if (g_.IsTournamentTable() && g_.TourneySeat == 1) {
        // The match result for the server: the balance of each seat, seats 1..4.
        const auto field = [](int v) {
            std::string s = std::to_string(v);
            return std::string(s.size() < 7 ? 7 - s.size() : 0, ' ') + s;
        };
        const int b = g_.DealBalance;
        seams_.link.SendToServer("o" + field(b) + field(b) + field(-b) + field(-b));
    }
    if (g_.IsTournamentTable()) ClearMoveClocks();
    EndSeries();
}

bool Table::CardPlayable(int place, int slot) const {
    if (!g_.Running || slot < 1 || slot > 13 || g_.Hands[place][slot].IsNone()) return false;
    const bool ownTurn = place == 4 && g_.Phase == 14 && g_.Dummy != 4;
    const bool dummyTurn = place == 2 && g_.Phase == 12 && g_.Dummy == 2;
    if (!ownTurn && !dummyTurn) return false;
    return g_.TrickPos == 1 || !IsWrongCard(g_, place, slot);
}

void Table::CardAreaRelease(int place, int slot) {
    if (!g_.Running || slot < 1 || slot > 13 || g_.Hands[place][slot].IsNone()) return;
    const bool ownTurn = place == 4 && g_.Phase == 14 && g_.Dummy != 4;
    const bool dummyTurn = place == 2 && g_.Phase == 12 && g_.Dummy == 2;
    if (!ownTurn && !dummyTurn) return;
    if (g_.TrickPos != 1 && IsWrongCard(g_, place, slot)) {
        seams_.view.PlaySound("WWrongs", false);
        return;
    }
    PlayCard(place, slot, true);
    if (g_.Phase == kPhaseTrickComplete && MayGatherHere()) controls_.Button7.enabled = true;
    seams_.view.RestoreCursor();
    if (g_.Phase == kPhaseTrickComplete)
        RestartMoveClock(PlaceOfSeat(1));
    else
        RestartMoveClock(g_.Phase - kPhasePlayBase);
    Changed();
}

bool Table::CardVisible(int place) const {
    if (place == 4) return true;
    if (g_.Phase == kPhaseDealOver && settings_.ShowCardsAtEnd) return true;
    if (place == g_.Dummy && g_.Dummy != 0) {
        // Once the opening lead has been played: the place before the dummy has fewer than 13 cards.
        const int before = (g_.Dummy + 2) % 4 + 1;
        return g_.CardsLeft[before] < 13;
    }
    return false;
}

void Table::KeyF2() {
    if (g_.Running) seams_.view.ShowTricksWindow(false);
}

} // namespace quor
