/*
 * Builds menu captions from fixed-position fields of roster and top-ten lines and shortens them to
 * a pixel limit. Captions stay in code-page bytes while being cut, and each trial is measured on
 * its UTF-8 conversion because TextWidth expects UTF-8.
 */
#include "ui/RosterCaptions.h"

#include "core/Text1251.h"
#include "storage/FileText.h"
#include "storage/RosterFormat.h"

namespace quor {

std::string FitCaption(std::string caption, int limit, const TextWidth& width) {
    const auto measure = [&](const std::string& bytes) { return width(Cp1251ToUtf8(bytes)); };
    int position = 20; // 1-based, the next character to delete
    bool cutThroughText = false;
    // Cutting starts at byte 20 and moves left, so a caption shorter than 20 bytes is never cut.
    // At most 16 bytes go, those at positions 20 down to 5. Example: deletions at 20, 19 and 18
    // leave position 17, and bytes 15..17 become "...".
    while (measure(caption) >= limit && position >= 5 && position <= static_cast<int>(caption.size())) {
        const char c = caption[position - 1];
        cutThroughText = cutThroughText || (c != ' ' && c != '#');
        caption.erase(position - 1, 1);
        --position;
    }
    // The last deletion was at 1-based position + 1: the three characters before it.
    if (cutThroughText && position >= 3) caption.replace(position - 3, 3, "...");
    return Cp1251ToUtf8(caption);
}

std::string RosterCaption(const std::string& entryLine, int rosterView, const TextWidth& width) {
    const std::string name = FieldAt(entryLine, 1, 20);
    const std::string caption =
        rosterView == 2 ? name + "  " + FieldAt(entryLine, 31, 7) + "  " + MenuRatingColumn(entryLine)
                        : name + "    " + MenuGamesColumn(entryLine) + "    " + FieldAt(entryLine, 39, 6);
    return FitCaption(caption, 361, width);
}

std::string TopTenCaption(const std::string& topTenLine, const TextWidth& width) {
    return FitCaption(FieldAt(topTenLine, 1, 20) + "  " + FieldAt(topTenLine, 21, 6), 251, width);
}

} // namespace quor
