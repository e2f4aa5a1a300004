#pragma once
// The 50-character frames between a seat and the tournament's game server.

#include <optional>
#include <string>

#include "net/SeatMessages.h"

namespace quor {

// The text padded with "#" to 50 characters and the seat digit in the 50th.
// A longer text is cut to 50: the server reads frames of 50, and the rest
// would arrive as a damaged frame.
std::string ServerTableFrame(const std::string& text, int seat);

// A chat frame of the server: the text up to the first "#", the sender's seat in character 50.
std::optional<ChatNews> ParseServerChat(const std::string& frame);

} // namespace quor
