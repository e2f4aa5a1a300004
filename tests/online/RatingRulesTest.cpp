// The charge of a rated series and its settlement.

#include <gtest/gtest.h>

#include "online/RatingRules.h"

namespace quor::online {
namespace {

TEST(RatingRules, AFirstSeriesIsChargedThenSettled) {
    const TJexGame fresh;
    const TJexGame advance = AdvanceRecord(fresh);
    EXPECT_EQ(advance.Kon, 4);
    EXPECT_NEAR(advance.Rating, -7499.9, 1e-9);
    EXPECT_EQ(advance.KonL, 0);
    EXPECT_EQ(advance.Score, 0);

    const Settlement s = SettledRecord(advance, 0, 1200, 1200);
    EXPECT_NEAR(s.record.Rating, 300.1, 1e-9);
    EXPECT_EQ(s.record.Kon, 4);
    EXPECT_EQ(s.record.KonL, 4);
    EXPECT_EQ(s.record.Score, 1200);
    EXPECT_FALSE(s.closesCycle);
}

TEST(RatingRules, TheLastSeriesOfACycleClosesIt) {
    TJexGame read;
    read.Kon = 40;
    read.Rating = 20.0;
    read.Best = 900;
    read.Sessions = 2;
    read.KonL = 0; // the charge restarted the cycle on the service
    struct Case {
        long long newTotal;
        long long best;
    };
    for (const Case c : {Case{1500, 1500}, Case{-300, 900}}) {
        const Settlement s = SettledRecord(read, 36, 100, c.newTotal);
        EXPECT_TRUE(s.closesCycle);
        EXPECT_EQ(s.record.Sessions, 3);
        EXPECT_EQ(s.record.KonL, 0);
        EXPECT_EQ(s.record.Score, 0);
        EXPECT_EQ(s.record.Best, c.best);
    }
    EXPECT_FALSE(SettledRecord(read, 32, 100, 50).closesCycle);
    EXPECT_EQ(SettledRecord(read, 32, 100, 50).record.KonL, 36);
}

TEST(RatingRules, ChargeAndSettlementLeaveTheRatingOfTheRealScore) {
    // Whatever the record before, charging and settling equals adding the series' four games.
    TJexGame read;
    read.Kon = 76;
    read.Rating = RatingOf(5000, 76);
    const Settlement s = SettledRecord(AdvanceRecord(read), 8, -250, 0);
    EXPECT_NEAR(s.record.Rating, RatingOf(5000 - 250, 80), 1e-6);
}

} // namespace
} // namespace quor::online
