#pragma once
// The counters this copy reports to the statistics services: the series
// summary and the deal by the place of its declarer.

#include <array>

#include "core/GameState.h"
#include "core/SeriesServices.h"

namespace quor::online {

std::array<long long, 12> SeriesCounters(const TGameState& g, const SeriesSummary& s);
std::array<long long, 40> DealCounters(const TGameState& g);

} // namespace quor::online
