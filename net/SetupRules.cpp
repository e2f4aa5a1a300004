/*
 * Holds the string checks behind the welcome dialog: edit filters that keep or reject a whole
 * field value, the OK checks of address and port, a stricter port range test, and the choice of a
 * starting name.
 */
#include "net/SetupRules.h"

#include <algorithm>

namespace quor {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string Trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::string FilterAddressField(const std::string& typed, const std::string& lastAddress) {
    // An empty text passes, because all_of holds over no characters, so clearing the field is
    // kept.
    const bool good = std::all_of(typed.begin(), typed.end(), [](char c) { return IsDigit(c) || c == '.'; });
    return good ? typed.substr(0, kAddressFieldLength) : lastAddress;
}

std::string FilterPortField(const std::string& typed, const std::string& lastPort) {
    const bool good = std::all_of(typed.begin(), typed.end(), IsDigit);
    return good ? typed.substr(0, kPortFieldLength) : lastPort;
}

bool IsAcceptedAddress(const std::string& address) {
    // With three dots and none at the end, "1..2.3" still fails below, on its empty second part.
    if (std::count(address.begin(), address.end(), '.') != 3 || address.empty() || address.back() == '.')
        return false;
    std::size_t start = 0;
    for (int part = 0; part < 4; ++part) {
        const std::size_t dot = address.find('.', start);
        const std::size_t length = (dot == std::string::npos ? address.size() : dot) - start;
        if (length < 1 || length > 3) return false;
        start = dot + 1;
    }
    return true;
}

bool IsAcceptedPort(const std::string& port) {
    return !port.empty();
}

bool IsUsablePort(const std::string& port) {
    // At most five digits keep stoi within int range. The range test then rejects "0" and "65536".
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), IsDigit)) return false;
    const int value = std::stoi(port);
    return value >= 1 && value <= 65535;
}

std::string StartingName(const std::string& lastName, bool networkMode) {
    const std::size_t limit = networkMode ? kNetworkNameLength : kLocalNameLength;
    const std::string trimmed = Trim(lastName);
    // The limit is in letters; the name is UTF-8, where a Cyrillic letter takes two bytes.
    const auto letters = static_cast<std::size_t>(std::count_if(trimmed.begin(), trimmed.end(), [](char c) {
        // Bytes of the form 10xxxxxx continue a letter, so only the first byte of each letter is
        // counted. Four Cyrillic letters are eight bytes and count as 4.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
    if (!trimmed.empty() && letters <= limit) return trimmed;
    return "Mr.X";
}

} // namespace quor
