/*
 * Computes the rectangle of each menu control from a Geometry. Buttons, roster rows and the title
 * come from a reference layout stretched per axis: x and width by ScaleX, top by ScaleY, and the
 * height as one row of 30 scaled by Scale. Caption and Elite use MapX, MapY and MapLen instead.
 * The animations and candles keep fixed pixel sizes and are placed with MapFixedX and MapFixedY.
 */
#include "ui/MenuLayout.h"

namespace quor {

int MenuRowHeight(const Geometry& g) {
    // For example, Scale 1.5 gives a row of 45 pixels.
    return RoundHalfEven(g.Scale * 30);
}

QRect MenuRect(const Geometry& g, MenuControl control) {
    const int h = MenuRowHeight(g);
    // Menu buttons stretch with the window: x and width by ScaleX, y by ScaleY.
    const auto stretched = [&](double left, double top, double width, int height) {
        // top and height arrive already in pixels and pass through unscaled.
        return QRect(RoundHalfEven(g.ScaleX * left), top, RoundHalfEven(g.ScaleX * width), height);
    };
    const auto y = [&](double top) { return RoundHalfEven(g.ScaleY * top); };
    switch (control) {
    case MenuControl::Title:
        return stretched(230, y(90) - g.MapLen(5), 300, 3 * h);
    case MenuControl::Roster1:
    case MenuControl::Roster2:
    case MenuControl::Roster3:
    case MenuControl::Roster4:
    case MenuControl::Roster5: {
        // Roster rows stack one row apart below y(265); Roster3 has k = 2.
        const int k = static_cast<int>(control) - static_cast<int>(MenuControl::Roster1);
        return stretched(180, y(265) + k * h, 400, h);
    }
    case MenuControl::NewPlayer:
        // New player sits under the five roster rows with a MapLen(10) gap.
        return stretched(280, y(265) + 5 * h + g.MapLen(10), 200, h);
    case MenuControl::TopTen1:
    case MenuControl::TopTen2:
    case MenuControl::TopTen3: {
        const int k = static_cast<int>(control) - static_cast<int>(MenuControl::TopTen1);
        // The top-ten rows start where the title starts.
        return stretched(230, y(90) + k * h, 300, h);
    }
    case MenuControl::Heading:
        // The heading sits one row plus a MapLen(10) gap above the first roster row.
        return stretched(180, y(265) - h - g.MapLen(10), 400, h);
    case MenuControl::TopTenButton:
        return stretched(40, y(225), 100, h);
    case MenuControl::Options:
        return stretched(620, y(225), 100, h);
    case MenuControl::History:
        return stretched(40, y(255), 100, h);
    case MenuControl::Mode:
        return stretched(620, y(255), 100, h);
    case MenuControl::Exit:
        return stretched(330, y(465), 100, h);
    case MenuControl::Caption:
        return QRect(g.MapX(180, 400), g.MapY(12, 70), g.MapLen(400), g.MapLen(70));
    case MenuControl::Elite:
        return QRect(g.MapX(205, 350), g.MapY(183, 40), g.MapLen(350), g.MapLen(40));
    case MenuControl::Animation1:
        // Animations keep a fixed 160×200 size at every window size.
        return QRect(g.MapFixedX(7, 160), g.MapFixedY(290, 200), 160, 200);
    case MenuControl::Animation2:
        return QRect(g.MapFixedX(592, 160), g.MapFixedY(290, 200), 160, 200);
    case MenuControl::Candle1:
        return QRect(g.MapFixedX(60, 100), g.MapFixedY(30, 200), 100, 200);
    case MenuControl::Candle2:
        return QRect(g.MapFixedX(600, 100), g.MapFixedY(30, 200), 100, 200);
    }
    // Reached only by a value outside the listed controls, which gets an empty rectangle.
    return {};
}

} // namespace quor
