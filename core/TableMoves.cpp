// The one entry for moves: the checks every call and card passes, whoever
// made it, the players behind the places, and the queue of what arrives from
// other copies while the table is inside a view call.

#include "core/AuctionRules.h"
#include "core/PlayRules.h"
#include "core/Seats.h"
#include "core/Table.h"

namespace quor {

void Table::ChoosePlayers(bool computerAtOwnSeat) {
    computerAtOwnSeat_ = computerAtOwnSeat;
    players_[4] = computerAtOwnSeat ? static_cast<ISeatPlayer*>(&computer_) : &human_;
    // The host's seats that no client has taken are the computer's: one client
    // sits opposite (place 2), three take all. A joined copy and a server
    // table hear every other seat from the link.
    const int clients = g_.LastClientIndex + 1;
    for (int place = 1; place <= 3; ++place) {
        bool computerHere = g_.IsLocalTable();
        if (g_.IsHost()) computerHere = clients == 0 || (clients == 1 && place != 2);
        players_[place] = computerHere ? static_cast<ISeatPlayer*>(&computer_) : &remote_;
    }
}

ISeatPlayer& Table::MoverAt(int place) const {
    // In the play the declarer moves for the dummy.
    if (IsPlayPhase(g_.Phase) && g_.Dummy != 0 && place == g_.Dummy) return *players_[g_.Declarer];
    return *players_[place];
}

MoveRefusal Table::CheckMover(int place, PlayerKind by) const {
    return MoverAt(place).Kind() == by ? MoveRefusal::None : MoveRefusal::NotThisPlayer;
}

MoveRefusal Table::CheckCall(int seat, int code, PlayerKind by) const {
    if (!g_.Running) return MoveRefusal::NotRunning;
    if (!IsCallPhase(g_.Phase) || g_.AuctionOver) return MoveRefusal::WrongPhase;
    // Nobody calls before "To begin"; a remote call opens the auction at a joined copy.
    if (g_.AuctionStage != kAuctionOpen && by != PlayerKind::Remote) return MoveRefusal::WrongPhase;
    if (seat < 1 || seat > 4 || PlaceOfTableSeat(seat) != g_.Phase) return MoveRefusal::OutOfTurn;
    if (const MoveRefusal r = CheckMover(g_.Phase, by); r != MoveRefusal::None) return r;
    if (code != kPass && !IsBid(code)) return MoveRefusal::NotACall;
    if (!IsCallAllowed(g_, code)) return MoveRefusal::BidNotAbove;
    return MoveRefusal::None;
}

MoveRefusal Table::CheckPlay(int place, int slot, PlayerKind by) const {
    if (!g_.Running) return MoveRefusal::NotRunning;
    if (!IsPlayPhase(g_.Phase)) return MoveRefusal::WrongPhase;
    if (place != PlaceToPlay(g_.Phase)) return MoveRefusal::OutOfTurn;
    if (const MoveRefusal r = CheckMover(place, by); r != MoveRefusal::None) return r;
    if (slot < 1 || slot > 13 || g_.Hands[place][slot].IsNone()) return MoveRefusal::EmptySlot;
    if (IsWrongCard(g_, place, slot)) return MoveRefusal::NotFollowingSuit;
    return MoveRefusal::None;
}

int Table::PlaceAwaiting(PlayerKind by) const {
    if (!g_.Running) return 0;
    if (IsCallPhase(g_.Phase) && !g_.AuctionOver) return players_[g_.Phase]->Kind() == by ? g_.Phase : 0;
    if (IsPlayPhase(g_.Phase)) {
        const int place = PlaceToPlay(g_.Phase);
        return MoverAt(place).Kind() == by ? place : 0;
    }
    return 0;
}

MoveRefusal Table::Call(int seat, int code, PlayerKind by) {
    const MoveRefusal refusal = CheckCall(seat, code, by);
    if (refusal != MoveRefusal::None) return refusal;
    BusyScope busy(*this);
    ApplyCall(seat, code, by);
    return MoveRefusal::None;
}

MoveRefusal Table::Play(int place, int slot, PlayerKind by) {
    const MoveRefusal refusal = CheckPlay(place, slot, by);
    if (refusal != MoveRefusal::None) return refusal;
    BusyScope busy(*this);
    ApplyCard(place, slot, by);
    return MoveRefusal::None;
}

void Table::ApplyCall(int seat, int code, PlayerKind by) {
    const int place = PlaceOfTableSeat(seat);
    if (by == PlayerKind::Remote) {
        // A call from another copy also opens the auction here.
        g_.AuctionStage = kAuctionOpen;
        controls_.Timer1Enabled = true;
    }
    WriteCall(g_, seat, code);
    g_.Phase = static_cast<Byte>(NextSeat(place));
    // A remote copy has sent its own call; only this copy's calls go out.
    AuctionStep(by != PlayerKind::Remote);
    RestartMoveClock(g_.AuctionOver ? PlaceOfSeat(1) : g_.Phase);
}

void Table::ApplyCard(int place, int slot, PlayerKind by) {
    if (by == PlayerKind::Remote) controls_.Timer1Enabled = true;
    PlayCard(place, slot, by != PlayerKind::Remote);
    const bool trickComplete = g_.Phase == kPhaseTrickComplete;
    if (trickComplete && MayGatherHere()) {
        // The other copies see the card before the trick may be gathered.
        if (by != PlayerKind::Human && !g_.IsLocalTable()) {
            Changed();
            seams_.view.Pause(2000);
        }
        controls_.Button7.enabled = true;
    }
    if (by == PlayerKind::Human) seams_.view.RestoreCursor();
    if (!trickComplete)
        RestartMoveClock(PlaceToPlay(g_.Phase));
    else if (by == PlayerKind::Human || !MayGatherHere())
        RestartMoveClock(PlaceOfSeat(1));
    Changed();
}

void Table::Receive(LinkMove move) {
    // Closing the summary changes no state: it must reach the modal tricks
    // window this copy may be waiting in.
    if (move.kind == LinkMove::Kind::CloseSummary && !move.fromClient) {
        seams_.view.CloseTricksWindow();
        return;
    }
    if (busy_ > 0) {
        queue_.push_back(std::move(move));
        return;
    }
    ApplyLinkMove(move);
}

void Table::DrainQueue() {
    if (draining_) return;
    draining_ = true;
    while (!queue_.empty() && busy_ == 0) {
        const LinkMove move = std::move(queue_.front());
        queue_.pop_front();
        ApplyLinkMove(move);
    }
    draining_ = false;
}

namespace {

// The role that sits at a host seat: the host at 4, the first client at 2,
// the second at 1, the third at 3.
int RoleAtHostSeat(int seat) {
    static constexpr int kRole[5] = {0, 3, 2, 4, 1};
    return seat >= 1 && seat <= 4 ? kRole[seat] : 0;
}

} // namespace

MoveRefusal Table::CheckClientFrame(const LinkMove& move) const {
    // The host alone opens and closes the auction, gathers and closes the summary.
    if (move.kind != LinkMove::Kind::Call && move.kind != LinkMove::Kind::Card)
        return MoveRefusal::NotThisPlayer;
    if (!g_.Running) return MoveRefusal::NotRunning;
    if (move.kind == LinkMove::Kind::Call) {
        // The host opens the auction before any client may call.
        if (!IsCallPhase(g_.Phase) || g_.AuctionStage != kAuctionOpen) return MoveRefusal::WrongPhase;
        const int seat = g_.SeatAtPlace[g_.Phase];
        if (RoleAtHostSeat(seat) != move.senderRole) return MoveRefusal::OutOfTurn;
        return CheckCall(seat, move.value, PlayerKind::Remote);
    }
    if (!IsPlayPhase(g_.Phase)) return MoveRefusal::WrongPhase;
    const int place = PlaceToPlay(g_.Phase);
    // The declarer's copy plays the dummy's cards.
    const int mover = g_.Dummy != 0 && place == g_.Dummy ? g_.Declarer : place;
    if (RoleAtHostSeat(g_.SeatAtPlace[mover]) != move.senderRole) return MoveRefusal::OutOfTurn;
    return CheckPlay(place, move.value, PlayerKind::Remote);
}

void Table::ApplyLinkMove(const LinkMove& move) {
    BusyScope busy(*this);
    CatchUpWithDriver(move);
    if (move.fromClient) {
        // Checked before it is relayed: a refused frame reaches no other copy.
        if (CheckClientFrame(move) != MoveRefusal::None) {
            ++refused_;
            return;
        }
        seams_.link.RelayFrom(move.senderRole, move.frame);
        g_.AuctionStage = kAuctionOpen;
    }
    bool applied = true;
    switch (move.kind) {
    case LinkMove::Kind::OpenAuction:
        applied = g_.Running && g_.AuctionStage == kAuctionWaiting;
        RemoteOpenAuction();
        break;
    case LinkMove::Kind::Call:
        applied = IsCallPhase(g_.Phase) &&
                  Call(g_.SeatAtPlace[g_.Phase], move.value, PlayerKind::Remote) == MoveRefusal::None;
        break;
    case LinkMove::Kind::CloseAuction:
        applied = g_.Running && g_.AuctionOver && IsCallPhase(g_.Phase);
        RemoteCloseAuction();
        break;
    case LinkMove::Kind::CloseSummary:
        seams_.view.CloseTricksWindow();
        break;
    case LinkMove::Kind::Card:
        applied = IsPlayPhase(g_.Phase) &&
                  Play(PlaceToPlay(g_.Phase), move.value, PlayerKind::Remote) == MoveRefusal::None;
        break;
    case LinkMove::Kind::Gather:
        applied = g_.Running && g_.Phase == kPhaseTrickComplete;
        RemoteGather();
        break;
    case LinkMove::Kind::Deck:
        applied = ReceiveDeck(move.text);
        break;
    case LinkMove::Kind::ServerDeck:
        applied = ReceiveServerDeck(move.text);
        break;
    case LinkMove::Kind::RelayOnly:
        applied = false;
        break;
    case LinkMove::Kind::Interrupted:
        ApplyInterruption(static_cast<Interruption>(move.value));
        break;
    case LinkMove::Kind::ServerEnded:
        ApplyServerEnd(static_cast<ServerEnd>(move.value), move.senderRole);
        break;
    }
    if (!applied) ++refused_;
}

void Table::Interrupt(Interruption cause) {
    if (busy_ > 0) {
        // The table may be waiting inside one of these windows.
        if (InterruptionEndsTable(cause)) {
            g_.BidDialogMayClose = 1;
            if (cause == Interruption::LostConnection && g_.BidDialogOpen) {
                g_.BidDialogOpen = 0;
                seams_.view.CloseAuctionDialog();
            }
            if (cause == Interruption::LostConnection) seams_.view.CloseTricksWindow();
        }
        queue_.push_back(LinkMove::Of(LinkMove::Kind::Interrupted, static_cast<int>(cause)));
        return;
    }
    ApplyInterruption(cause);
}

bool Table::InterruptionEndsTable(Interruption cause) const {
    if (!g_.Running) return false;
    if (cause == Interruption::Abort) return true;
    // Once the series may be left, the others leaving is no fault; nor when
    // the session's last deal is played out and only its booking is due here,
    // since a quicker copy may leave as soon as it has booked it.
    const bool lastDealPlayed =
        SessionDealNo() % 4 == 0 && (g_.Phase == kPhaseAllGathered || g_.Phase == kPhaseDealOver ||
                                     (g_.Phase == kPhaseAuctionClosed && g_.AuctionOver && g_.Contract == 0));
    return !g_.ExitAllowed && !lastDealPlayed;
}

void Table::ApplyInterruption(Interruption cause) {
    if (!InterruptionEndsTable(cause)) return;
    BusyScope busy(*this);
    g_.Running = 0;
    interrupted_ = true;
    queue_.clear();
    seams_.view.PlaySound("WWrongs", false);
    controls_.ChatInputEnabled = false;
    if (cause == Interruption::LostConnection) {
        g_.BidDialogMayClose = 1;
        if (g_.BidDialogOpen) {
            g_.BidDialogOpen = 0;
            seams_.view.CloseAuctionDialog();
        }
        seams_.view.CloseTricksWindow();
    }
    seams_.view.ShowInterruptedNotice();
    seams_.view.HideTable();
    seams_.link.CloseConnections();
    BackToMenu();
}

void Table::SetRoleNames(const OneBased<std::string, 4>& namesByRole) {
    roleNames_ = namesByRole;
    ShowRoleNames();
    Changed();
}

void Table::ShowRoleNames() {
    if (!g_.IsNetworkTable()) return;
    static constexpr int kSeatOfRole[5] = {0, 4, 2, 1, 3};
    for (int role = 1; role <= 4; ++role)
        if (!roleNames_[role].empty()) g_.PlaceNames[PlaceOfSeat(kSeatOfRole[role])] = roleNames_[role];
}

void Table::ReportFault(const std::string& what) {
    seams_.view.ShowFault(what);
}

} // namespace quor
