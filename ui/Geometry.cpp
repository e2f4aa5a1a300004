/*
 * Layout maths for the window modes. GeometryFor picks the client size, the scales and the card
 * size, and the Map functions turn design coordinates into pixels with that Geometry.
 */
#include "ui/Geometry.h"

#include <cmath>

namespace quor {

int RoundHalfEven(double x) {
    // nearbyint follows the current rounding mode, which by default rounds to nearest with ties to
    // even: 2.5 gives 2, 3.5 gives 4.
    return static_cast<int>(std::nearbyint(x));
}

int Geometry::MapX(double a, double extent) const {
    // The position scales by ScaleX while the item itself scales by Scale, so half the size
    // difference centres it. Example: ScaleX 1.5, Scale 1.2 and extent 100 add 15.
    return RoundHalfEven((ScaleX - Scale) * extent / 2) + RoundHalfEven(ScaleX * a);
}

int Geometry::MapY(double a, double extent) const {
    return RoundHalfEven((ScaleY - Scale) * extent / 2) + RoundHalfEven(ScaleY * a);
}

int Geometry::MapLen(double n) const {
    return RoundHalfEven(n * Scale);
}

int Geometry::MapFixedX(double a, double w) const {
    // For items kept at design size: the offset centres an unscaled width w on its stretched
    // position.
    return RoundHalfEven(ScaleX * a) + RoundHalfEven((ScaleX - 1) * w / 2);
}

int Geometry::MapFixedY(double a, double h) const {
    return RoundHalfEven(ScaleY * a) + RoundHalfEven((ScaleY - 1) * h / 2);
}

Geometry GeometryFor(int windowMode, bool fullWidthDeck, int fullW, int fullH) {
    struct Size {
        int w, h;
        double scale;
    };
    // Indexed by window mode. Entry 0 is never read, since the mode is clamped to 1..5, and mode 2
    // takes its size from fullW and fullH instead.
    static constexpr Size kSizes[6] = {{760, 500, 1.0}, {760, 500, 1.0},  {0, 0, 0.0},
                                       {990, 650, 1.3}, {1290, 850, 1.7}, {1520, 1000, 2.0}};
    Geometry g;
    g.WindowMode = (windowMode >= 1 && windowMode <= 5) ? windowMode : 1;
    g.FullWidthDeck = fullWidthDeck;
    if (g.WindowMode == 2) {
        g.ClientW = fullW;
        g.ClientH = fullH;
        g.ScaleX = static_cast<double>(fullW) / kDesignWidth;
        g.ScaleY = static_cast<double>(fullH) / kDesignHeight;
        // Using the smaller scale keeps uniformly scaled items within both axes.
        g.Scale = g.ScaleX < g.ScaleY ? g.ScaleX : g.ScaleY;
    } else {
        const Size& s = kSizes[g.WindowMode];
        g.ClientW = s.w;
        g.ClientH = s.h;
        g.ScaleX = g.ScaleY = g.Scale = s.scale;
    }
    // Below 1.3 cards keep the base size. Example: Scale 1.7 without the full-width deck gives
    // round(103.7) = 104 by round(163.2) = 163. From 2.0 the large cards are fixed.
    if (g.Scale < 1.3) {
        g.CardW = 71, g.CardH = 96, g.CardSize = 1;
    } else if (g.Scale < 2.0) {
        g.CardW = RoundHalfEven((fullWidthDeck ? 71 : 61) * g.Scale);
        g.CardH = RoundHalfEven(96 * g.Scale);
        g.CardSize = 0;
    } else {
        g.CardW = fullWidthDeck ? 146 : 126;
        g.CardH = 198;
        g.CardSize = 2;
    }
    g.HandInset = (fullWidthDeck || g.WindowMode == 1) ? 0 : 5;
    return g;
}

int FontSize(int base, const std::string& fontClass, const int percents[4]) {
    static const char* kClasses[4] = {"decor", "serif", "fixed", "conew"};
    for (int i = 0; i < 4; ++i)
        if (fontClass == kClasses[i]) return RoundHalfEven(base * percents[i] / 100.0);
    return 0;
}

} // namespace quor
