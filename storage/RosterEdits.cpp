/*
 * Edits the roster lines in place. The first kRosterEntries lines hold entries placed by
 * descending rating, and a top-ten block starts at kTopTenFirstLine. Each function leaves a roster
 * with fewer than kRosterLineCount lines untouched. Otherwise it shifts lines down to insert or up
 * to remove, so the line count never changes.
 */
#include "storage/RosterEdits.h"

#include <algorithm>

#include "storage/RosterFormat.h"

namespace quor {
namespace {

bool HasRosterLines(const Lines& lines) {
    return lines.size() >= kRosterLineCount;
}

// The line (1..5) the entry took; 0 when none.
int PlaceByRating(Lines& lines, const std::string& entry) {
    const double rating = EntryRating(entry);
    for (int n = 1; n <= kRosterEntries; ++n) {
        const std::string& line = lines[n - 1];
        // A line shorter than 37 characters, or with '#' at position 37, counts as an empty slot.
        const bool empty = line.size() < 37 || line[36] == '#';
        if (empty || EntryRating(line) <= rating) {
            for (int k = kRosterEntries; k > n; --k) lines[k - 1] = lines[k - 2];
            lines[n - 1] = entry;
            return n;
        }
    }
    return 0;
}

} // namespace

void RemoveEntry(Lines& lines, int slot) {
    if (slot < 1 || slot > kRosterEntries || !HasRosterLines(lines)) return;
    for (int n = slot; n < kRosterEntries; ++n) lines[n - 1] = lines[n];
    lines[kRosterEntries - 1] = EmptyEntry();
}

std::optional<TopTenResult> InsertEntry(Lines& lines, std::string entry, std::optional<long long> score) {
    if (!HasRosterLines(lines)) return std::nullopt;
    std::optional<TopTenResult> result;
    const std::optional<long long> deals = ParseInteger(FieldAt(entry, 31, 7));
    // Only an entry whose deal count at positions 31..37 is a positive multiple of 40 competes for
    // the top ten; otherwise the result is empty.
    if (deals && *deals > 0 && *deals % 40 == 0) {
        const long long s = score.value_or(EntryScore(entry));
        result = TopTenResult{0, s};
        constexpr int last = kTopTenFirstLine + kTopTenLines - 1;
        for (int n = kTopTenFirstLine; n <= last; ++n) {
            if (TopTenScore(lines[n - 1]) <= s) {
                for (int k = last; k > n; --k) lines[k - 1] = lines[k - 2];
                lines[n - 1] = FieldAt(entry, 1, kNameWidth) + ScoreField(s);
                result->ResultPlace = n - kTopTenFirstLine + 1;
                break;
            }
        }
        // After the top-ten check, the six characters after position 38 become a right-aligned 0
        // before the entry is placed by rating.
        entry = FieldAt(entry, 1, 38) + "     0" + entry.substr(std::min<std::size_t>(entry.size(), 44));
    }
    PlaceByRating(lines, entry);
    return result;
}

bool ChangeEntryName(Lines& lines, int slot, std::string_view name, std::string_view passwordCode,
                     int* newSlot) {
    if (slot < 1 || slot > kRosterEntries || !HasRosterLines(lines) || EntryIsEmpty(lines[slot - 1]))
        return false;
    const std::string old = lines[slot - 1];
    // Keeps the old characters 21..44 between the new name and the new password code.
    const std::string entry =
        PaddedRight(name, kNameWidth) + FieldAt(old, 21, 24) + PaddedRight(passwordCode, 3 * kPasswordLength);
    // Removing the entry first frees a slot, and it is then placed again by rating, so its line
    // can change; newSlot reports where it went.
    RemoveEntry(lines, slot);
    const int placed = PlaceByRating(lines, entry);
    if (newSlot) *newSlot = placed;
    return true;
}

} // namespace quor
