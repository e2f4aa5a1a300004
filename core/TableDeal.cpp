// Starting a deal: the series values, the shuffle, the deck for the other
// copies, and the hands.

#include "core/CardSets.h"
#include "core/PlayerRecord.h"
#include "core/Seats.h"
#include "core/Table.h"
#include "core/TableMessages.h"
#include "core/Text1251.h"

namespace quor {
namespace {

// How far a copy's view of a direct table is turned: seats of the host's
// frame plus k give places, so that every copy sits at place 4.
int RotationOf(int ownNumber) {
    static constexpr int kRotation[5] = {0, 0, 2, 3, 1};
    return (ownNumber >= 1 && ownNumber <= 4) ? kRotation[ownNumber] : 0;
}

std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Server seat t sits where role t of a direct table sits, at the host's
// seat S(t); server seats 1 and 2 are partners, as are 3 and 4.
int TableSeatOfServerSeat(int seat) {
    static constexpr int kTableSeat[5] = {0, 4, 2, 1, 3};
    return seat >= 1 && seat <= 4 ? kTableSeat[seat] : 0;
}

int ServerSeatOfTableSeat(int seat) {
    for (int server = 1; server <= 4; ++server)
        if (TableSeatOfServerSeat(server) == seat) return server;
    return 0;
}

} // namespace

Table::Table(TableSeams seams, std::optional<std::uint64_t> seed)
    : seams_(seams), random_(seed ? MakeGameRandom(*seed) : MakeGameRandom()),
      computer_(seams.computer, [this](const std::string& what) { ReportFault(what); }) {
    ChoosePlayers(false);
}

void Table::FillSeatRotation() {
    // A server table turns like a direct one, its seat taking the role of
    // the same number, so that the auction runs in seat order at every copy.
    const int k = g_.IsLocalTable() ? 0 : RotationOf(g_.OwnNumber());
    for (int place = 1; place <= 4; ++place)
        g_.SeatAtPlace[place] = static_cast<Byte>((place - 1 - k + 8) % 4 + 1);
}

int Table::PlaceOfTableSeat(int seat) const {
    for (int place = 1; place <= 4; ++place)
        if (g_.SeatAtPlace[place] == seat) return place;
    return seat;
}

int Table::SeatOfPlace(int place) const {
    const int seat = g_.SeatAtPlace[place];
    return g_.IsTournamentTable() ? ServerSeatOfTableSeat(seat) : seat;
}

int Table::PlaceOfSeat(int seat) const {
    return PlaceOfTableSeat(g_.IsTournamentTable() ? TableSeatOfServerSeat(seat) : seat);
}

void Table::LoadPlayerTotals(bool& failed) {
    failed = false;
    PlayerTotals totals;
    switch (g_.PlayerSlot) {
    case kFirstRosterSlot:
    case 2:
    case 3:
    case 4:
    case kLastRosterSlot: {
        std::string path;
        const std::optional<std::string> line =
            seams_.records.ReadRecordLine(g_.PlayerSlot, g_.IsNetworkTable(), path);
        const std::optional<PlayerTotals> parsed = line ? ParsePlayerRecordLine(*line) : std::nullopt;
        if (!parsed) {
            failed = true;
            seams_.view.ShowReadError(path);
            return;
        }
        totals = *parsed;
        g_.PlayerName = TrimRight(Cp1251ToUtf8(totals.name));
        break;
    }
    case kAccountSlot: {
        totals = seams_.online.AccountTotals();
        if (totals.deals == 0) totals = PlayerTotals{totals.name, 0.0, 0, 0};
        g_.PlayerName = TrimRight(Cp1251ToUtf8(totals.name));
        break;
    }
    case kTourneySlot: {
        totals = seams_.online.TourneyEntry();
        g_.NewTotal = totals.score;
        break;
    }
    default: // a new player
        break;
    }
    g_.DealNo = totals.deals;
    g_.ProfileScore = totals.score;
    g_.ProfileRating = totals.rating;
    g_.DealsAtSeriesStart = totals.deals;
}

void Table::GiveOutDeck() {
    // The deck's blocks of 13 go, in the host's frame, to South, North, West
    // and East; the tournament server deals seat 4 first, then 3, 2 and 1.
    static constexpr int kHostBlocks[4] = {4, 2, 1, 3};
    static constexpr int kServerBlocks[4] = {4, 3, 2, 1};
    const int* seatOfBlock = g_.IsTournamentTable() ? kServerBlocks : kHostBlocks;
    for (int block = 0; block < 4; ++block) {
        const int place = PlaceOfSeat(seatOfBlock[block]);
        for (int slot = 1; slot <= 13; ++slot) {
            const int k = block * 13 + slot;
            g_.Hands[place][slot] = g_.DealtCards[k];
            g_.HandRanks[place][slot] = g_.DealtRanks[k];
            g_.HandTags[place][slot] = g_.DealtTags[k];
        }
    }
}

void Table::StartDeal(bool continuing) {
    ITableView& view = seams_.view;
    view.LayOutTable();
    view.SetMusicPlaying(false);
    g_.MenuShown = 0;
    controls_.MenuQuit = controls_.MenuGenCount = controls_.MenuMConv = true;
    controls_.Button8.caption = Caption::ExitToMenu;
    if (g_.IsTournamentTable()) view.DrawMoveClocks();

    if (!continuing) {
        g_.Scores[1] = g_.Scores[2] = 0;
        g_.SeriesDeals = 0;
        matchOverByServer_ = false;
        g_.SameDeal = 0;
        g_.DealBalance = 0;
        g_.NewTotal = 0;
        ChoosePlayers(computerAtOwnSeat_);
        seams_.records.OpenHistoryRecord();
        bool failed = false;
        LoadPlayerTotals(failed);
        if (failed) {
            Changed();
            return;
        }
    }
    if (!g_.SameDeal) {
        ++g_.DealNo;
        ++g_.SeriesDeals;
    }

    FillSeatRotation();
    ShowRoleNames();
    if (g_.IsLocalTable()) {
        g_.NetRole = kNoNetRole;
        for (int p = 1; p <= 3; ++p) g_.PlaceNames[p] = "PC";
        g_.PlaceNames[4] = g_.PlayerName;
    }

    const bool ownsDeck =
        !g_.IsTournamentTable() && (g_.IsLocalTable() || g_.IsHost() || g_.AwaitingFirstDeck);
    if (ownsDeck) {
        if (presetDeck_ && g_.IsLocalTable()) {
            for (int k = 1; k <= 52; ++k) {
                g_.DealtCards[k] = (*presetDeck_)[k];
                g_.DealtRanks[k] = static_cast<Byte>(RankValue((*presetDeck_)[k]));
                g_.DealtTags[k] = 0;
            }
        } else {
            ShuffleDeck(g_, random_);
        }
        presetDeck_.reset();
        for (int p = 1; p <= 4; ++p) ClearHand(g_, p);
    }
    if (g_.IsHost()) seams_.link.SendToTable(DeckMessage(g_));

    g_.Trump = kNoTrump;
    g_.TrickCards.Fill(kNoCard);
    g_.TrickRanks.Fill(kEmptyRank);
    g_.TrickTags.Fill(kEmptyRank);
    g_.SuitLed = kNoTrump;
    g_.TricksWon[1] = g_.TricksWon[2] = 0;
    booked_ = DealScoreResult{};
    // The contract of the previous deal must not show while this one is bid.
    g_.Contract = 0;
    g_.Declarer = 0;
    g_.Dummy = 0;
    g_.TricksNeeded = 0;
    g_.TrickNo = 1;
    g_.TrickPos = 1;
    g_.ExitAllowed = 0;
    g_.AuctionStage = kAuctionWaiting;

    // The deal's first caller turns round the table seat by seat.
    g_.Phase = static_cast<Byte>(PlaceOfTableSeat(SessionDealNo() % 4 + 1));

    g_.AuctionOver = 0;
    g_.LastCalls.Fill(0);
    for (int seat = 1; seat <= 4; ++seat) g_.Bids[seat].Fill(kNoCall);
    g_.SeatRoles.Fill(kNoRole);
    for (int p = 1; p <= 4; ++p) ClearCardList(g_.CannotHold[p]);
    ClearCardList(g_.TakenTricks[1]);
    ClearCardList(g_.TakenTricks[2]);
    g_.Running = 1;

    view.DrawDealPanel(false);
    controls_.Button7 = TButtonState{Caption::ToBegin, true, g_.IsLocalTable() || g_.IsHost()};
    if (g_.IsTournamentTable()) {
        controls_.Button7.enabled = false;
        controls_.TourneyPanelButtonEnabled = g_.TourneySeat == 1;
    }
    controls_.Button8.visible = true;
    controls_.Button8.enabled = false;
    for (int team = 1; team <= 2; ++team) view.DrawTablet(team, g_.Scores[team], kTabletKeep, 0, true);

    if (!g_.IsLocalTable()) {
        controls_.ChatShown = true;
        controls_.ChatInputEnabled = !g_.AwaitingFirstDeck;
        view.ShowChatArea(g_.SeriesDeals == 1);
    }

    if (g_.IsJoinedCopy() && g_.AwaitingFirstDeck) {
        view.ShowWaitingForHost(PlaceOfSeat(4));
        Changed();
        return;
    }
    GiveOutDeck();

    for (int p = 1; p <= 4; ++p) {
        SortHand(g_, p);
        view.DrawHand(p, p == 4);
    }
    for (int p = 1; p <= 4; ++p) view.DrawPlate(p, p == g_.Phase);

    view.PlaySound("WTasoKo", false);
    controls_.Timer1Interval = 200;
    controls_.Timer1Enabled = false;
    controls_.HelpContext = 2;
    Changed();
}

void Table::Send(const std::string& frame) {
    if (g_.IsTournamentTable())
        seams_.link.SendToServer(frame);
    else if (g_.IsNetworkTable())
        seams_.link.SendToTable(frame);
}

void Table::RestartMoveClock(int place) {
    if (!g_.IsTournamentTable()) return;
    // The declarer moves for the dummy, so the clock runs at the declarer's place.
    if (place == g_.Dummy && g_.Dummy != 0) place = g_.Declarer;
    g_.MoveClock = kMoveClockSeconds;
    g_.MoveClockPlace = static_cast<Byte>(place);
    seams_.view.DrawMoveClocks();
}

void Table::ClearMoveClocks() {
    g_.MoveClock = 0;
    g_.MoveClockPlace = 0;
    seams_.view.DrawMoveClocks();
}

} // namespace quor
