#pragma once
// The four lines of a table's chat area: each keeps its sender's number,
// which gives its colour; a new line takes the first empty one, and when all
// four are full they scroll up by one.

#include <array>
#include <string>

namespace quor {

struct ChatLine {
    int sender = 0;   // 1..4: the role, or the seat at a server table; 0 an empty line
    std::string text; // UTF-8
};

class ChatLines {
  public:
    static constexpr int kLines = 4;
    // The longest line the entry takes.
    static constexpr int kEntryLength = 15;

    void Add(int sender, std::string text);
    void Clear() { lines_ = {}; }
    const std::array<ChatLine, kLines>& Lines() const { return lines_; }

  private:
    std::array<ChatLine, kLines> lines_{};
};

// The colour of a sender's lines as RGB: 1 maroon, 2 navy, 3 green, 4 olive.
struct ChatColour {
    int r, g, b;
};
ChatColour ChatColourOf(int sender);

} // namespace quor
