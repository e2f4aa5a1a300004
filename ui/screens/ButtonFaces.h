#pragma once
// What the menu's and the table's themed buttons share: the gold of their
// captions and their decorative font.

#include <QColor>
#include <QFont>

#include "storage/Settings.h"
#include "ui/Geometry.h"

namespace quor {

// The captions of the themed buttons.
inline const QColor kButtonTextColour{0xC8, 0xAF, 0x32};

// The decorative font of the buttons, scaled to the window; a little smaller
// than the design beyond the small window.
QFont DecorButtonFont(const TSettings& settings, const Geometry& geometry);

} // namespace quor
