/*
 * Rating is the total score per game plus the number of games divided by kCycleLength, and TotalOf
 * inverts that for the same game count; 0 games gives rating 0. AdvanceRecord adds
 * kRatedSeriesDeals games and deducts kSeriesPrecharge before a series. SettledRecord recomputes
 * from the read count with the precharge returned and the balance added, and closes the cycle once
 * it reaches kCycleLength deals.
 */
#include "online/RatingRules.h"

namespace quor::online {

double RatingOf(double totalScore, long long games) {
    if (games <= 0) return 0.0;
    return totalScore / static_cast<double>(games) + static_cast<double>(games) / kCycleLength;
}

double TotalOf(double rating, long long games) {
    const double n = static_cast<double>(games);
    return n * (rating - n / kCycleLength);
}

TJexGame AdvanceRecord(const TJexGame& read) {
    TJexGame sent = read;
    const long long n = read.Kon;
    sent.Kon = n + kRatedSeriesDeals;
    sent.Rating = RatingOf(TotalOf(read.Rating, n) - kSeriesPrecharge, sent.Kon);
    sent.KonL = 0;
    sent.Score = 0;
    return sent;
}

Settlement SettledRecord(const TJexGame& read, long long cycleDeals, long long balance, long long newTotal) {
    Settlement s;
    s.record = read;
    const long long n = read.Kon;
    s.record.Rating = RatingOf(kSeriesPrecharge + TotalOf(read.Rating, n) + static_cast<double>(balance), n);
    if (cycleDeals + kRatedSeriesDeals >= kCycleLength) {
        // Best is raised, never lowered.
        if (newTotal > s.record.Best) s.record.Best = newTotal;
        s.record.Sessions += 1;
        s.record.KonL = 0;
        s.record.Score = 0;
        s.closesCycle = true;
    } else {
        s.record.KonL = cycleDeals + kRatedSeriesDeals;
        s.record.Score = newTotal;
    }
    return s;
}

} // namespace quor::online
