#pragma once
// The records service: the world lists per gid with places, own entries and
// lengths, and the chat, which is list 100 numbered by the service.

#include "server/ServiceContext.h"

namespace quor::service {

inline constexpr int kChatList = 100;
inline constexpr int kAccountList = 358;

Answer HandleRecords(ServiceContext& ctx, const FormFields& form);

// The lists this service keeps: the game's three and the chat.
bool IsKnownList(long long gid);

} // namespace quor::service
