#pragma once
// The changes a series and the name dialog make to the 17 lines of a roster.

#include <optional>
#include <string>
#include <string_view>

#include "storage/FileText.h"

namespace quor {

// The top-ten place a completed game reached (0 none) and its score, for the
// end-of-game dialog.
struct TopTenResult {
    int ResultPlace = 0;
    long long ResultScore = 0;
};

// Entries slot+1..5 move up and line 5 becomes empty; other slots change nothing.
void RemoveEntry(Lines& lines, int slot);

// After a completed game (the entry's deals a multiple of 40) the entry's
// score enters the top ten above the first line that is not greater, and the
// entry's score field is reset; then the entry takes the place of the first
// entry whose rating is not greater, or the first empty one. `score` is the
// score before it was fitted into the six characters of the field (the field
// is read when absent). nullopt when the game was not completed.
std::optional<TopTenResult> InsertEntry(Lines& lines, std::string entry, std::optional<long long> score = {});

// "To change a name": the entry of `slot` is taken out and put back, placed by
// its rating, with the new name (code page 1251) and password code. The top
// ten is left alone. False when the slot holds no entry; `newSlot` receives
// the line the entry now takes.
bool ChangeEntryName(Lines& lines, int slot, std::string_view name, std::string_view passwordCode,
                     int* newSlot = nullptr);

} // namespace quor
