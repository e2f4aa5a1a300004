#pragma once
// Where the title screen writes the letters of the game's name.

#include <string>
#include <vector>

namespace quor {

struct TitleLetter {
    std::string text; // one letter, UTF-8
    int x = 0;
};

// The letters of the name (UTF-8, capitals) at their x positions on the
// 760-pixel title: 26 pixels apart, centred; wide letters (W, M, Ю, Ж) and Q
// take more room, narrow ones (I, Í, "-") less.
std::vector<TitleLetter> TitleLetterPositions(const std::string& name);

} // namespace quor
