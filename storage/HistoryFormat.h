#pragma once
// The lines of a game history file: one 114-character record per finished
// series, a seal line and a total line that together detect editing.

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/FileText.h"

namespace quor {

inline constexpr int kHistoryRecordsPerFile = 840;
inline constexpr int kHistoryNameWidth = 51;
inline constexpr int kHistoryLineWidth = 114;

// The kind of game, as the tag character of the record.
enum class GameKind : char { Local = 'L', Account = 'A', Tournament = 'T', Network = 'N' };

struct HisStr {
    std::string HName; // code page 1251
    int HKon = 0;      // deals of the series
    int HRes = 0;      // result of the series
    double HRei = 0.0; // rating after the series
    GameKind Ac = GameKind::Local;
};

struct HistorySums {
    long long s1 = 0, s2 = 0, s3 = 0;
};
// Over the first 99 characters: all, the even positions, the positions divisible by 3.
HistorySums HistoryLineSums(std::string_view line);

// Time, date, name, deals, result, rating, kind tag and the line's own sums.
std::string HistoryRecordLine(const HisStr& record, const std::tm& when);
std::string HistorySealLine();
// The sums of the given record lines and seal line, 10 digits each. The sums
// are computed from the characters, not taken from the stored fields: a line
// whose fields were damaged must not carry its damage into the total.
std::string HistoryTotalLine(const Lines& linesWithSeal);

struct HistoryCheck {
    bool intact = false;
    int records = 0;
};
// Running sums over every line up to the first seal line against the total
// line after it; every line must be 114 characters and carry its own sums.
HistoryCheck CheckHistoryText(std::string_view bytes);

// The file after appending: the record lines of `existing` (an intact file;
// nothing for a new one), the new records, a new seal and total line.
std::string AppendHistoryText(std::optional<std::string_view> existing, const std::vector<HisStr>& records,
                              const std::tm& when);

// One row of the history viewer, in UTF-8 and without surrounding blanks.
struct HistoryRow {
    std::string Time, Date, Player, Games, Result, Rating;
    GameKind Kind = GameKind::Local;
};
// English word of the type column: "Local", "Net", "Account" or "Tourney".
const char* GameKindWord(GameKind kind);
// The record lines of a file's text, up to its seal line.
std::vector<HistoryRow> HistoryRowsOfText(std::string_view bytes);

} // namespace quor
