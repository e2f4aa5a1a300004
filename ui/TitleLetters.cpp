/*
 * Splits a title into UTF-8 letters and places them on a 26-pixel step centred at 368, with
 * per-letter corrections for wide and narrow glyphs.
 */
#include "ui/TitleLetters.h"

namespace quor {
namespace {

std::vector<std::string> Utf8Letters(const std::string& text) {
    std::vector<std::string> letters;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The length comes from the lead byte alone, without validation; substr shortens a
        // truncated final sequence.
        const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        letters.push_back(text.substr(i, n));
        i += n;
    }
    return letters;
}

struct LetterWidth {
    int extraAdvance; // added to the 26-pixel step after this letter
    int startShift;   // moves the start of the whole name
    int ownShift;     // moves this letter itself
};

LetterWidth WidthOf(const std::string& letter) {
    if (letter == "W" || letter == "M" || letter == "Ю" || letter == "Ж") return {8, -5, 0};
    if (letter == "Q") return {6, -4, 0};
    if (letter == "I" || letter == "Í") return {-12, 6, 3};
    if (letter == "-") return {-10, 6, 3};
    return {0, 0, 0};
}

} // namespace

std::vector<TitleLetter> TitleLetterPositions(const std::string& name) {
    const std::vector<std::string> letters = Utf8Letters(name);
    const int n = static_cast<int>(letters.size());
    int x = 368 - 13 * (n - 1);
    for (const std::string& letter : letters) x += WidthOf(letter).startShift;
    std::vector<TitleLetter> placed;
    for (const std::string& letter : letters) {
        const LetterWidth w = WidthOf(letter);
        placed.push_back(TitleLetter{letter, x + w.ownShift});
        x += 26 + w.extraAdvance;
    }
    return placed;
}

} // namespace quor
