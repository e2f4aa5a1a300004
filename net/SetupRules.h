#pragma once
// The rules of the welcome dialog's network section: what the address and
// port fields take, the checks of its OK button, and the name a new player
// starts with.

#include <string>

namespace quor {

// The longest entries of the fields.
inline constexpr int kNetworkNameLength = 4;
inline constexpr int kLocalNameLength = 20;
inline constexpr int kAddressFieldLength = 20;
inline constexpr int kPortFieldLength = 5;

// A field's text after an edit: any character the field does not take makes
// it fall back to the last good value (the address takes digits and ".", the
// port digits only).
std::string FilterAddressField(const std::string& typed, const std::string& lastAddress);
std::string FilterPortField(const std::string& typed, const std::string& lastPort);

// The host address a client may join: exactly three dots, no dot at the end,
// four parts of one to three characters. There is no range check: "999" passes.
bool IsAcceptedAddress(const std::string& address);
// A port the OK check lets through: not empty. Only digits reach the field;
// a port outside the TCP range fails when the socket opens.
bool IsAcceptedPort(const std::string& port);
// A port a socket can listen on or connect to: 1..65535.
bool IsUsablePort(const std::string& port);

// A new player's starting name: the last name entered here when it fits the
// limit, else "Mr.X"; trimmed of spaces on both sides.
std::string StartingName(const std::string& lastName, bool networkMode);

} // namespace quor
