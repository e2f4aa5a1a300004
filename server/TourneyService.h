#pragma once
// The tournament service: the ten tables with their seat holders, the seat
// requests under the seat rules, the server status and greeting, the players'
// tournament numbers, the three top-ten lists and places.

#include "server/ServiceContext.h"

namespace quor::service {

inline constexpr int kGameId = 58;

Answer HandleTourney(ServiceContext& ctx, const FormFields& form, const std::string& fromAddress);

} // namespace quor::service
