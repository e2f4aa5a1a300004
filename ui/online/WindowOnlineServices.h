/*
 * Wraps another IOnlineServices and passes each call on to it unchanged, except
 * OpenTournamentWindow, which calls the openTournamentWindow function that the window sets. The
 * wrapped services are held by reference, so they must outlive the wrapper.
 */
#pragma once
// The table's online seams as the window gives them: the account's services,
// with the tournament window opened by the window itself.

#include <functional>

#include "core/SeriesServices.h"

namespace quor {

class WindowOnlineServices : public IOnlineServices {
  public:
    explicit WindowOnlineServices(IOnlineServices& services) : services_(services) {}

    PlayerTotals AccountTotals() override { return services_.AccountTotals(); }
    PlayerTotals TourneyEntry() override { return services_.TourneyEntry(); }
    int AccountCycleDeals() override { return services_.AccountCycleDeals(); }
    double AccountRating() override { return services_.AccountRating(); }
    bool SettleRatingSeries(int balance, int newTotal) override {
        return services_.SettleRatingSeries(balance, newTotal);
    }
    void ShowWorldResultAward() override { services_.ShowWorldResultAward(); }
    void SendResults12(const TGameState& g, const SeriesSummary& s) override {
        services_.SendResults12(g, s);
    }
    void SendDealStatistics(const TGameState& g) override { services_.SendDealStatistics(g); }
    std::optional<TourneyResult> ReadTourneyResult() override { return services_.ReadTourneyResult(); }
    // Does nothing while openTournamentWindow is unset; the wrapped services' own
    // OpenTournamentWindow is not called from here.
    void OpenTournamentWindow() override {
        if (openTournamentWindow) openTournamentWindow();
    }

    std::function<void()> openTournamentWindow;

  private:
    IOnlineServices& services_;
};

} // namespace quor
