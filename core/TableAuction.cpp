// The processing after every call and the human's calls.

#include "core/AuctionRules.h"
#include "core/CardSets.h"
#include "core/Seats.h"
#include "core/Table.h"
#include "core/TableMessages.h"

namespace quor {

// Rebuilds the auction controls and dialog after each call and plays a sound for the newest call.
// Once the auction has closed, it fixes the contract, trump, declarer, dummy and seat roles. If
// every call was a pass, it sets the balance from the current scores instead.
void Table::AuctionStep(bool announce) {
    ITableView& view = seams_.view;
    const int highest = FindContract(g_).contract;
    // The dialog's buttons are the human's: they come on at the human's turn.
    const bool humanCalls = g_.Phase == 4 && PlayerAt(4) == PlayerKind::Human; // place 4 is this copy's own
    // A bid button is enabled only above the highest contract so far. For example, if the highest
    // is 7, only buttons 8 to kHighestBid come on.
    for (int b = 1; b <= kHighestBid; ++b) controls_.BidEnabled[b] = humanCalls && b > highest;
    controls_.PassEnabled = humanCalls;
    controls_.OkEnabled = false;
    g_.BidDialogMayClose = 0;
    RebuildLastCalls(g_);
    view.RefreshAuctionDialog();

    // The rebuilt entry at place 4 chooses the sound and is the call that gets announced.
    const int latest = g_.LastCalls[4];
    if (latest == kPass)
        view.PlaySound("WDiPass", true);
    else if (latest >= 1 && latest <= 25)
        view.PlaySound("WDiPlay", true);
    else if (latest >= 26 && latest <= kHighestBid)
        view.PlaySound("WPlMore", true);

    g_.AuctionOver = AuctionClosed(g_) ? 1 : 0;
    if (g_.AuctionOver) {
        controls_.BidEnabled.Fill(false);
        controls_.PassEnabled = false;
        // Only the copy that may close the auction gets OK: tournament seat 1, or else a local
        // table or the host.
        controls_.OkEnabled =
            g_.IsTournamentTable() ? g_.TourneySeat == 1 : (g_.IsLocalTable() || g_.IsHost());
        const ContractFound found = FindContract(g_);
        g_.Contract = static_cast<Byte>(found.contract);
        // The level plus six gives the tricks needed, so a level-3 contract needs 9. With no
        // contract this is 0.
        g_.TricksNeeded = found.contract ? static_cast<Byte>(BidLevel(found.contract) + 6) : 0;
        g_.Trump = TrumpOfContract(found.contract);
        if (found.contract) {
            // FindContract gives a table seat, and roles are indexed by place, so it is turned
            // here.
            g_.Declarer = static_cast<Byte>(PlaceOfTableSeat(found.declarerSeat));
            g_.Dummy = static_cast<Byte>(Partner(g_.Declarer));
            for (int p = 1; p <= 4; ++p) g_.SeatRoles[p] = kDefenderRole;
            g_.SeatRoles[g_.Declarer] = kDeclarerRole;
            g_.SeatRoles[g_.Dummy] = kDummyRole;
            view.DrawDealPanel(true);
            const int leader = NextSeat(g_.Declarer);
            for (int p = 1; p <= 4; ++p) view.DrawPlate(p, p == leader);
            if (g_.Trump != kNoTrump)
                for (int p = 1; p <= 4; ++p) {
                    SortHand(g_, p);
                    view.DrawHand(p, p == 4);
                }
        } else {
            g_.Declarer = 0;
            g_.Dummy = 0;
            // When every player passed, no deal is booked; the balance comes from the scores as
            // they stand.
            g_.DealBalance = g_.Scores[2] - g_.Scores[1];
            g_.NewTotal = g_.ProfileScore + g_.DealBalance;
        }
        view.RefreshAuctionDialog();
    }
    // OpenAuctionHere passes false, so opening the dialog sends no "tg".
    if (announce && latest != kNoCall) Send(HFrame("tg", latest, g_.OwnNumber()));
    Changed();
}

void Table::AuctionOkClick() {
    if (busy_ > 0 || !controls_.OkEnabled || !g_.AuctionOver) return;
    BusyScope busy(*this);
    // On the driver's next tick this phase either opens play or ends a deal in which every player
    // passed.
    g_.Phase = kPhaseAuctionClosed;
    Send(HFrame("clos", g_.OwnNumber()));
    g_.BidDialogMayClose = 1;
    g_.BidDialogOpen = 0;
    controls_.OkEnabled = false;
    seams_.view.CloseAuctionDialog();
    Changed();
}

} // namespace quor
