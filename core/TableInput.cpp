// The human's buttons, clicks on the card areas and the F2 key.

#include "core/PlayRules.h"
#include "core/Seats.h"
#include "core/Table.h"
#include "core/TableMessages.h"

namespace quor {

// One button moves the deal on. It opens the auction, gathers a finished trick, or starts the next
// deal; at a tournament table it asks the server with "bnext" instead.
void Table::Button7Click() {
    if (busy_ > 0 || !controls_.Button7.visible || !controls_.Button7.enabled) return;
    BusyScope busy(*this);
    if (g_.AuctionStage == kAuctionWaiting) {
        OpenAuctionHere();
        return;
    }
    if (g_.Phase == kPhaseTrickComplete) {
        GatherTrick();
        Send(HFrame("slit", g_.OwnNumber()));
        // The clock moves to the next mover. Once every trick is gathered it goes to seat 1's
        // place. RestartMoveClock does nothing off tournament tables.
        if (g_.Phase != kPhaseAllGathered)
            RestartMoveClock(PlaceToPlay(g_.Phase));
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
    g_.AuctionStage = kAuctionOpen;
    controls_.Button7.enabled = false;
    controls_.Button7.caption = Caption::Ok;
    controls_.TourneyPanelButtonEnabled = false;
    RestartMoveClock(g_.Phase);
    g_.BidDialogOpen = 1;
    seams_.view.OpenAuctionDialog();
    // The call passes false, so the opening step sends no "tg"; other copies get "show". The timer
    // starts only afterwards, so computer callers wait until the dialog is up.
    AuctionStep(false);
    controls_.Timer1Enabled = true;
    Send(HFrame("show", g_.OwnNumber()));
    controls_.HelpContext = 5;
    Changed();
}

void Table::TourneyPanelButtonClick() {
    if (busy_ > 0 || !g_.IsTournamentTable() || !controls_.TourneyPanelButtonEnabled) return;
    BusyScope busy(*this);
    if (g_.AuctionStage == kAuctionWaiting)
        OpenAuctionHere();
    else
        EndMatch();
}

void Table::Button8Click() {
    if (busy_ > 0) return;
    // Apart from busy_, the only gate is ExitAllowed inside EndMatch.
    EndMatch();
}

void Table::EndMatch() {
    if (!g_.ExitAllowed) return;
    BusyScope busy(*this);
    if (g_.IsTournamentTable() && g_.TourneySeat == 1) {
        // The match result for the server: the balance of each seat, seats 1..4.
        const auto field = [](int v) {
            std::string s = std::to_string(v);
            return std::string(s.size() < 7 ? 7 - s.size() : 0, ' ') + s;
        };
        const int b = g_.DealBalance;
        // Seats 1 and 2 are partners, so both get the balance, and seats 3 and 4 get its negation.
        seams_.link.SendToServer("o" + field(b) + field(b) + field(-b) + field(-b));
    }
    if (g_.IsTournamentTable()) ClearMoveClocks();
    EndSeries();
}

void Table::HumanCall(int code) {
    if (busy_ > 0) return;
    Call(g_.SeatAtPlace[4], code, PlayerKind::Human);
}

bool Table::CardPlayable(int place, int slot) const {
    return CheckPlay(place, slot, PlayerKind::Human) == MoveRefusal::None;
}

void Table::CardAreaRelease(int place, int slot) {
    if (busy_ > 0) return;
    // Only a failure to follow suit plays a sound; other refusals are silent.
    if (Play(place, slot, PlayerKind::Human) == MoveRefusal::NotFollowingSuit)
        seams_.view.PlaySound("WWrongs", false);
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
    if (busy_ > 0) return;
    BusyScope busy(*this);
    // Outside a running deal, F2 does nothing.
    if (g_.Running) seams_.view.ShowTricksWindow(false);
}

} // namespace quor
