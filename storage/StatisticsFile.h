#pragma once
// "Quor.sta": nine counters of the local game by declaring side, and a
// checksum line against editing.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

inline constexpr const char* kStatisticsFileName = "Quor.sta";
// Ten short lines; anything larger is not a statistics file.
inline constexpr std::size_t kMaxStatisticsBytes = 4096;

// Lines 1..9 in file order: West-East declared won, lost, deals; North the
// same; South the same. Index 0 is line 1.
using StatisticsCounters = std::array<std::int32_t, 9>;

// XOR of every byte of the joined text, each rotated left by its index mod 32.
std::int32_t StatisticsChecksum(std::string_view joined);
// Nine counter lines and the checksum line, CR LF each.
std::string StatisticsText(const StatisticsCounters& counters);

enum class StatisticsStatus {
    Valid,
    Missing, // cannot be opened
    Invalid, // unreadable lines or a checksum that does not match
};
StatisticsStatus CheckStatisticsText(std::string_view bytes);

// The nine counters; nullopt when a line is missing or not a number.
std::optional<StatisticsCounters> ParseStatistics(std::string_view bytes);

// The deal added to the group of the declaring seat (1 or 3 West-East, 2 North,
// 4 South): points to "won" for "+", to "lost" for "-", and one deal.
void AddDealToStatistics(StatisticsCounters& counters, int declarerSeat, char sign, int points);

// One row of the statistics dialog: the phrase row of its label and its value.
struct StatisticsRow {
    std::string labelKey; // "B414".."B427"
    std::string value;
};
// Rows 1..14: the counters, total games, total score and each side's share.
std::vector<StatisticsRow> StatisticsRows(const StatisticsCounters& counters);

// File level, on the game folder.
StatisticsStatus VerifyStatistics(const std::filesystem::path& gameFolder);
enum class StatisticsWrite { Written, Unreadable, Failed };
// Reads the counters (nine zeros when the file is missing), adds the deal and rewrites the file.
StatisticsWrite RecordDealStatistics(const std::filesystem::path& gameFolder, int declarerSeat, char sign,
                                     int points);
// The counters for the dialog; nullopt when the file cannot be read.
std::optional<StatisticsCounters> ReadStatistics(const std::filesystem::path& gameFolder);

} // namespace quor
