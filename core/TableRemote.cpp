// Moves made at other copies, applied with sending off. A move that does not
// fit this copy's state (out of turn, an illegal call, an empty slot) is
// dropped: a damaged or hostile frame must not corrupt the table.

#include <set>

#include "core/AuctionRules.h"
#include "core/PlayRules.h"
#include "core/Seats.h"
#include "core/Table.h"

namespace quor {

void Table::RemoteOpenAuction() {
    if (!g_.Running || g_.AuctionStage != 1) return;
    g_.AuctionStage = 2;
    controls_.Button7.caption = Caption::Ok;
    controls_.Button7.enabled = false;
    controls_.Timer1Enabled = true;
    g_.BidDialogOpen = 1;
    seams_.view.OpenAuctionDialog();
    AuctionStep(false);
    if (g_.IsTournamentTable()) {
        ClearMoveClocks();
        RestartMoveClock(g_.Phase);
    }
    Changed();
}

void Table::RemoteCall(int code) {
    if (!g_.Running || g_.AuctionOver || g_.Phase < 1 || g_.Phase > 3) return;
    const bool legal = code == kPass || (IsBid(code) && code > FindContract(g_).contract);
    if (!legal) return;
    g_.AuctionStage = 2;
    controls_.Timer1Enabled = true;
    WriteCall(g_, g_.SeatAtPlace[g_.Phase], code);
    g_.Phase += 1;
    AuctionStep(false);
    if (g_.IsTournamentTable()) RestartMoveClock(g_.AuctionOver ? PlaceOfSeat(1) : g_.Phase);
}

void Table::RemoteCloseAuction() {
    if (!g_.Running || !g_.AuctionOver || g_.Phase > 4) return;
    g_.Phase = kPhaseAuctionClosed;
    g_.BidDialogMayClose = 1;
    controls_.OkEnabled = false;
    if (g_.BidDialogOpen) {
        g_.BidDialogOpen = 0;
        seams_.view.CloseAuctionDialog();
    }
    controls_.Timer1Enabled = true;
    Changed();
}

void Table::RemoteCloseSummary() {
    seams_.view.CloseTricksWindow();
}

void Table::RemoteCard(int slot) {
    if (!g_.Running || g_.Phase < 11 || g_.Phase > 14 || slot < 1 || slot > 13) return;
    const int place = g_.Phase - kPhasePlayBase;
    if (g_.Hands[place][slot].IsNone() || IsWrongCard(g_, place, slot)) return;
    controls_.Timer1Enabled = true;
    PlayCard(place, slot, false);
    if (g_.Phase == kPhaseTrickComplete) {
        if (g_.IsHost() || (g_.IsTournamentTable() && g_.TourneySeat == 1)) {
            Changed();
            seams_.view.Pause(2000);
            controls_.Button7.enabled = true;
        } else {
            RestartMoveClock(PlaceOfSeat(1));
        }
    } else {
        RestartMoveClock(g_.Phase - kPhasePlayBase);
    }
    Changed();
}

void Table::RemoteGather() {
    if (!g_.Running || g_.Phase != kPhaseTrickComplete) return;
    GatherTrick();
    if (g_.IsTournamentTable())
        RestartMoveClock(g_.Phase == kPhaseAllGathered ? PlaceOfSeat(1) : g_.Phase - kPhasePlayBase);
}

bool Table::ParseDeck(const std::string& text) {
    if (text.size() < 209 || text[0] != 'b') return false;
    CardList cards;
    OneBased<Byte, 52> ranks;
    std::set<int> seen;
    for (int i = 1; i <= 52; ++i) {
        const CardCode c{text[2 * i - 1], text[2 * i]};
        const char d1 = text[104 + 2 * i - 1], d2 = text[104 + 2 * i];
        if (d1 < '0' || d1 > '9' || d2 < '0' || d2 > '9') return false;
        const int rank = (d1 - '0') * 10 + (d2 - '0');
        const int number = DeckNumberOf(c);
        if (number == 0 || rank != RankValue(c) || !seen.insert(number).second) return false;
        cards[i] = c;
        ranks[i] = static_cast<Byte>(rank);
    }
    g_.DealtCards = cards;
    g_.DealtRanks = ranks;
    g_.DealtTags.Fill(0);
    for (int p = 1; p <= 4; ++p) ClearHand(g_, p);
    return true;
}

bool Table::ReceiveDeck(const std::string& text) {
    if (!g_.IsJoinedCopy() || !ParseDeck(text)) return false;
    g_.MenuShown = 0;
    // The first deck completes the deal that was opened while waiting for it.
    g_.SameDeal = g_.AwaitingFirstDeck;
    g_.AwaitingFirstDeck = 0;
    StartDeal(true);
    return true;
}

bool Table::ReceiveServerDeck(const std::string& text) {
    const bool first = g_.DealNo == 0 || !g_.IsTournamentTable();
    g_.TourneyGame = 1;
    g_.PlayerSlot = 8;
    if (!ParseDeck(text)) return false;
    g_.Trump = kNoTrump;
    StartDeal(!first);
    RestartMoveClock(PlaceOfSeat(1));
    return true;
}

} // namespace quor
