/*
 * Builds the text frames that a table sends to the other copies: the deck message, and h-frames
 * carrying a body, an optional two-digit value and the sender's number.
 */
#include "core/TableMessages.h"

namespace quor {

std::string TwoDigits(int value) {
    // The value % 100 keeps only the last two digits, so 7 gives "07" and 123 gives "23".
    std::string s = std::to_string(value % 100);
    return s.size() == 1 ? "0" + s : s;
}

std::string DeckMessage(const TGameState& g) {
    std::string text = "b";
    for (int i = 1; i <= 52; ++i) {
        text += g.DealtCards[i].rank;
        text += g.DealtCards[i].suit;
    }
    for (int i = 1; i <= 52; ++i) text += TwoDigits(g.DealtRanks[i]);
    return text;
}

std::string HFrame(std::string_view body, int ownNumber) {
    return "h" + std::string(body) + std::to_string(ownNumber);
}

std::string HFrame(std::string_view body, int value, int ownNumber) {
    return "h" + std::string(body) + TwoDigits(value) + std::to_string(ownNumber);
}

} // namespace quor
