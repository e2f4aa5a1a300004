#pragma once
// Operator switches kept in the store, so that every process sharing it sees
// them: the pauses, the tournament status, its welcome text and the news number.

#include <optional>
#include <string>

#include "server/Store.h"

namespace quor::service {

inline constexpr const char* kChatPaused = "chat_paused";
inline constexpr const char* kListsPaused = "lists_paused";
inline constexpr const char* kServerStatus = "server_status";
inline constexpr const char* kWelcomeText = "welcome";
inline constexpr const char* kNewsNumber = "news";
// "HOST BASE" of the one process that runs the game server, "" while none does.
inline constexpr const char* kGameServer = "game_server";

std::optional<std::string> ReadSetting(Store& store, const std::string& name, const std::string& fallback);
bool WriteSetting(Store& store, const std::string& name, const std::string& value);
// Inside a transaction or a read of the caller.
std::string SettingIn(QSqlDatabase& db, const std::string& name, const std::string& fallback);

} // namespace quor::service
