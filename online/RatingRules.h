#pragma once
// The arithmetic of a rated series: after n games with total score S the
// rating is S / n + n / 40. A series is charged 30000 points in advance when it
// is registered, and the charge is replaced by the real score when it settles.

#include "online/ServiceRecords.h"

namespace quor::online {

inline constexpr int kRatedSeriesDeals = 4;
inline constexpr int kCycleLength = 40;
inline constexpr double kSeriesPrecharge = 30000.0;

double RatingOf(double totalScore, long long games);
// The total score behind a rating after n games.
double TotalOf(double rating, long long games);

// The record sent when a series is registered: four more games and the charge.
TJexGame AdvanceRecord(const TJexGame& read);

struct Settlement {
    TJexGame record;
    bool closesCycle = false;
};
// The record that replaces the charge by the series score `balance`; `cycleDeals`
// are the games of the running cycle before the series, `newTotal` the
// player's total after it.
Settlement SettledRecord(const TJexGame& read, long long cycleDeals, long long balance, long long newTotal);

} // namespace quor::online
