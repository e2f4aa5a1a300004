/*
 * Keeps the nine deal counters of "Quor.sta" and a checksum line computed over their text.
 * StatisticsText writes the counters and checksum, and CheckStatisticsText recomputes the checksum
 * to compare it. ParseStatistics reads only the nine counters, so reading and verifying are
 * separate steps. RecordDealStatistics reads the file, applies AddDealToStatistics and rewrites
 * the file with a fresh checksum. StatisticsRows turns the counters into the fourteen labelled
 * rows of the dialog.
 */
#include "storage/StatisticsFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "storage/FileText.h"

namespace quor {
namespace {

// Joins at most the first nine lines with no separators, so the checksum covers only the counters'
// digits and signs and never the checksum line itself.
std::string JoinedCounterLines(const Lines& lines) {
    std::string joined;
    for (std::size_t i = 0; i < 9 && i < lines.size(); ++i) joined += lines[i];
    return joined;
}

// Clamps to the int32 range, so adding points to a counter near its limit sticks at the limit
// instead of wrapping.
std::int32_t Saturated(long long value) {
    return static_cast<std::int32_t>(std::clamp<long long>(value, std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max()));
}

// Share of one side: round(|won - lost| x 100 / D) "%" and the sign of its balance.
std::string Share(long long won, long long lost, long long d) {
    // Example: won 30, lost 10 and D 60 give a margin of 20, and 2000 / 60 = 33.3 rounds to "33%
    // +".
    const long long margin = std::llabs(won - lost);
    // Halves go to the even neighbour, as the dialog always rounded.
    const long long percent = static_cast<long long>(std::nearbyint(static_cast<double>(margin) * 100.0 / d));
    std::string text = std::to_string(percent) + "%";
    if (won > lost) text += " +";
    if (won < lost) text += " -";
    return text;
}

} // namespace

std::int32_t StatisticsChecksum(std::string_view joined) {
    std::uint32_t k = 0;
    for (std::size_t i = 0; i < joined.size(); ++i) {
        const std::uint32_t b = static_cast<unsigned char>(joined[i]);
        const unsigned r = static_cast<unsigned>(i % 32);
        // Index 0, 32, 64 and so on use the byte unrotated, because shifting by 32 is undefined.
        // For example, byte 0x31 at index 1 adds 0x62 to the XOR.
        k ^= r == 0 ? b : (b << r) | (b >> (32 - r));
    }
    return static_cast<std::int32_t>(k);
}

std::string StatisticsText(const StatisticsCounters& counters) {
    Lines lines;
    for (std::int32_t c : counters) lines.push_back(std::to_string(c));
    // At this point lines holds exactly the nine counters, so the checksum matches what
    // CheckStatisticsText recomputes from the file's first nine lines.
    lines.push_back(std::to_string(StatisticsChecksum(JoinedCounterLines(lines))));
    return JoinLines(lines);
}

std::optional<StatisticsCounters> ParseStatistics(std::string_view bytes) {
    const Lines lines = SplitLines(bytes);
    if (lines.size() < 9) return std::nullopt;
    StatisticsCounters counters{};
    for (std::size_t i = 0; i < 9; ++i) {
        const std::optional<long long> v = ParseInteger(lines[i]);
        // A value outside int32 changes when clamped, so the comparison rejects it. Lines after
        // the ninth, including the checksum, are ignored here.
        if (!v || *v != Saturated(*v)) return std::nullopt;
        counters[i] = static_cast<std::int32_t>(*v);
    }
    return counters;
}

StatisticsStatus CheckStatisticsText(std::string_view bytes) {
    const Lines lines = SplitLines(bytes);
    if (lines.size() < 10) return StatisticsStatus::Invalid;
    const std::optional<long long> stored = ParseInteger(lines[9]);
    return stored && *stored == StatisticsChecksum(JoinedCounterLines(lines)) ? StatisticsStatus::Valid
                                                                              : StatisticsStatus::Invalid;
}

void AddDealToStatistics(StatisticsCounters& counters, int declarerSeat, char sign, int points) {
    int group = 0;
    if (declarerSeat == 2)
        group = 3;
    else if (declarerSeat == 4)
        group = 6;
    else if (declarerSeat != 1 && declarerSeat != 3)
        return;
    // Any sign other than '+' counts as lost. Example: seat 2, '-', 50 adds 50 to counters[4] and
    // 1 to counters[5].
    const int target = group + (sign == '+' ? 0 : 1);
    counters[target] = Saturated(static_cast<long long>(counters[target]) + points);
    counters[group + 2] = Saturated(static_cast<long long>(counters[group + 2]) + 1);
}

std::vector<StatisticsRow> StatisticsRows(const StatisticsCounters& c) {
    std::vector<StatisticsRow> rows;
    const auto add = [&](long long value) {
        // Labels follow the row's position: nine counters B414..B422, total deals B423, score
        // B424, then shares B425..B427.
        rows.push_back(StatisticsRow{"B" + std::to_string(414 + rows.size()), std::to_string(value)});
    };
    for (std::int32_t counter : c) add(counter);
    const long long c1 = c[0], c2 = c[1], c4 = c[3], c5 = c[4], c7 = c[6], c8 = c[7];
    add(static_cast<long long>(c[2]) + c[5] + c[8]);
    const long long score = (c1 - c2) + (c4 - c5) + (c7 - c8);
    add(score);
    // Example: balances +20, -10 and 0 give a score of 10 and D 30, so the shares are "67% +",
    // "33% -" and "0%". A score of zero shows "0%" for every side.
    const long long d = std::llabs(c1 - c2) + std::llabs(c4 - c5) + std::llabs(c7 - c8);
    const std::pair<long long, long long> sides[3] = {{c1, c2}, {c4, c5}, {c7, c8}};
    for (const auto& [won, lost] : sides) {
        rows.push_back(StatisticsRow{"B" + std::to_string(414 + rows.size()),
                                     score != 0 && d != 0 ? Share(won, lost, d) : "0%"});
    }
    return rows;
}

StatisticsStatus VerifyStatistics(const std::filesystem::path& gameFolder) {
    const std::optional<std::string> bytes =
        ReadWholeFile(gameFolder / kStatisticsFileName, kMaxStatisticsBytes);
    // Missing also covers a file that cannot be read within kMaxStatisticsBytes.
    if (!bytes) return StatisticsStatus::Missing;
    return CheckStatisticsText(*bytes);
}

std::optional<StatisticsCounters> ReadStatistics(const std::filesystem::path& gameFolder) {
    const std::optional<std::string> bytes =
        ReadWholeFile(gameFolder / kStatisticsFileName, kMaxStatisticsBytes);
    if (!bytes) return std::nullopt;
    return ParseStatistics(*bytes);
}

StatisticsWrite RecordDealStatistics(const std::filesystem::path& gameFolder, int declarerSeat, char sign,
                                     int points) {
    const std::filesystem::path path = gameFolder / kStatisticsFileName;
    std::error_code ec;
    StatisticsCounters counters{};
    // A failed exists check sets ec and counts as no file, so counting starts from nine zeros.
    if (std::filesystem::exists(path, ec)) {
        const std::optional<StatisticsCounters> read = ReadStatistics(gameFolder);
        // Returns before writing, so a file that exists but does not parse is left untouched.
        if (!read) return StatisticsWrite::Unreadable;
        counters = *read;
    }
    AddDealToStatistics(counters, declarerSeat, sign, points);
    return WriteWholeFile(path, StatisticsText(counters)) ? StatisticsWrite::Written
                                                          : StatisticsWrite::Failed;
}

} // namespace quor
