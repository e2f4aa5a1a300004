#pragma once
// One table: its game state, the driver that moves a deal from phase to phase,
// the players behind the four places and the one entry every move goes
// through. Everything visible, sent or decided elsewhere goes through the
// seams given at construction; a process may hold several tables.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "core/ComputerPlayers.h"
#include "core/DealScore.h"
#include "core/GameState.h"
#include "core/LinkMove.h"
#include "core/SeatPlayers.h"
#include "core/SeriesServices.h"
#include "core/Shuffle.h"
#include "core/TableControls.h"
#include "core/TableLink.h"
#include "core/TableView.h"

namespace quor {

struct TableSettings {
    bool AnimateCards = true;
    bool ShowCardsAtEnd = false;
};

struct TableSeams {
    ITableView& view;
    ITableLink& link;
    IComputerPlayers& computer;
    IPlayerRecords& records;
    IOnlineServices& online;
};

enum class TableKind : Byte {
    Local,       // this copy and the computer
    Host,        // a direct network table opened here
    Client,      // a direct network table joined from here
    ServerTable, // a seat at a tournament server's table
};

struct SeriesStart {
    TableKind kind = TableKind::Local;
    int playerSlot = kNewPlayerSlot; // PlayerSlotValue
    std::string playerName;          // UTF-8; a roster slot reads its own name
    // A client's role (2..4), or the seat at a server table (1..4).
    int ownNumber = 0;
    // The host: how many clients are seated (1 or 3); with one, the computer holds the other two seats.
    int seatedClients = 0;
    // The computer plays this copy's own place too (a headless series).
    bool computerAtOwnSeat = false;
};

// Why a move was not applied.
enum class MoveRefusal : Byte {
    None,             // applied
    Queued,           // the table is inside a view call: applied when it is free
    NotRunning,       // no deal in play
    WrongPhase,       // a call outside the auction, a card outside the play
    OutOfTurn,        // another place is due
    NotThisPlayer,    // the place due is not this player's to move
    EmptySlot,        // no card in that slot
    NotFollowingSuit, // the hand holds the suit led
    NotACall,         // neither a bid nor a pass
    BidNotAbove,      // not above the highest bid
};

inline constexpr int kMoveClockSeconds = 26;

class Table {
  public:
    // seed: nullopt seeds the shuffle from std::random_device.
    Table(TableSeams seams, std::optional<std::uint64_t> seed = std::nullopt);

    // Read-only: the state changes only through the operations below.
    const TGameState& State() const { return g_; }
    const TTableControls& Controls() const { return controls_; }
    TableSettings& Settings() { return settings_; }

    // The seat shown at a place and back, as the other copies name it: the
    // server's seat at a tournament table, the host's seat at a direct one.
    // The table itself keeps the auction by seats in the order of play
    // (`SeatAtPlace`, the seat of `Call`); at a server table those differ.
    int SeatOfPlace(int place) const;
    int PlaceOfSeat(int seat) const;

    // Starts a series: the kind of table decides the seating, the players and
    // the roster file. A server table waits for the server's first deck.
    void StartSeries(const SeriesStart& start);
    // The next deal of a local table gives out this deck (52 cards in the
    // order the deal hands out) in place of a shuffled one: a deal played
    // again, or one read from a record.
    void PresetNextDeck(const CardList& deck) { presetDeck_ = deck; }
    // Signed in to the online service (AccountModeValue); kept across series.
    void SetAccountMode(Byte mode);
    // The player's roster entry was renamed (and may have moved) during the series.
    void RenamePlayer(int slot, const std::string& name);

    // The one entry for moves, whoever makes them: checks that the table is in
    // play, the phase, the turn, that the place is `by`'s to move and that the
    // move is legal, then applies it.
    MoveRefusal Call(int seat, int code, PlayerKind by);
    MoveRefusal Play(int place, int slot, PlayerKind by);
    // The same checks without moving.
    MoveRefusal CheckCall(int seat, int code, PlayerKind by) const;
    MoveRefusal CheckPlay(int place, int slot, PlayerKind by) const;
    // The place whose call or card the table awaits from that kind of player; 0 none.
    int PlaceAwaiting(PlayerKind by) const;
    PlayerKind PlayerAt(int place) const { return players_[place]->Kind(); }

    // The driver's tick.
    void Timer1Timer();
    // The points booked for the last finished deal (what the tricks window shows).
    const DealScoreResult& BookedDeal() const { return booked_; }

    // The human's input.
    void Button7Click();
    void Button8Click();
    // The tournament panel's button: opens the auction at seat 1, and ends a finished match.
    void TourneyPanelButtonClick();
    void HumanCall(int code);
    void AuctionOkClick();
    // The auction dialog's own close request: refused while the auction runs.
    bool AuctionDialogMayClose() const { return g_.BidDialogMayClose != 0; }
    // A released mouse button (not the right one) over slot `slot` of a hand area (0: no card hit).
    void CardAreaRelease(int place, int slot);
    // The hand cursor: the card may be played now by the human.
    bool CardPlayable(int place, int slot) const;
    // Whether a card of the hand area may be spoken by a right click (it is visible).
    bool CardVisible(int place) const;
    void KeyF2();
    // "Exit to menu" confirmed with Yes in the middle of a series.
    void QuitTable();
    // Closing the window confirmed during a series.
    void CloseDuringSeries();

    // What arrives from other copies, applied with sending off. While the table
    // is inside a view call it is queued and applied in order afterwards (the
    // host's closing of the summary, which only closes a window, at once).
    // Moves that do not fit the state are dropped and counted. A client's
    // frame at the host is checked before it is relayed: the connection's role
    // must be the one due, and a refused frame never reaches the other copies.
    void Receive(LinkMove move);
    // Frames from other copies refused so far (malformed, out of turn, illegal).
    int RefusedMoves() const { return refused_; }

    // The tournament server's word that the match is over ("e"), that a player
    // left ("a") or ran out of time ("T") (seat 1..4), or the link to it broke.
    enum class ServerEnd : Byte { MatchOver, PlayerLeft, PlayerTimedOut, LinkLost, OwnTimeUp };
    void ServerTableEnded(ServerEnd how, int seat = 0);
    // One second of the move clock (TimerTimer). The own clock running out
    // sends "TOut" and ends the match here.
    void MoveClockTick();
    // The seat holders' names at a server table, by server seat; shown at their places.
    void SetSeatNames(const OneBased<std::string, 4>& namesBySeat);

    // The names of the four roles of a direct table (host first), as the
    // seating messages carry them; shown at the places of the roles' seats.
    void SetRoleNames(const OneBased<std::string, 4>& namesByRole);

    // The other copies are gone: a lost connection (ignored once the series
    // may be left) or the host's "abort". The table ends with its notice.
    // Inside a view call the dialogs close at once and the rest follows.
    enum class Interruption : Byte { LostConnection, Abort };
    void Interrupt(Interruption cause);
    // Whether that would end the table now (else the series goes on to its end).
    bool InterruptionEndsTable(Interruption cause) const;
    // The last series ended by an interruption.
    bool WasInterrupted() const { return interrupted_; }

  private:
    friend class TableTestAccess;

    // Marks the table busy for one operation; when the outermost ends, the
    // moves queued meanwhile are applied.
    class BusyScope {
      public:
        explicit BusyScope(Table& table) : table_(table) { ++table_.busy_; }
        ~BusyScope() {
            if (--table_.busy_ == 0) table_.DrainQueue();
        }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

      private:
        Table& table_;
    };

    void StartDeal(bool continuing);
    void EndOfDeal();
    void BookDeal();
    void EndSeries();
    // The match or series ends at the player's word: the server's result, then the records.
    void EndMatch();
    void ChoosePlayers(bool computerAtOwnSeat);
    // The player who moves for a place now: the declarer moves for the dummy in the play.
    ISeatPlayer& MoverAt(int place) const;
    MoveRefusal CheckMover(int place, PlayerKind by) const;
    void ApplyCall(int seat, int code, PlayerKind by);
    void ApplyCard(int place, int slot, PlayerKind by);
    void ApplyLinkMove(const LinkMove& move);
    // At the host: whether a client's frame may be applied and relayed.
    MoveRefusal CheckClientFrame(const LinkMove& move) const;
    void ApplyInterruption(Interruption cause);
    void ApplyServerEnd(ServerEnd how, int seat);
    void ShowRoleNames();
    void DrainQueue();
    void ReportFault(const std::string& what);

    void AuctionStep(bool announce);
    void PlayCard(int place, int slot, bool announce);
    void GatherTrick();
    bool MayGatherHere() const;
    // The lead after a closed auction: the place after the declarer.
    void OpenPlay();
    // A move that arrives before this copy's driver has taken the step it follows.
    void CatchUpWithDriver(const LinkMove& move);
    // The deal number that turns the first caller and ends a session of four.
    int SessionDealNo() const;
    void OpenAuctionHere();
    void LoadPlayerTotals(bool& failed);
    void GiveOutDeck();
    void FillSeatRotation();
    // The place of a seat in the order of play (`SeatAtPlace`).
    int PlaceOfTableSeat(int seat) const;
    void ResolveTrick();
    void ApplySeriesRules(bool allPassed);
    void Send(const std::string& frame);
    void RestartMoveClock(int place);
    void ClearMoveClocks();
    void BackToMenu();
    void Changed() { seams_.view.ControlsChanged(); }
    bool ParseDeck(const std::string& text);

    // Moves from other copies.
    void RemoteOpenAuction();
    void RemoteCloseAuction();
    void RemoteGather();
    bool ReceiveDeck(const std::string& text);
    bool ReceiveServerDeck(const std::string& text);

    TableSeams seams_;
    TGameState g_;
    TTableControls controls_;
    TableSettings settings_;
    GameRandom random_;
    std::optional<CardList> presetDeck_;
    DealScoreResult booked_;

    WaitingPlayer human_{PlayerKind::Human};
    WaitingPlayer remote_{PlayerKind::Remote};
    ComputerSeatPlayer computer_;
    OneBased<ISeatPlayer*, 4> players_;
    bool computerAtOwnSeat_ = false;

    OneBased<std::string, 4> roleNames_;
    int refused_ = 0;
    bool interrupted_ = false;
    // The tournament server has said the match is over ("e"): a copy whose
    // last deal ends after that word keeps its way out.
    bool matchOverByServer_ = false;

    int busy_ = 0; // depth of the table's operations under way
    bool draining_ = false;
    std::deque<LinkMove> queue_;
};

} // namespace quor
