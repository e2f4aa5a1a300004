/*
 * Builds and parses the set-up lines of a direct table as fixed-width text. Each name is a
 * four-byte field, so parsers find names by offset rather than by a separator. The seat message
 * and the update carry all four role names as one 16-character block. The hello and the chat line
 * carry one field after a fixed head.
 */
#include "net/SeatMessages.h"

#include "core/TableMessages.h"
#include "core/Text1251.h"

namespace quor {
namespace {

constexpr std::size_t kNameLength = 4;

// Role 1 comes first. A longer name is cut and a shorter one padded, so "Ann" becomes "Ann " and
// the block is always 16 characters.
std::string Names(const RoleNames& names) {
    std::string text;
    for (int role = 1; role <= 4; ++role) {
        std::string name = names[role].substr(0, kNameLength);
        name.resize(kNameLength, ' ');
        text += name;
    }
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string WireName(const std::string& utf8Name) {
    std::string name = Utf8ToCp1251Lossy(utf8Name).substr(0, kNameLength);
    name.resize(kNameLength, ' ');
    return name;
}

std::string DisplayName(const std::string& wireName) {
    std::string name = Cp1251ToUtf8(wireName);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

std::string HelloMessage(const std::string& utf8Name) {
    return "jex" + TwoDigits(kGameId) + kProtocolNumber + "connect1" + WireName(utf8Name);
}

std::optional<std::string> HelloName(const std::string& text) {
    const std::string head = "jex" + TwoDigits(kGameId) + kProtocolNumber + "connect1";
    // The head is rebuilt the way HelloMessage builds it, so only a hello with the same game and
    // protocol numbers matches. Text that ends early after the head still yields a space-padded
    // name.
    if (text.size() < head.size() || text.compare(0, head.size(), head) != 0) return std::nullopt;
    std::string name = text.substr(head.size(), kNameLength);
    name.resize(kNameLength, ' ');
    return name;
}

std::string SeatMessage(int role, const RoleNames& names) {
    return "connect2+" + std::to_string(role) + Names(names);
}

std::string SeatUpdateMessage(int seatedClients, const RoleNames& names) {
    return "connect" + std::to_string(seatedClients + 1) + "+" + Names(names);
}

std::optional<SeatNews> ParseSeatMessage(const std::string& text) {
    SeatNews news;
    std::size_t namesAt = 0;
    // "connect2+" plus a role digit plus 16 name bytes is 26 characters, so the names start at 10.
    if (text.rfind("connect2", 0) == 0 && text.size() >= 26) {
        // A role other than 3 or 4 stays the first client's.
        news.role = text[9] == '3' ? 3 : text[9] == '4' ? 4 : 2;
        news.lastClientIndex = news.role - 2;
        namesAt = 10;
    } else if ((text.rfind("connect3", 0) == 0 || text.rfind("connect4", 0) == 0) && text.size() >= 25) {
        // An update has no role digit. "connect3" gives index 1 and "connect4" gives 2, one less
        // than the seated count given to SeatUpdateMessage.
        news.lastClientIndex = text[7] - '2';
        namesAt = 9;
    } else {
        return std::nullopt;
    }
    for (int role = 1; role <= 4; ++role)
        news.names[role] = text.substr(namesAt + (role - 1) * kNameLength, kNameLength);
    return news;
}

std::string ChatMessage(int senderNumber, const std::string& utf8Text) {
    return "s" + std::to_string(senderNumber) + Utf8ToCp1251Lossy(utf8Text);
}

std::optional<ChatNews> ParseChatMessage(const std::string& text) {
    if (text.size() < 2 || text[0] != 's' || !IsDigit(text[1]) || text[1] < '1' || text[1] > '4')
        return std::nullopt;
    return ChatNews{text[1] - '0', Cp1251ToUtf8(text.substr(2))};
}

} // namespace quor
