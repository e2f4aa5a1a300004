// "Quor.clb" / "Quor.net": any bytes are checked without a fault; a roster
// that passes the check starts a series from every entry, and a series end
// on it leaves a roster that passes the check again.

#include <cstdint>
#include <string>

#include "core/PlayerRecord.h"
#include "fuzz/FuzzCheck.h"
#include "storage/RosterEdits.h"
#include "storage/RosterFile.h"
#include "storage/RosterFormat.h"

using namespace quor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const RosterStartCheck check = CheckRosterText(text);
    const Lines lines = SplitLines(text);
    for (const std::string& line : lines) {
        MenuGamesColumn(line);
        MenuRatingColumn(line);
        EntryFieldsOk(line);
    }
    TopTenRows(lines);
    if (check.outcome != RosterStartOutcome::Ok) return 0;

    for (int slot = 1; slot <= kRosterEntries; ++slot) {
        if (EntryIsEmpty(lines[slot - 1])) continue;
        const std::optional<PlayerTotals> totals = ParsePlayerRecordLine(lines[slot - 1]);
        QUOR_FUZZ_CHECK(totals && totals->deals >= 0);
    }
    Lines edited = lines;
    const int slot = 1 + static_cast<int>(size % kRosterEntries);
    RemoveEntry(edited, slot);
    InsertEntry(edited, EntryLine("Fuzz", 1.5, 40, 120, PasswordCode("pw")));
    edited.resize(kRosterLineCount);
    SealRoster(edited);
    QUOR_FUZZ_CHECK(CheckRosterText(JoinLines(edited)).outcome == RosterStartOutcome::Ok);
    return 0;
}
