#pragma once
// Where the controls of the main menu stand at the current window size.

#include <QRect>

#include "ui/Geometry.h"

namespace quor {

enum class MenuControl {
    Title,   // "GTitle"
    Roster1, // Button1..Button5: Roster1 + k
    Roster2,
    Roster3,
    Roster4,
    Roster5,
    NewPlayer, // Button6
    TopTen1,   // Panel1..Panel3
    TopTen2,
    TopTen3,
    Heading, // Panel4
    TopTenButton,
    Options,
    History,
    Mode,
    Exit,
    Caption, // "Cap" + language code
    Elite,   // "Elite" or "Net__" + language code
    Animation1,
    Animation2,
    Candle1,
    Candle2,
};

QRect MenuRect(const Geometry& g, MenuControl control);
// The row height of the menu.
int MenuRowHeight(const Geometry& g);

} // namespace quor
