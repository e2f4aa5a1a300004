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

// Driver phases: 1..4 the place to call, 11..14 the place to play.
enum PhaseValue : Byte {
    kPhaseNone = 0,
    kPhaseAuctionClosed = 5,
    kPhaseTrickComplete = 6,
    kPhasePlayBase = 10, // 11..14: place (Phase - 10) to play
    kPhaseAllGathered = 25,
    kPhaseDealOver = 30,
};
constexpr bool IsCallPhase(int phase) {
    return phase >= 1 && phase <= 4;
}
constexpr bool IsPlayPhase(int phase) {
    return phase > kPhasePlayBase && phase <= kPhasePlayBase + 4;
}
// The place whose card the play phase awaits.
constexpr int PlaceToPlay(int phase) {
    return phase - kPhasePlayBase;
}
constexpr Byte PlayPhaseOf(int place) {
    return static_cast<Byte>(kPhasePlayBase + place);
}

// PlayerSlot: where the player's record comes from.
enum PlayerSlotValue : Byte {
    kFirstRosterSlot = 1,
    kLastRosterSlot = 5,
    kNewPlayerSlot = 6,
    kAccountSlot = 7,
    kTourneySlot = 8,
};
constexpr bool IsRosterSlot(int slot) {
    return slot >= kFirstRosterSlot && slot <= kLastRosterSlot;
}

// NetRole: 0 a local table, 1 the host, 2..4 a joined copy.
enum NetRoleValue : Byte {
    kNoNetRole = 0,
    kHostRole = 1,
    kFirstClientRole = 2,
    kLastClientRole = 4,
};

enum AccountModeValue : Byte {
    kAccountOffline = 1,
    kAccountSignedIn = 2,
    kAccountRated = 3, // the deals count for the online rating
};

// SeatRoles, by place.
enum SeatRoleValue : Byte {
    kNoRole = 0,
    kDeclarerRole = 1,
    kDefenderRole = 2,
    kDummyRole = 3,
};

// AuctionStage: 1 the deal waits for "To begin", 2 the auction is open.
enum AuctionStageValue : Byte {
    kAuctionNotDealt = 0,
    kAuctionWaiting = 1,
    kAuctionOpen = 2,
};

struct TGameState {
    // Mode of the table.
    Byte NetGame = 0;
    Byte NetRole = kNoNetRole;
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
    Byte PlayerSlot = 0; // PlayerSlotValue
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
    OneBased<Byte, 4> SeatRoles; // SeatRoleValue by place

    // Play.
    Byte Phase = kPhaseNone; // PhaseValue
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
    Byte AuctionStage = kAuctionNotDealt;
    Byte ExitAllowed = 0;
    Byte AccountMode = kAccountOffline;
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
    bool IsHost() const { return IsNetworkTable() && NetRole == kHostRole; }
    bool IsJoinedCopy() const { return IsNetworkTable() && NetRole >= kFirstClientRole; }
    // The number this copy signs its messages with: the role, or the seat at a server table.
    int OwnNumber() const { return IsTournamentTable() ? TourneySeat : NetRole; }
};

// Empties a hand: every slot "##" with rank and tag 99.
void ClearHand(TGameState& g, int place);
void ClearCardList(CardList& list);

} // namespace quor
