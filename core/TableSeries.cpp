// The end of a series, and leaving it in the middle.

#include <algorithm>

#include "core/Rating.h"
#include "core/Table.h"

namespace quor {

// Ignored while the table is busy. Resets the network and tournament state for the chosen kind of
// table. A server table waits for the server's first deck; every other kind deals at once.
void Table::StartSeries(const SeriesStart& start) {
    if (busy_ > 0) return;
    BusyScope busy(*this);
    g_.PlayerSlot = static_cast<Byte>(start.playerSlot);
    g_.PlayerName = start.playerName;
    g_.NetGame = start.kind == TableKind::Host || start.kind == TableKind::Client ? 1 : 0;
    g_.NetRole = kNoNetRole;
    g_.TourneyGame = 0;
    g_.AwaitingFirstDeck = 0;
    g_.LastClientIndex = -1;
    interrupted_ = false;
    refused_ = 0;
    switch (start.kind) {
    case TableKind::Local:
        break;
    case TableKind::Host:
        g_.NetRole = kHostRole;
        // LastClientIndex stays -1 with no clients, and two seated clients give 1.
        g_.LastClientIndex = start.seatedClients - 1;
        break;
    case TableKind::Client:
        // The own number is clamped into the client role range, so any number still yields a
        // client role.
        g_.NetRole = static_cast<Byte>(std::clamp<int>(start.ownNumber, kFirstClientRole, kLastClientRole));
        g_.AwaitingFirstDeck = 1;
        break;
    case TableKind::ServerTable:
        // The series starts with the server's first deck.
        g_.TourneyGame = 1;
        g_.TourneySeat = std::clamp(start.ownNumber, 1, 4);
        g_.PlayerSlot = kTourneySlot;
        g_.DealNo = 0;
        ChoosePlayers(start.computerAtOwnSeat);
        computer_.ResetFaultReport();
        return;
    }
    computer_.ResetFaultReport();
    computerAtOwnSeat_ = start.computerAtOwnSeat;
    StartDeal(false);
}

void Table::SetAccountMode(Byte mode) {
    // A mode outside the range is clamped to the nearest end of the range.
    g_.AccountMode = std::clamp<Byte>(mode, kAccountOffline, kAccountRated);
}

void Table::RenamePlayer(int slot, const std::string& name) {
    g_.PlayerSlot = static_cast<Byte>(slot);
    g_.PlayerName = name;
    g_.PlaceNames[4] = name;
    Changed();
}

// Stops the table, hides its buttons, chat and menu items, and starts Timer1 at interval 20.
// EndSeries, QuitTable and an interruption call it as their last step.
void Table::BackToMenu() {
    seams_.view.SetMusicPlaying(true);
    seams_.view.ShowMenu();
    controls_.Timer1Interval = 20;
    controls_.Timer1Enabled = true;
    controls_.MenuQuit = controls_.MenuGenCount = controls_.MenuChangeName = controls_.MenuMConv = false;
    controls_.Button7.visible = controls_.Button8.visible = false;
    controls_.ChatShown = false;
    g_.MenuShown = 1;
    g_.Running = 0;
    controls_.HelpContext = 1;
    Changed();
}

void Table::EndSeries() {
    ITableView& view = seams_.view;
    IOnlineServices& online = seams_.online;
    const bool tournament = g_.IsTournamentTable();
    const bool offlineRecord = g_.AccountMode <= kAccountSignedIn && !tournament;

    view.HideTable();
    controls_.Timer1Interval = 20;
    // The rating series is settled only for a rated account, and its result decides whether the
    // world award is shown below.
    const bool closedCycle =
        g_.AccountMode == kAccountRated && online.SettleRatingSeries(g_.DealBalance, g_.NewTotal);

    SeriesSummary summary;
    summary.balance = g_.DealBalance;
    summary.deals = g_.SeriesDeals;
    summary.dealNo = g_.DealNo;
    summary.newTotal = g_.NewTotal;
    summary.networkRoster = g_.IsNetworkTable();
    // Outside a tournament, a rated account takes its rating from the online service. Otherwise
    // the rating is computed here from the deal number, balance, profile rating and deals at the
    // start of the series.
    if (!tournament)
        summary.rating = g_.AccountMode == kAccountRated
                             ? online.AccountRating()
                             : NewRating(g_.DealNo, g_.DealBalance, g_.ProfileRating, g_.DealsAtSeriesStart);
    if (tournament) {
        // The history keeps what the tournament service booked for the match.
        if (const std::optional<TourneyResult> result = online.ReadTourneyResult()) {
            summary.balance = result->score;
            summary.rating = result->rating;
        }
    }
    seams_.records.AppendHistory(g_, summary);
    online.SendResults12(g_, summary);

    // When DealNo is a multiple of 40, no balance sound plays. Instead, an offline record gets the
    // end-of-game dialog below.
    if (g_.DealNo % 40 != 0) {
        if (g_.DealBalance > 0) view.PlaySound("WKoGood", false);
        if (g_.DealBalance < 0) view.PlaySound("WKoBads", false);
    }
    int topTenPlace = 0;
    if (offlineRecord) topTenPlace = seams_.records.FinishSeriesRecord(g_, summary);
    // The connections close only after the history and results have been written.
    if (!g_.IsLocalTable()) seams_.link.CloseConnections();

    if (g_.DealNo % 40 == 0 && offlineRecord) {
        view.ShowEndOfGameDialog(topTenPlace);
        if (g_.IsLocalTable()) view.ShowWorldTopTenSubmission(g_.NewTotal);
    }
    if (g_.AccountMode == kAccountRated && g_.IsLocalTable() && closedCycle) {
        online.ShowWorldResultAward();
        view.ShowEndOfGameDialog(0);
    }
    // A rated series drops the account back to signed-in, so the next series is unrated unless the
    // mode is set again.
    if (g_.AccountMode == kAccountRated) g_.AccountMode = kAccountSignedIn;

    BackToMenu();
    // The tournament flag is cleared after BackToMenu, and then the tournament window opens.
    if (tournament) {
        g_.TourneyGame = 0;
        online.OpenTournamentWindow();
    }
}

// Leaving in the middle of a series is refused while busy or not running. Outside a tournament,
// the player is removed from the records. In a call phase, BidDialogMayClose is set before the
// auction dialog closes.
void Table::QuitTable() {
    if (busy_ > 0 || !g_.Running) return;
    BusyScope busy(*this);
    const bool tournament = g_.IsTournamentTable();
    if (!tournament) seams_.records.RemovePlayer(g_.PlayerSlot, g_.IsNetworkTable());
    if (g_.AccountMode == kAccountRated) g_.AccountMode = kAccountSignedIn;
    seams_.view.HideTable();
    g_.Running = 0;
    seams_.link.CloseConnections();
    if (tournament) ClearMoveClocks();
    if (IsCallPhase(g_.Phase)) {
        g_.BidDialogMayClose = 1;
        if (g_.BidDialogOpen) {
            g_.BidDialogOpen = 0;
            seams_.view.CloseAuctionDialog();
        }
    }
    g_.TourneyGame = 0;
    BackToMenu();
}

// Unlike QuitTable, this neither checks busy_ nor returns to the menu. It only removes the player,
// stops the table and closes the links.
void Table::CloseDuringSeries() {
    if (!g_.Running) return;
    BusyScope busy(*this);
    seams_.records.RemovePlayer(g_.PlayerSlot, g_.IsNetworkTable());
    g_.Running = 0;
    seams_.link.CloseConnections();
}

} // namespace quor
