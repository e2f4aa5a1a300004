#include "server/RefereeTable.h"

#include "core/AuctionRules.h"
#include "core/Seats.h"
#include "core/Shuffle.h"
#include "core/SilentTableView.h"
#include "net/GameFrames.h"

namespace quor::service {

// The referee shows nothing; the table values and books each deal itself.
class RefereeTable::View : public SilentTableView {};

class RefereeTable::Records : public IPlayerRecords {
  public:
    std::optional<std::string> ReadRecordLine(int, bool, std::string& path) override {
        path.clear();
        return std::nullopt;
    }
    void OpenHistoryRecord() override {}
    void AppendHistory(const TGameState&, const SeriesSummary&) override {}
    void RecordDealStatistics(const TGameState&) override {}
    int FinishSeriesRecord(const TGameState&, const SeriesSummary&) override { return 0; }
    void RemovePlayer(int, bool) override {}
};

RefereeTable::RefereeTable()
    : view_(std::make_unique<View>()), records_(std::make_unique<Records>()),
      computer_(std::uint64_t{58}, 1) {
    table_ =
        std::make_unique<Table>(TableSeams{*view_, link_, computer_, *records_, online_}, std::uint64_t{58});
    // The referee sits at seat 1; the series starts with the first deck.
    SeriesStart start;
    start.kind = TableKind::ServerTable;
    start.ownNumber = 1;
    table_->StartSeries(start);
}

RefereeTable::~RefereeTable() = default;

const TGameState& RefereeTable::State() const {
    return table_->State();
}

bool RefereeTable::Deal(const std::string& deckMessage) {
    const int dealBefore = table_->State().DealNo;
    table_->Receive(LinkMove::WithText(LinkMove::Kind::ServerDeck, deckMessage));
    if (table_->State().DealNo == dealBefore) return false; // a malformed deck deals nothing
    Settle();
    return true;
}

void RefereeTable::Settle() {
    // The driver's own steps (the lead after the auction, the end of a deal)
    // come on its ticks; a few suffice, since every human move is awaited.
    for (int i = 0; i < 8 && table_->Controls().Timer1Enabled; ++i) table_->Timer1Timer();
}

namespace {

// What a frame can change; a refused frame changes none of it.
bool SameMoves(const TGameState& a, const TGameState& b) {
    return a.Phase == b.Phase && a.AuctionStage == b.AuctionStage && a.Bids == b.Bids && a.Hands == b.Hands &&
           a.AuctionOver == b.AuctionOver && a.TricksWon == b.TricksWon;
}

} // namespace

bool RefereeTable::Apply(int seat, const std::string& frame) {
    if (frame.size() < 6 || frame[0] != 'h') return false;
    const std::string body = frame.substr(1, 4);
    const bool seatOneStep = body == "show" || body == "clos" || body == "cloz" || body == "slit";
    if (seatOneStep && seat != 1) return false;
    if (!seatOneStep && SeatToMove() != seat) return false;
    if (body == "cloz") return DealOver();
    const TGameState before = table_->State();
    if (MoveAtOwnPlace(body))
        ApplyOwnPlaceMove(frame);
    else
        ServerTableReceiveFrames(*table_, frame.substr(0, 6));
    if (SameMoves(before, table_->State())) return false;
    Settle();
    return true;
}

// The referee sits at seat 1's place, whose moves a table takes from its own
// player only: seat 1's call and card (and the dummy's cards when seat 1
// declares) enter as that player's.
bool RefereeTable::MoveAtOwnPlace(const std::string& body) const {
    const TGameState& g = table_->State();
    if (body.starts_with("tg")) return g.Phase == 4;
    if (!body.starts_with("hd") || !IsPlayPhase(g.Phase)) return false;
    const int place = g.Phase - kPhasePlayBase;
    return (place == g.Dummy ? g.Declarer : place) == 4;
}

void RefereeTable::ApplyOwnPlaceMove(const std::string& frame) {
    const char a = frame[3], b = frame[4];
    if (a < '0' || a > '9' || b < '0' || b > '9') return;
    const int value = (a - '0') * 10 + (b - '0');
    const TGameState& g = table_->State();
    if (frame[1] == 't')
        table_->Call(g.SeatAtPlace[4], value, PlayerKind::Human);
    else
        table_->Play(g.Phase - kPhasePlayBase, value, PlayerKind::Human);
}

bool RefereeTable::DealOver() const {
    return table_->State().Phase == kPhaseDealOver;
}

int RefereeTable::SeatToMove() const {
    const TGameState& g = table_->State();
    if (!g.Running) return 0;
    if (g.Phase >= 11 && g.Phase <= 14) {
        int place = g.Phase - kPhasePlayBase;
        // The declarer plays the dummy's cards.
        if (place == g.Dummy) place = g.Declarer;
        return table_->SeatOfPlace(place);
    }
    if (g.AuctionStage == 2 && !g.AuctionOver && g.Phase >= 1 && g.Phase <= 4)
        return table_->SeatOfPlace(g.Phase);
    // Opening the auction, closing it, gathering a trick and the next deal are seat 1's.
    return 1;
}

int RefereeTable::DealsDone() const {
    const TGameState& g = table_->State();
    return DealOver() ? g.SeriesDeals : std::max(0, g.SeriesDeals - 1);
}

int RefereeTable::BalanceOfSeats12() const {
    return table_->State().DealBalance;
}

std::string ShuffledDeckMessage(GameRandom& random) {
    TGameState deck;
    ShuffleDeck(deck, random);
    std::string message = "b";
    for (int k = 1; k <= 52; ++k) {
        message += deck.DealtCards[k].rank;
        message += deck.DealtCards[k].suit;
    }
    for (int k = 1; k <= 52; ++k) {
        const int r = deck.DealtRanks[k];
        message += static_cast<char>('0' + r / 10);
        message += static_cast<char>('0' + r % 10);
    }
    return message;
}

} // namespace quor::service
