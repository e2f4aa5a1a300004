/*
 * Pads or cuts text to the server's 50-character frame with the seat digit last, and reads the
 * server's chat frames back.
 */
#include "net/ServerTableFrames.h"

#include <algorithm>

#include "core/Text1251.h"

namespace quor {
namespace {

constexpr std::size_t kFrame = 50;

} // namespace

std::string ServerTableFrame(const std::string& text, int seat) {
    std::string frame = text.substr(0, kFrame);
    frame.resize(kFrame, '#');
    // The digit replaces the 50th character, so a text of 50 or more keeps only 49. "abc" at seat
    // 2 becomes "abc", 46 "#" and "2".
    frame[kFrame - 1] = static_cast<char>('0' + seat);
    return frame;
}

std::optional<ChatNews> ParseServerChat(const std::string& frame) {
    if (frame.size() < kFrame || frame[0] != 's' || frame[kFrame - 1] < '1' || frame[kFrame - 1] > '4')
        return std::nullopt;
    const std::size_t end = std::min(frame.find('#', 1), kFrame - 1);
    return ChatNews{frame[kFrame - 1] - '0', Cp1251ToUtf8(frame.substr(1, end - 1))};
}

} // namespace quor
