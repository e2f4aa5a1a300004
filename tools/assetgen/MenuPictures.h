#pragma once
// Pictures of the title screen and the main menu: the logo, the title
// plaque, the frames behind the menu animations, the candelabra with their
// flame frames, the running suit figures and the popup menu icons.

#include <QImage>

namespace quor::assetgen {

QImage Logo();               // 64 x 64
QImage TitlePlaque();        // 300 x 90
QImage MenuPanel(int which); // 160 x 200, which 1 or 2

// Candelabrum without flames, 100 x 200; the flames are drawn over it at
// (16, 15), (41, 1) and (66, 15).
QImage Candelabrum(bool left);
// Six flame frames of 20 x 30 side by side. Transparent pixels carry the
// colour #008000, the key the table uses when it has no alpha.
QImage FlameFrames();
// The four suit figures of the title (hearts, diamonds, clubs, spades),
// 60 x 70 each, side by side.
QImage TitleSuitFigures();
// Icons of the popup menu, 24 x 24 each, side by side, in the menu's order:
// score sheet, exit to menu, change name, discard, speed, help, about,
// statistics, radio, chat.
inline constexpr int kPopupIconCount = 10;
QImage PopupIcons();

} // namespace quor::assetgen
