#pragma once
// The columns of a player record line of a roster file, as a series start reads them.

#include <optional>
#include <string>

#include "core/SeriesServices.h"

namespace quor {

// Name (1-20), rating (21-30), deals (31-37), score of the running cycle (39-44).
// nullopt for a line too short to hold them or with unreadable numbers.
std::optional<PlayerTotals> ParsePlayerRecordLine(const std::string& line);

} // namespace quor
