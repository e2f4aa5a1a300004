#pragma once
// The one game state of a table: hands, auction, trick, tricks taken, counters
// and the driver's phase. Hands, trick, Phase, Declarer, Dummy and TrickLeader
// are indexed by place; Bids by seat; TricksWon, TakenTricks and Scores by team.

#include <string>

#include "core/Cards.h"
#include "core/OneBased.h"

namespace quor {

using HandCodes = OneBased<CardCode, 13>;
using HandRankValues = OneBased<Byte, 13>;
using CardList = OneBased<CardCode, 52>; // "##" after the last entry

inline constexpr int kLaps = 200;

// Driver phases.
enum PhaseValue : Byte {
    kPhaseAuctionClosed = 5,
    kPhaseTrickComplete = 6,
    kPhasePlayBase = 10, // 11..14: place (Phase - 10) to play
    kPhaseAllGathered = 25,
    kPhaseDealOver = 30,
};

struct TGameState {
    // Mode of the table.
    Byte NetGame = 0;
    Byte NetRole = 0; // 0 local, 1 host, 2..4 a joined copy
    Byte TourneyGame = 0;
    int TourneySeat = 0;

    // Deal.
    int DealNo = 0;
    CardList DealtCards;
    OneBased<Byte, 52> DealtRanks;
    OneBased<Byte, 52> DealtTags;
    OneBased<HandCodes, 4> Hands;
    OneBased<HandRankValues, 4> HandRanks;
    OneBased<HandRankValues, 4> HandTags;
    OneBased<Byte, 4> CardsLeft;
    OneBased<Byte, 4> SeatAtPlace;
    Byte SeriesDeals = 0;
    Byte SameDeal = 0;
    Byte AwaitingFirstDeck = 0;
    Byte PlayerSlot = 0; // 1..5 roster, 6 new player, 7 account, 8 tournament
    int ProfileScore = 0;
    int DealsAtSeriesStart = 0; // the deals column of the player's record
    double ProfileRating = 0.0;
    OneBased<std::string, 4> PlaceNames; // display text, UTF-8
    std::string PlayerName;              // UTF-8, as entered

    // Auction.
    OneBased<OneBased<int, kLaps>, 4> Bids; // [seat][lap]
    OneBased<Byte, 4> LastCalls;
    Byte AuctionOver = 0;
    Byte Contract = 0;
    Byte Declarer = 0; // place
    Byte Dummy = 0;    // place
    char Trump = kNoTrump;
    Byte TricksNeeded = 0;
    OneBased<Byte, 4> SeatRoles; // by place: 0, 1 declarer, 2 defender, 3 dummy

    // Play.
    Byte Phase = 0;
    Byte TrickLeader = 0;
    Byte TrickOpener = 0;
    OneBased<CardCode, 4> TrickCards;
    OneBased<Byte, 4> TrickRanks;
    OneBased<Byte, 4> TrickTags;
    char SuitLed = kNoTrump;
    Byte TrickPos = 1;
    Byte TrickNo = 1;
    OneBased<int, 2> TricksWon;
    OneBased<CardList, 2> TakenTricks;
    OneBased<CardList, 4> CannotHold;

    // Score.
    OneBased<int, 2> Scores;
    int DealBalance = 0;
    int NewTotal = 0;
    int DealMargin = 0;
    char DealWinSign = '+';

    // Driver.
    Byte Running = 0;
    Byte AuctionStage = 0;
    Byte ExitAllowed = 0;
    Byte AccountMode = 1; // 1 offline, 2 signed in, 3 rated deals
    Byte BidDialogMayClose = 0;
    Byte BidDialogOpen = 0;
    Byte MenuShown = 1;

    // Server table: the move clock.
    int MoveClock = 0;
    Byte MoveClockPlace = 0;

    // Direct table.
    int LastClientIndex = -1; // -1 none seated, 0..2 clients
    Byte NetStage = 0;

    TGameState();
    bool IsNetworkTable() const { return NetGame != 0 && NetRole != 0; }
    bool IsTournamentTable() const { return TourneyGame != 0; }
    bool IsLocalTable() const { return !IsNetworkTable() && !IsTournamentTable(); }
    bool IsHost() const { return IsNetworkTable() && NetRole == 1; }
    bool IsJoinedCopy() const { return IsNetworkTable() && NetRole >= 2; }
    // The number this copy signs its messages with: the role, or the seat at a server table.
    int OwnNumber() const { return IsTournamentTable() ? TourneySeat : NetRole; }
};

// Empties a hand: every slot "##" with rank and tag 99.
void ClearHand(TGameState& g, int place);
void ClearCardList(CardList& list);

} // namespace quor
