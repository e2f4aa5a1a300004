#pragma once
// The set-up messages of a direct table: the joining copy's hello, the seat
// it is given, the names sent to the earlier clients, and the chat lines.
// Names on the wire are four code page 1251 characters, padded with spaces.

#include <optional>
#include <string>

#include "core/OneBased.h"

namespace quor {

// The number of this game in its makers' family; a hello for another game is not answered.
inline constexpr int kGameId = 58;
// The protocol number a hello carries.
inline constexpr const char* kProtocolNumber = "25";
// The name shown at a seat that the computer plays.
inline constexpr const char* kComputerName = "PC  ";

using RoleNames = OneBased<std::string, 4>; // wire names by role, host first

// The first four characters of a name (UTF-8) in code page 1251, padded with spaces.
std::string WireName(const std::string& utf8Name);

// A wire name for display: UTF-8, without its trailing spaces.
std::string DisplayName(const std::string& wireName);

// "jex", the game number, the protocol number, "connect1" and the wire name.
std::string HelloMessage(const std::string& utf8Name);
// The wire name of a hello that this copy answers; nullopt for any other text.
std::optional<std::string> HelloName(const std::string& text);

// "connect2+", the role digit (2..4) and the four names.
std::string SeatMessage(int role, const RoleNames& names);
// "connect3+" or "connect4+" and the four names, for the earlier clients
// when the second or third client is seated.
std::string SeatUpdateMessage(int seatedClients, const RoleNames& names);

struct SeatNews {
    int role = 0;            // the seat message: this copy's role; an update: 0
    int lastClientIndex = 0; // 0..2
    RoleNames names;
};
// A seat message or an update; nullopt for anything else.
std::optional<SeatNews> ParseSeatMessage(const std::string& text);

// A chat line as sent: "s", the sender's number, the text in code page 1251.
std::string ChatMessage(int senderNumber, const std::string& utf8Text);
struct ChatNews {
    int sender = 0;
    std::string text; // UTF-8
};
// "s", a sender digit 1..4 and the text; nullopt for anything else.
std::optional<ChatNews> ParseChatMessage(const std::string& text);

} // namespace quor
