#pragma once
// Plays the human's part at a table with the computer players: presses the
// buttons when they are enabled, calls and plays for place 4 (and for the
// dummy when the human declares). Used where the computer holds all four seats.

#include "core/ComputerPlayers.h"
#include "core/Table.h"

namespace quor::cli {

// The call the computer would make for a seat, without changing the state.
int ComputerCall(IComputerPlayers& computer, const TGameState& g, int seat);

// Does the one thing the table waits for from the human, if any; false when
// the next step is the driver's.
bool AutopilotStep(Table& table, IComputerPlayers& computer, IThinkingObserver* observer);

} // namespace quor::cli
