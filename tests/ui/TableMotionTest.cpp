/*
 * Tests for the table's pure layout and motion helpers. LayoutHand fills a fixed array of 36 left
 * edges, one per card. SlotAt reads those edges back to find the card under a pointer x.
 * FlightPath lists the pixels a moving card passes through. FlightDuration and FlightStepsAt pace
 * that path in time, and CandleFrame picks an animation frame. The expected numbers come from a
 * 71-pixel card width and the hand widths given.
 */
#include <gtest/gtest.h>

#include "ui/TableMotion.h"

namespace quor {
namespace {

TEST(LayoutHand, OverlappingCardsSpreadOverTheWidth) {
    // 230 / 13 is below 74: step round(156 / 12) = 13, the last card at 156.
    const auto x = LayoutHand(230, 13, 71);
    EXPECT_EQ(x[0], 0);
    EXPECT_EQ(x[1], 13);
    EXPECT_EQ(x[12], 156);
    // Entries past the card count stay zero, so a caller must use the count and not scan the
    // array.
    EXPECT_EQ(x[13], 0);
}

TEST(LayoutHand, FewCardsAreCentredWithTheirGap) {
    // With few cards the edges are 74 apart: the 71-pixel card plus a 3-pixel gap.
    const auto x = LayoutHand(330, 3, 71);
    EXPECT_EQ(x[0], 54);
    EXPECT_EQ(x[1], 128);
    EXPECT_EQ(x[2], 202);
}

TEST(LayoutHand, EmptyAndSingleHands) {
    EXPECT_EQ(LayoutHand(330, 0, 71), (std::array<int, 36>{}));
    EXPECT_EQ(LayoutHand(330, 1, 71)[0], 128); // round(165 - 37)
    EXPECT_EQ(LayoutHand(60, 1, 71)[0], 0);    // wider than its area: one card at the left
}

// SlotAt counts cards from 1 and returns 0 outside every card. Each card reaches up to one pixel
// before the next card's edge, and the last card keeps its full 71 pixels, so 156 + 70 = 226 is
// still card 13.
TEST(SlotAt, EveryCardButTheLastReachesTheNextOnesLeftEdge) {
    const auto x = LayoutHand(230, 13, 71); // 0, 13, 26, ... 156
    struct Case {
        int x, slot;
    } cases[] = {{0, 1}, {12, 1}, {13, 2}, {155, 12}, {156, 13}, {226, 13}, {227, 0}, {-1, 0}};
    for (const Case& c : cases) EXPECT_EQ(SlotAt(x, 13, 71, c.x), c.slot) << "x " << c.x;
    const auto gap = LayoutHand(330, 3, 71); // 54, 128, 202: the gaps belong to the card before
    EXPECT_EQ(SlotAt(gap, 3, 71, 53), 0);
    EXPECT_EQ(SlotAt(gap, 3, 71, 126), 1);
    // Here 202 + 70 = 272 is the last pixel of card 3. A gap pixel such as 126 (the first card
    // spans 54 to 124) counts as the card before it.
    EXPECT_EQ(SlotAt(gap, 3, 71, 272), 3);
    EXPECT_EQ(SlotAt(gap, 3, 71, 273), 0);
    EXPECT_EQ(SlotAt(gap, 0, 71, 60), 0);
}

TEST(FlightPath, StepsOnePixelAlongTheLongerAxis) {
    const auto across = FlightPath(10, 10, 20, 14);
    // The start point is left out and the end point is kept, so the count is max(|dx|, |dy|) =
    // max(10, 4) = 10.
    ASSERT_EQ(across.size(), 10u);
    EXPECT_EQ(across[0].X, 11);
    EXPECT_EQ(across[4].Y, 12); // 4 * 5 / 10 + 10
    EXPECT_EQ(across.back().X, 20);
    EXPECT_EQ(across.back().Y, 14);

    const auto down = FlightPath(50, 100, 50, 40); // vertical only: x stays
    ASSERT_EQ(down.size(), 60u);
    for (const PathPoint& p : down) EXPECT_EQ(p.X, 50);
    EXPECT_EQ(down.back().Y, 40);
    // No move at all gives no points.
    EXPECT_TRUE(FlightPath(5, 5, 5, 5).empty());
}

TEST(FlightPace, SlowerSpeedsTakeLongerAndEveryFlightEndsAtItsTarget) {
    long long previous = -1;
    // Going from the fastest speed (6) to the slowest, the durations must not shrink. Each
    // duration, fed back into FlightStepsAt, must report all 300 steps done.
    for (int speed = 6; speed >= 1; --speed) {
        const long long total = FlightDuration(speed, 300);
        EXPECT_GE(total, previous) << "speed " << speed;
        previous = total;
        EXPECT_EQ(FlightStepsAt(total, speed, 300), 300) << "speed " << speed;
    }
    EXPECT_EQ(FlightStepsAt(0, 4, 300), 0);
    EXPECT_EQ(FlightStepsAt(0, 6, 300), 1); // speed 6 never draws the first step
    EXPECT_EQ(FlightStepsAt(0, 6, 1), 1);
    EXPECT_GT(FlightDuration(1, 300), 600000); // 2 ms a step
}

// The first argument is a phase and the second an extra index. The expected frames match the table
// inside CandleFrame.
TEST(CandleFrame, FollowsThePhaseTable) {
    EXPECT_EQ(CandleFrame(0, 5), 3);
    EXPECT_EQ(CandleFrame(1, 4), 5);
    EXPECT_EQ(CandleFrame(5, 0), 5);
    EXPECT_EQ(CandleFrame(6, 0), 0); // the phase wraps
}

} // namespace
} // namespace quor
