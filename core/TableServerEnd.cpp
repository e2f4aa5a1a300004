// How a match at a tournament server's table ends: the server's word that it
// is over, another player leaving or running out of time, the own move clock
// running out, or the link breaking; and the clock's second-by-second count.

#include "core/Table.h"
#include "core/TableMessages.h"

namespace quor {

void Table::SetSeatNames(const OneBased<std::string, 4>& namesBySeat) {
    if (!g_.IsTournamentTable()) return;
    for (int seat = 1; seat <= 4; ++seat)
        if (!namesBySeat[seat].empty()) g_.PlaceNames[PlaceOfSeat(seat)] = namesBySeat[seat];
    for (int place = 1; place <= 4; ++place)
        seams_.view.DrawPlate(place, place == g_.Phase && !g_.AuctionOver);
    Changed();
}

void Table::ServerTableEnded(ServerEnd how, int seat) {
    if (!g_.IsTournamentTable()) return;
    if (busy_ > 0) {
        // A match that ends under the player's hands: the windows waiting for a move close at once.
        if (how != ServerEnd::MatchOver && g_.Running) {
            g_.BidDialogMayClose = 1;
            if (g_.BidDialogOpen) {
                g_.BidDialogOpen = 0;
                seams_.view.CloseAuctionDialog();
            }
            seams_.view.CloseTricksWindow();
        }
        LinkMove move = LinkMove::Of(LinkMove::Kind::ServerEnded, static_cast<int>(how));
        move.senderRole = seat;
        queue_.push_back(std::move(move));
        return;
    }
    ApplyServerEnd(how, seat);
}

void Table::ApplyServerEnd(ServerEnd how, int seat) {
    if (!g_.IsTournamentTable() || !g_.Running) return;
    BusyScope busy(*this);
    ITableView& view = seams_.view;
    controls_.ChatInputEnabled = false;
    ClearMoveClocks();
    if (how == ServerEnd::MatchOver) {
        // The match may be left now, whatever this copy's last deal still shows.
        matchOverByServer_ = true;
        g_.ExitAllowed = 1;
        controls_.Button8 = TButtonState{Caption::ExitToMenu, true, true};
        Changed();
        return;
    }
    g_.BidDialogMayClose = 1;
    if (g_.BidDialogOpen) {
        g_.BidDialogOpen = 0;
        view.CloseAuctionDialog();
    }
    using Notice = ITableView::ServerNotice;
    const std::string name = seat >= 1 && seat <= 4 ? g_.PlaceNames[PlaceOfSeat(seat)] : std::string();
    switch (how) {
    case ServerEnd::PlayerLeft:
        view.PlaySound("WWrongs", false);
        view.ShowServerNotice(Notice::PlayerLeft, name);
        break;
    case ServerEnd::PlayerTimedOut:
        view.PlaySound("WKoGutX", false);
        view.ShowServerNotice(Notice::PlayerTimedOut, name);
        break;
    case ServerEnd::OwnTimeUp:
        seams_.link.SendToServer("TOut");
        view.PlaySound("WWrongs", false);
        view.ShowServerNotice(Notice::OwnTimeUp, {});
        break;
    case ServerEnd::LinkLost:
        view.ShowServerNotice(Notice::LostConnection, {});
        break;
    case ServerEnd::MatchOver:
        break;
    }
    g_.ExitAllowed = 1;
    seams_.link.CloseConnections();
    controls_.Button7.enabled = false;
    controls_.TourneyPanelButtonEnabled = false;
    controls_.Button8 = TButtonState{Caption::ExitToMenu, true, true};
    g_.Phase = kPhaseDealOver;
    Changed();
}

void Table::MoveClockTick() {
    if (!g_.IsTournamentTable() || !g_.Running || g_.MoveClock <= 0) return;
    --g_.MoveClock;
    seams_.view.DrawMoveClocks();
    if (g_.MoveClockPlace != 4) return;
    if (g_.MoveClock > 7)
        seams_.view.PlaySound("STimerA", false);
    else if (g_.MoveClock > 0)
        seams_.view.PlaySound("STimerB", false);
    else
        ServerTableEnded(ServerEnd::OwnTimeUp);
}

} // namespace quor
