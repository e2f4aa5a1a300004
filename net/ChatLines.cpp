/*
 * Keeps a table's chat lines in arrival order and maps senders to colours.
 */
#include "net/ChatLines.h"

namespace quor {

void ChatLines::Add(int sender, std::string text) {
    for (ChatLine& line : lines_) {
        // Emptiness is judged by sender 0 alone, so a line added with sender 0 is overwritten by
        // the next Add.
        if (line.sender == 0) {
            line = ChatLine{sender, std::move(text)};
            return;
        }
    }
    for (int i = 0; i + 1 < kLines; ++i) lines_[i] = std::move(lines_[i + 1]);
    lines_[kLines - 1] = ChatLine{sender, std::move(text)};
}

ChatColour ChatColourOf(int sender) {
    switch (sender) {
    case 1:
        return {128, 0, 0};
    case 2:
        return {0, 0, 128};
    case 3:
        return {0, 128, 0};
    case 4:
        return {128, 128, 0};
    default:
        return {0, 0, 0};
    }
}

} // namespace quor
