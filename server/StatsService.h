#pragma once
// The statistics counters of the game (starts, first starts, likes, series
// results) and the forty deal counters of all players.

#include "server/ServiceContext.h"

namespace quor::service {

Answer HandleStats(ServiceContext& ctx, const FormFields& form);
Answer HandleDealStats(ServiceContext& ctx, const FormFields& form);

} // namespace quor::service
