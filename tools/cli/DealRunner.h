#pragma once
// The buttons of a table whose four places the computer plays: "To begin",
// the auction's Ok and the gathering of a trick are the player's to press.

#include "core/Table.h"

namespace quor::cli {

// Presses the one button the table waits for, if any; false when the next
// step is the driver's tick.
bool PressAwaitedButton(Table& table);

// Plays the deal under way to its end with the driver's ticks; false when it does not end.
bool PlayDealOut(Table& table);

} // namespace quor::cli
