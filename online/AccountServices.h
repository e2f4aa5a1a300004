#pragma once
// The online side of a series as the table calls it: the account's record at
// the start of a rated series, its settlement, the world result of a
// completed cycle, and the counters sent to the statistics services. The
// window and quor-cli use the same object.

#include <optional>

#include "core/SeriesServices.h"
#include "online/AccountSession.h"
#include "online/TourneyLobby.h"

namespace quor::online {

class AccountServices : public IOnlineServices {
  public:
    AccountServices(AccountSession& session, IOnlinePrompts& prompts)
        : session_(session), prompts_(prompts) {}

    PlayerTotals AccountTotals() override;
    // The tournament player as the lobby read it; empty without a lobby.
    PlayerTotals TourneyEntry() override;
    int AccountCycleDeals() override { return static_cast<int>(session_.Game().KonL); }
    double AccountRating() override { return session_.Game().Rating; }
    bool SettleRatingSeries(int balance, int newTotal) override;
    void ShowWorldResultAward() override;
    void SendResults12(const TGameState& g, const SeriesSummary& s) override;
    void SendDealStatistics(const TGameState& g) override;
    std::optional<TourneyResult> ReadTourneyResult() override;
    // The window opens its lobby itself.
    void OpenTournamentWindow() override {}
    // The lobby whose player sits at a server table; null when none.
    void SetTourneyLobby(TourneyLobby* lobby) { lobby_ = lobby; }

    // The world result of the last completed cycle (nullopt: none, or given up).
    const std::optional<WorldResult>& LastWorldResult() const { return worldResult_; }
    // The player's total at the last settlement, which the world result writes.
    int SettledTotal() const { return settledTotal_; }
    bool LastSettlementClosedCycle() const { return closedCycle_; }

  private:
    AccountSession& session_;
    IOnlinePrompts& prompts_;
    TourneyLobby* lobby_ = nullptr;
    std::optional<WorldResult> worldResult_;
    int settledTotal_ = 0;
    bool closedCycle_ = false;
};

} // namespace quor::online
