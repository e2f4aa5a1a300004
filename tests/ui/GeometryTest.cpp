/*
 * Tests GeometryFor's client and card sizes for each window mode, the scale it picks for a given
 * screen, and the Map and FontSize transforms. The cases show that narrow decks (fullWidth false)
 * get a smaller CardW and a HandInset of 5 in modes 3 and 5, while mode 1 is the same either way.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ui/Geometry.h"

namespace quor {
namespace {

TEST(Geometry, WindowSizesAndCardSizes) {
    struct Case {
        int mode;
        bool fullWidth;
        int w, h, cardW, cardH, cardSize, inset;
    };
    const Case cases[] = {
        {1, true, 760, 500, 71, 96, 1, 0},      {1, false, 760, 500, 71, 96, 1, 0},
        {3, true, 990, 650, 92, 125, 0, 0},     {3, false, 990, 650, 79, 125, 0, 5},
        {4, true, 1290, 850, 121, 163, 0, 0},   {5, true, 1520, 1000, 146, 198, 2, 0},
        {5, false, 1520, 1000, 126, 198, 2, 5},
    };
    for (const Case& c : cases) {
        const Geometry g = GeometryFor(c.mode, c.fullWidth);
        EXPECT_EQ(g.ClientW, c.w) << c.mode;
        EXPECT_EQ(g.ClientH, c.h) << c.mode;
        EXPECT_EQ(g.CardW, c.cardW) << c.mode << c.fullWidth;
        EXPECT_EQ(g.CardH, c.cardH) << c.mode;
        EXPECT_EQ(g.CardSize, c.cardSize) << c.mode;
        EXPECT_EQ(g.HandInset, c.inset) << c.mode << c.fullWidth;
    }
}

TEST(Geometry, FullScreenTakesTheSmallerFactor) {
    // ScaleX is 1024/760, about 1.347, and ScaleY is 740/500 = 1.48; Scale takes the smaller of
    // the two.
    const Geometry g = GeometryFor(2, true, 1024, 740);
    EXPECT_DOUBLE_EQ(g.ScaleX, 1024.0 / 760);
    EXPECT_DOUBLE_EQ(g.ScaleY, 740.0 / 500);
    EXPECT_DOUBLE_EQ(g.Scale, 1024.0 / 760);
    EXPECT_EQ(g.CardW, 96); // the medium set: 71 x 1.347
    // Here ScaleX is 960/760, about 1.263, and ScaleY is 700/500 = 1.4, so Scale is about 1.263,
    // under the 1.3 threshold.
    const Geometry small = GeometryFor(2, true, 960, 700);
    EXPECT_EQ(small.CardW, 71); // below 1.3 the cards keep their design size
    // Centred along the wider axis: the extra height is split around the object.
    EXPECT_EQ(g.MapY(0, 500), static_cast<int>(std::nearbyint((g.ScaleY - g.Scale) * 250)));
}

// Mode 1 maps coordinates unchanged and mode 5 doubles them, so 10 becomes 20 and 230 becomes 460.
// FontSize scales the size by the percent that goes with the font name: serif at 120% turns 20
// into 24, conew at 50% turns 11 into 5.5, and the name bold gives 0.
TEST(Geometry, Transforms) {
    const Geometry one = GeometryFor(1, true);
    const Geometry five = GeometryFor(5, true);
    EXPECT_EQ(one.MapX(10, 230), 10);
    EXPECT_EQ(five.MapX(10, 230), 20);
    EXPECT_EQ(five.MapLen(230), 460);
    EXPECT_EQ(GeometryFor(3, true).MapLen(25), 32); // 32.5 rounds to the even 32
    EXPECT_EQ(GeometryFor(3, true).MapLen(35), 46); // 45.5 rounds to 46
    EXPECT_EQ(five.MapFixedX(7, 160), 14 + 80);
    EXPECT_EQ(one.MapFixedY(290, 200), 290);
    const int percents[4] = {100, 120, 90, 50};
    EXPECT_EQ(FontSize(20, "decor", percents), 20);
    EXPECT_EQ(FontSize(20, "serif", percents), 24);
    EXPECT_EQ(FontSize(11, "conew", percents), 6); // 5.5 rounds to 6
    EXPECT_EQ(FontSize(20, "bold", percents), 0);
}

} // namespace
} // namespace quor
