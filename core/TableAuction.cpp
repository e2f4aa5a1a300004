// The processing after every call and the human's calls.

#include "core/AuctionRules.h"
#include "core/CardSets.h"
#include "core/Seats.h"
#include "core/Table.h"
#include "core/TableMessages.h"

namespace quor {

void Table::AuctionStep(bool announce) {
    ITableView& view = seams_.view;
    const int highest = FindContract(g_).contract;
    for (int b = 1; b <= kHighestBid; ++b) controls_.BidEnabled[b] = g_.Phase == 4 && b > highest;
    controls_.PassEnabled = g_.Phase == 4;
    controls_.OkEnabled = false;
    g_.BidDialogMayClose = 0;
    RebuildLastCalls(g_);
    view.RefreshAuctionDialog();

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
        controls_.OkEnabled =
            g_.IsTournamentTable() ? g_.TourneySeat == 1 : (g_.IsLocalTable() || g_.IsHost());
        const ContractFound found = FindContract(g_);
        g_.Contract = static_cast<Byte>(found.contract);
        g_.TricksNeeded = found.contract ? static_cast<Byte>(BidLevel(found.contract) + 6) : 0;
        g_.Trump = TrumpOfContract(found.contract);
        if (found.contract) {
            g_.Declarer = static_cast<Byte>(PlaceOfSeat(found.declarerSeat));
            g_.Dummy = static_cast<Byte>(Partner(g_.Declarer));
            for (int p = 1; p <= 4; ++p) g_.SeatRoles[p] = 2;
            g_.SeatRoles[g_.Declarer] = 1;
            g_.SeatRoles[g_.Dummy] = 3;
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
            g_.DealBalance = g_.Scores[2] - g_.Scores[1];
            g_.NewTotal = g_.ProfileScore + g_.DealBalance;
        }
        view.RefreshAuctionDialog();
    }
    if (announce && latest != kNoCall) Send(HFrame("tg", latest, g_.OwnNumber()));
    Changed();
}

void Table::HumanCall(int code) {
    if (g_.Phase != 4 || g_.AuctionOver) return;
    const bool legal = code == kPass || (IsBid(code) && code > FindContract(g_).contract);
    if (!legal) return;
    WriteCall(g_, g_.SeatAtPlace[4], code);
    g_.Phase = 1;
    AuctionStep(true);
    RestartMoveClock(g_.AuctionOver ? PlaceOfSeat(1) : g_.Phase);
}

void Table::AuctionOkClick() {
    if (!controls_.OkEnabled || !g_.AuctionOver) return;
    g_.Phase = kPhaseAuctionClosed;
    Send(HFrame("clos", g_.OwnNumber()));
    g_.BidDialogMayClose = 1;
    g_.BidDialogOpen = 0;
    controls_.OkEnabled = false;
    seams_.view.CloseAuctionDialog();
    Changed();
}

} // namespace quor
