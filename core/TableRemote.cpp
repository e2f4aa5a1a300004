// Steps made at other copies, applied with sending off: the auction opened and
// closed, a trick gathered, a deck. One that does not fit this copy's state is
// dropped: a damaged or hostile frame must not corrupt the table. Calls and
// cards go through the table's one entry.

#include <set>

#include "core/AuctionRules.h"
#include "core/PlayRules.h"
#include "core/Seats.h"
#include "core/Table.h"

namespace quor {

void Table::RemoteOpenAuction() {
    if (!g_.Running || g_.AuctionStage != kAuctionWaiting) return;
    g_.AuctionStage = kAuctionOpen;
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

void Table::RemoteCloseAuction() {
    if (!g_.Running || !g_.AuctionOver || !IsCallPhase(g_.Phase)) return;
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

void Table::RemoteGather() {
    if (!g_.Running || g_.Phase != kPhaseTrickComplete) return;
    GatherTrick();
    if (g_.IsTournamentTable())
        RestartMoveClock(g_.Phase == kPhaseAllGathered ? PlaceOfSeat(1) : PlaceToPlay(g_.Phase));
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
    g_.PlayerSlot = kTourneySlot;
    if (!ParseDeck(text)) return false;
    g_.Trump = kNoTrump;
    StartDeal(!first);
    RestartMoveClock(PlaceOfSeat(1));
    return true;
}

} // namespace quor
