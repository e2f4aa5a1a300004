#pragma once
// Test doubles for the seams of a table: a view that records what it is asked
// to show, a link that records or delivers what is sent, computer players
// that follow a script, and in-memory records and online services.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/AuctionRules.h"
#include "core/PlayRules.h"
#include "core/Seats.h"
#include "core/Table.h"

namespace quor {

// Tests set up situations (a match about to end, a rated series) by writing
// the state directly; nothing else may.
class TableTestAccess {
  public:
    static TGameState& State(Table& table) { return table.g_; }
};

} // namespace quor

namespace quor::test {

class RecordingView : public ITableView {
  public:
    std::vector<std::string> events;
    std::vector<std::string> sounds;
    std::vector<std::string> waitingSounds; // those played to their end before the game goes on
    std::vector<int> pauses;
    std::vector<std::string> faults;
    // Runs inside a card's flight, as the window's nested event loop would.
    std::function<void(int place)> onFlight;
    int tricksWindowsScored = 0;
    int tricksWindowsShown = 0;
    bool auctionDialogOpen = false;
    bool tricksWindowOpen = false;
    std::function<void(bool scoring)> onTricksWindow;

    void ControlsChanged() override {}
    void LayOutTable() override { events.push_back("layout"); }
    void HideTable() override { events.push_back("hide table"); }
    void ShowMenu() override { events.push_back("menu"); }
    void SetMusicPlaying(bool playing) override { events.push_back(playing ? "music on" : "music off"); }
    void ShowChatArea(bool clear) override { events.push_back(clear ? "chat cleared" : "chat"); }
    void DrawHand(int, bool) override {}
    void DrawPlate(int, bool) override {}
    void DrawDealPanel(bool) override {}
    void DrawTablet(int team, int score, int middle, int tricks, bool) override {
        events.push_back("tablet " + std::to_string(team) + " " + std::to_string(score) + " " +
                         std::to_string(middle) + " " + std::to_string(tricks));
    }
    void DrawTableCard(int, CardCode) override {}
    void ClearTableCentre() override {}
    void ShowWaitingForHost(int place) override { events.push_back("waiting at " + std::to_string(place)); }
    void DrawMoveClocks() override {}
    void FlyCard(int place, int, bool, CardCode) override {
        if (onFlight) onFlight(place);
    }
    void FlyTrickToWinner() override {}
    void PlaySound(std::string_view name, bool wait) override {
        sounds.emplace_back(name);
        if (wait) waitingSounds.emplace_back(name);
    }
    void Pause(int ms) override { pauses.push_back(ms); }
    void RestoreCursor() override {}
    void OpenAuctionDialog() override { auctionDialogOpen = true; }
    void RefreshAuctionDialog() override {}
    void CloseAuctionDialog() override { auctionDialogOpen = false; }
    void ShowTricksWindow(bool scoring) override {
        ++tricksWindowsShown;
        tricksWindowsScored += scoring ? 1 : 0;
        tricksWindowOpen = true;
        if (onTricksWindow) onTricksWindow(scoring);
    }
    void CloseTricksWindow() override { tricksWindowOpen = false; }
    void ShowEndOfGameDialog(int place) override { events.push_back("end of game " + std::to_string(place)); }
    void ShowWorldTopTenSubmission(int total) override {
        events.push_back("world top ten " + std::to_string(total));
    }
    void ShowReadError(const std::string& path) override { events.push_back("read error " + path); }
    void ShowFault(const std::string& what) override { faults.push_back(what); }
    void ShowInterruptedNotice() override { events.push_back("interrupted notice"); }
    void ShowServerNotice(ServerNotice which, const std::string& name) override {
        events.push_back("server notice " + std::to_string(static_cast<int>(which)) + " " + name);
    }
    void ThinkingStarted() override {}
    void ThinkingProgress(int) override {}
    void ThinkingFinished() override {}
    void ThirdHandRuleApplied() override {}

    int CountSound(const std::string& name) const {
        int n = 0;
        for (const auto& s : sounds) n += s == name ? 1 : 0;
        return n;
    }
    bool HasEvent(const std::string& e) const {
        for (const auto& x : events)
            if (x == e) return true;
        return false;
    }
};

// Records what is sent; a test may route it on to other tables.
class RecordingLink : public ITableLink {
  public:
    std::vector<std::string> sent;    // SendToTable and SendToServer
    std::vector<std::string> relayed; // RelayFrom, as "d:text"
    std::function<void(const std::string&)> onSend;
    std::function<void(int, const std::string&)> onRelay;
    int closed = 0;

    void SendToTable(const std::string& text) override {
        sent.push_back(text);
        if (onSend) onSend(text);
    }
    void RelayFrom(int role, const std::string& text) override {
        relayed.push_back(std::to_string(role) + ":" + text);
        if (onRelay) onRelay(role, text);
    }
    void SendToServer(const std::string& text) override {
        sent.push_back(text);
        if (onSend) onSend(text);
    }
    void CloseConnections() override { ++closed; }
};

// Calls from a script per seat (pass when it runs out) and plays the first legal card.
class ScriptedPlayers : public IComputerPlayers {
  public:
    std::map<int, std::deque<int>> calls;
    int bidsAsked = 0;
    std::vector<int> playedAt; // places the computer was asked to play for

    int BiddingDecision(const TGameState&, int seat) override {
        ++bidsAsked;
        int code = kPass;
        auto& script = calls[seat];
        if (!script.empty()) {
            code = script.front();
            script.pop_front();
        }
        return code;
    }
    int PlayDecision(const TGameState& g, int place, IThinkingObserver*) override {
        playedAt.push_back(place);
        return FirstLegalSlot(g, place);
    }
};

class MemoryRecords : public IPlayerRecords {
  public:
    std::map<int, std::string> lines;
    int historyOpened = 0;
    int statisticsRecorded = 0;
    std::vector<SeriesSummary> histories;
    std::vector<SeriesSummary> finished;
    std::vector<int> removed;
    int topTenPlace = 0;

    std::optional<std::string> ReadRecordLine(int slot, bool networkRoster, std::string& path) override {
        path = networkRoster ? "Quor.net" : "Quor.clb";
        const auto it = lines.find(slot);
        if (it == lines.end()) return std::nullopt;
        return it->second;
    }
    void OpenHistoryRecord() override { ++historyOpened; }
    void AppendHistory(const TGameState&, const SeriesSummary& s) override { histories.push_back(s); }
    void RecordDealStatistics(const TGameState&) override { ++statisticsRecorded; }
    int FinishSeriesRecord(const TGameState&, const SeriesSummary& s) override {
        finished.push_back(s);
        return topTenPlace;
    }
    void RemovePlayer(int slot, bool) override { removed.push_back(slot); }
};

class ScriptedOnline : public IOnlineServices {
  public:
    PlayerTotals account;
    PlayerTotals entry;
    bool settlementClosesCycle = false;
    int settlements = 0;
    int results = 0;
    PlayerTotals AccountTotals() override { return account; }
    PlayerTotals TourneyEntry() override { return entry; }
    int AccountCycleDeals() override { return 0; }
    double AccountRating() override { return account.rating; }
    bool SettleRatingSeries(int, int) override {
        ++settlements;
        return settlementClosesCycle;
    }
    void ShowWorldResultAward() override {}
    void SendResults12(const TGameState&, const SeriesSummary&) override { ++results; }
    void SendDealStatistics(const TGameState&) override {}
    std::optional<TourneyResult> tourneyResult;
    std::optional<TourneyResult> ReadTourneyResult() override { return tourneyResult; }
    int tournamentWindowOpened = 0;
    void OpenTournamentWindow() override { ++tournamentWindowOpened; }
};

// A table with its doubles.
struct TableRig;
// The human at a table answers as soon as the game waits for it: calls the next
// of `humanCalls` (then passes), plays the first legal card, presses Ok whenever
// it is enabled. Otherwise the driver ticks. One step.
void AnswerOrTick(TableRig& rig, std::deque<int>& humanCalls);
void AnswerOrTick(Table& table, std::deque<int>& humanCalls);

struct TableRig {
    RecordingView view;
    RecordingLink link;
    ScriptedPlayers computer;
    MemoryRecords records;
    ScriptedOnline online;
    Table table;

    explicit TableRig(std::uint64_t seed = 1)
        : table(TableSeams{view, link, computer, records, online}, seed) {}
    // The state for setting up a situation; moves go through the table.
    TGameState& g() { return TableTestAccess::State(table); }

    // A series at this table: a new player "Ann" at a local table unless told otherwise.
    void Start(SeriesStart start = SeriesStart{TableKind::Local, kNewPlayerSlot, "Ann"}) {
        table.StartSeries(start);
    }

    // Ticks until the condition holds or the tick budget runs out.
    bool TickUntil(const std::function<bool()>& done, int budget = 2000) {
        for (int i = 0; i < budget; ++i) {
            if (done()) return true;
            table.Timer1Timer();
        }
        return done();
    }
};

inline void AnswerOrTick(TableRig& rig, std::deque<int>& humanCalls) {
    AnswerOrTick(rig.table, humanCalls);
}

inline void AnswerOrTick(Table& t, std::deque<int>& humanCalls) {
    const TGameState& g = t.State();
    const int humanPlace = t.PlaceAwaiting(PlayerKind::Human);
    if (humanPlace != 0 && IsCallPhase(g.Phase) && t.Controls().PassEnabled) {
        int code = kPass;
        if (!humanCalls.empty()) {
            code = humanCalls.front();
            humanCalls.pop_front();
        }
        t.HumanCall(code);
    } else if (g.AuctionOver && IsCallPhase(g.Phase) && t.Controls().OkEnabled) {
        t.AuctionOkClick();
    } else if (humanPlace != 0 && IsPlayPhase(g.Phase)) {
        t.CardAreaRelease(humanPlace, FirstLegalSlot(g, humanPlace));
    } else if (g.Phase == kPhaseTrickComplete && t.Controls().Button7.enabled) {
        t.Button7Click();
    } else {
        t.Timer1Timer();
    }
}

} // namespace quor::test
