#pragma once
// The game frames between the copies of a table: the deck and the h-frames
// ("hshow", "htg", "hclos", "hcloz", "hhd", "hslit"), each six characters,
// possibly several joined in one read. They reach the receiving table as
// moves through Table::Receive, applied with sending switched off.

#include <optional>
#include <string>

#include "core/Table.h"

namespace quor {

// The host reads a client's connection: every h-frame is relayed (through the
// table's link) to the other clients and calls and cards are applied; the
// auction and trick steps are the host's own.
void HostReceiveFrames(Table& table, const std::string& text);
// A joined copy reads the host's connection: a deck, or h-frames.
void ClientReceiveFrames(Table& table, const std::string& text);
// A copy at a server table reads the server: a deck, or 50-character h-frames.
void ServerTableReceiveFrames(Table& table, const std::string& text);

} // namespace quor
