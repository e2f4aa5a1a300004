// The driver's tick, the end of a deal and the series rules for the buttons.

#include <cstdlib>

#include "core/CardSets.h"
#include "core/Seats.h"
#include "core/Table.h"
#include "core/TableMessages.h"
#include "core/TricksWindowPoints.h"

namespace quor {

int Table::SessionDealNo() const {
    // The copies of a direct or a server table (and the game server's own
    // copy) count the deals of their series alike; the players' own deal
    // counts may differ, and would part them on the first caller and the end
    // of the session.
    return g_.IsLocalTable() ? g_.DealNo : g_.SeriesDeals;
}

void Table::OpenPlay() {
    const int leader = NextSeat(g_.Declarer);
    g_.Phase = PlayPhaseOf(leader);
    g_.TrickLeader = static_cast<Byte>(leader);
    g_.TrickOpener = static_cast<Byte>(leader);
    RestartMoveClock(leader);
}

void Table::CatchUpWithDriver(const LinkMove& move) {
    if (!g_.Running) return;
    // The sender's table has already taken the step this copy's next tick
    // would take: the lead after the auction, the booking of a finished deal.
    if (move.kind == LinkMove::Kind::Card && g_.Phase == kPhaseAuctionClosed && g_.Contract != 0) OpenPlay();
    if ((move.kind == LinkMove::Kind::Deck || move.kind == LinkMove::Kind::ServerDeck) &&
        g_.Phase == kPhaseAllGathered)
        EndOfDeal();
}

bool Table::MayGatherHere() const {
    return g_.IsTournamentTable() ? g_.TourneySeat == 1 : (g_.IsLocalTable() || g_.IsHost());
}

void Table::Timer1Timer() {
    // A tick inside a view call is dropped: the next tick asks again.
    if (busy_ > 0) return;
    BusyScope busy(*this);
    if (!g_.Running) return;
    if (g_.Phase > kPhasePlayBase && controls_.Timer1Interval != 300) {
        controls_.Timer1Interval = 300;
        Changed();
    }

    if (!g_.AuctionOver && IsCallPhase(g_.Phase)) {
        ISeatPlayer& player = *players_[g_.Phase];
        const int seat = g_.SeatAtPlace[g_.Phase];
        if (const std::optional<int> code = player.ChooseCall(g_, seat)) Call(seat, *code, player.Kind());
        return;
    }

    if (g_.Phase == kPhaseAuctionClosed && g_.Contract == 0) {
        controls_.Timer1Enabled = false;
        controls_.Button7.caption = Caption::NextGame;
        for (int p = 1; p <= 4; ++p) seams_.view.DrawHand(p, true);
        g_.Phase = kPhaseDealOver;
        g_.ExitAllowed = g_.IsLocalTable() ? 1 : (SessionDealNo() % 4 == 0 ? 1 : 0);
        ApplySeriesRules(true);
        return;
    }

    if (g_.Phase == kPhaseAuctionClosed) {
        OpenPlay();
        return;
    }

    if (IsPlayPhase(g_.Phase)) {
        const int place = PlaceToPlay(g_.Phase);
        ISeatPlayer& player = MoverAt(place);
        if (const std::optional<int> slot = player.ChooseCard(g_, place, seams_.view))
            Play(place, *slot, player.Kind());
        return;
    }

    if (g_.Phase == kPhaseAllGathered) EndOfDeal();
}

void Table::BookDeal() {
    booked_ = TricksWindowPoints(g_);
    const int total1 = booked_.side1.All();
    const int total2 = booked_.side2.All();
    g_.Scores[1] += total1;
    g_.Scores[2] += total2;
    seams_.view.DrawTablet(1, g_.Scores[1], total1, g_.TricksWon[1], false);
    seams_.view.DrawTablet(2, g_.Scores[2], total2, g_.TricksWon[2], false);
    g_.Phase = kPhaseDealOver;
    g_.DealMargin = std::abs(total1 - total2);
    g_.DealWinSign = total2 >= total1 ? '+' : '-';
    seams_.view.PlaySound(g_.DealWinSign == '+' ? "WKoGutX" : "WKoBadX", false);
}

void Table::EndOfDeal() {
    // The deal is valued and booked here; the tricks window shows what was booked.
    BookDeal();
    seams_.view.ShowTricksWindow(true);
    if (g_.IsHost() || (g_.IsTournamentTable() && g_.TourneySeat == 1)) Send(HFrame("cloz", g_.OwnNumber()));

    controls_.Button7.caption = Caption::NextGame;
    controls_.Button8.caption = Caption::ExitToMenu;

    if (settings_.ShowCardsAtEnd) {
        GiveOutDeck();
        for (int p = 1; p <= 4; ++p) {
            SortHand(g_, p);
            seams_.view.DrawHand(p, true);
        }
        g_.CardsLeft.Fill(0);
    }

    g_.DealBalance = g_.Scores[2] - g_.Scores[1];
    g_.NewTotal = g_.ProfileScore + g_.DealBalance;
    ApplySeriesRules(false);
    if (g_.IsLocalTable()) {
        seams_.records.RecordDealStatistics(g_);
        seams_.online.SendDealStatistics(g_);
    }
}

void Table::ApplySeriesRules(bool allPassed) {
    TButtonState& b7 = controls_.Button7;
    TButtonState& b8 = controls_.Button8;
    b7.caption = Caption::NextGame;
    b8.caption = Caption::ExitToMenu;
    b7.visible = b8.visible = true;
    const bool sessionEnd = SessionDealNo() % 4 == 0;
    // The button comes on after the pause that lets the other copies catch up.
    int delayedButton7 = 0;

    const auto ratedRows = [&] {
        b7.enabled = !sessionEnd;
        b8.enabled = sessionEnd;
        g_.ExitAllowed = 1;
    };

    if (g_.IsTournamentTable()) {
        b7.enabled = b8.enabled = false;
        if (sessionEnd) {
            g_.ExitAllowed = 1;
            if (allPassed)
                b8.enabled = g_.TourneySeat == 1;
            else
                controls_.TourneyPanelButtonEnabled = g_.TourneySeat == 1;
        } else if (g_.TourneySeat == 1) {
            if (allPassed)
                b7.enabled = true;
            else
                delayedButton7 = 3000;
        }
        if (allPassed && g_.AccountMode == kAccountRated) ratedRows();
        // The server's "e" may come before this copy has ended its last deal.
        if (matchOverByServer_) {
            g_.ExitAllowed = 1;
            b8.enabled = true;
        }
    } else if (g_.IsNetworkTable() && !(allPassed && g_.AccountMode == kAccountRated)) {
        b7.enabled = b8.enabled = false;
        if (sessionEnd) {
            b8.enabled = true;
            g_.ExitAllowed = 1;
        } else if (g_.IsHost()) {
            if (allPassed)
                b7.enabled = true;
            else
                delayedButton7 = 5000;
        }
    } else if (g_.AccountMode == kAccountRated) {
        ratedRows();
    } else {
        b7.enabled = g_.DealNo % 40 != 0;
        b8.enabled = true;
        g_.ExitAllowed = 1;
    }
    Changed();
    if (delayedButton7) {
        seams_.view.Pause(delayedButton7);
        b7.enabled = true;
        Changed();
    }
}

} // namespace quor
