/*
 * Fills fixed-size counter arrays for the statistics services, and every slot not set stays 0.
 */
#include "online/ServiceCounters.h"

namespace quor::online {

std::array<long long, 12> SeriesCounters(const TGameState& g, const SeriesSummary& s) {
    std::array<long long, 12> r{};
    // The branches exclude each other: a local table reports deals, a cycle end (e.g. deal 80
    // gives 1), and a gain or loss as positive amounts.
    if (g.IsLocalTable()) {
        r[0] = s.deals;
        r[1] = s.dealNo % 40 == 0 ? 1 : 0;
        if (s.balance > 0) r[2] = s.balance;
        if (s.balance < 0) r[3] = -static_cast<long long>(s.balance);
    } else if (g.IsHost()) {
        r[4] = 4;
    } else if (g.IsTournamentTable() && g.TourneySeat == 1) {
        r[5] = 1;
    }
    return r;
}

std::array<long long, 40> DealCounters(const TGameState& g) {
    std::array<long long, 40> r{};
    int first = -1;
    // Each declarer place owns three slots: win margin, loss margin, count. For example, declarer
    // 2 losing by 15 sets r[4]=15 and r[5]=1.
    switch (g.Declarer) {
    case 1:
    case 3:
        first = 0; // the opponents
        break;
    case 2:
        first = 3; // the partner
        break;
    case 4:
        first = 6; // the player
        break;
    default:
        return r;
    }
    if (g.DealWinSign == '+') r[first] = g.DealMargin;
    if (g.DealWinSign == '-') r[first + 1] = g.DealMargin;
    r[first + 2] = 1;
    return r;
}

} // namespace quor::online
