#pragma once
// The account service: registration, login, the game record kept per account,
// the rating list, balances and awards, the profile.

#include "server/ServiceContext.h"

namespace quor::service {

// The per-game fields carry this prefix (the field kon arrives as crdquorkon).
inline constexpr const char* kGameKey = "crdquor";

Answer HandleAccount(ServiceContext& ctx, const FormFields& form);

// Checks nick and password against the store; the account's key on success.
std::optional<std::string> VerifiedAccount(ServiceContext& ctx, const std::string& nick,
                                           const std::string& password);

} // namespace quor::service
