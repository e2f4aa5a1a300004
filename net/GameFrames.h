#pragma once
// The game frames between the copies of a table: the deck and the h-frames
// ("hshow", "htg", "hclos", "hcloz", "hhd", "hslit"), each six characters,
// possibly several joined in one read. They reach the receiving table as
// moves through Table::Receive, applied with sending switched off.

#include <optional>
#include <string>

#include "core/Table.h"

namespace quor {

// The host reads a client's connection: calls and cards that the table
// accepts are relayed (through the table's link) to the other clients and
// applied; the auction and trick steps are the host's own, so a client's are
// refused. The sender is the connection's role; a frame signed with another
// role is refused. Without a role, each frame's own digit names the sender.
void HostReceiveFrames(Table& table, const std::string& text, int connectionRole = 0);
// A joined copy reads the host's connection: a deck, or h-frames. Returns the
// number of frames that were not understood (the table counts the rest).
int ClientReceiveFrames(Table& table, const std::string& text);
// A copy at a server table reads the server: a deck, or 50-character h-frames.
int ServerTableReceiveFrames(Table& table, const std::string& text);

} // namespace quor
