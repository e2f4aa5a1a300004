#pragma once
// The seams of a table that is neither connected to other copies nor signed
// in to the online service: nothing is sent and the service is never asked.

#include "core/SeriesServices.h"
#include "core/TableLink.h"

namespace quor {

class OfflineLink : public ITableLink {
  public:
    void SendToTable(const std::string&) override {}
    void RelayFrom(int, const std::string&) override {}
    void SendToServer(const std::string&) override {}
    void CloseConnections() override {}
};

class OfflineServices : public IOnlineServices {
  public:
    PlayerTotals AccountTotals() override { return {}; }
    PlayerTotals TourneyEntry() override { return {}; }
    int AccountCycleDeals() override { return 0; }
    double AccountRating() override { return 0.0; }
    bool SettleRatingSeries(int, int) override { return false; }
    void ShowWorldResultAward() override {}
    void SendResults12(const TGameState&, const SeriesSummary&) override {}
    void SendDealStatistics(const TGameState&) override {}
    std::optional<TourneyResult> ReadTourneyResult() override { return std::nullopt; }
    void OpenTournamentWindow() override {}
};

} // namespace quor
