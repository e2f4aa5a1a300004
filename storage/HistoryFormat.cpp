/*
 * Builds and checks the fixed-width lines of a history file and turns them back into viewer rows.
 * A record line is 99 characters of fields followed by three 5-digit sums of those characters. A
 * seal line ends the records, and after it comes a total line of three 10-digit sums over every
 * record and the seal. AppendHistoryText rebuilds the seal and total after adding records,
 * CheckHistoryText recomputes both levels of sums, and HistoryRowsOfText reads the fields back
 * without checking them.
 */
#include "storage/HistoryFormat.h"

#include <algorithm>
#include <cstdio>

#include "core/Rating.h"
#include "core/Text1251.h"

namespace quor {
namespace {

// Zero-pads to at least `width` digits: Digits(42, 5) gives "00042".
std::string Digits(long long value, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*lld", width, value);
    return text;
}

std::string WithSums(std::string body) {
    const HistorySums s = HistoryLineSums(body);
    return body + Digits(s.s1, 5) + Digits(s.s2, 5) + Digits(s.s3, 5);
}

// Strips blanks at both ends, so "  ab " gives "ab"; an empty or all-blank view gives an empty
// string.
std::string Trimmed(std::string_view text) {
    const std::size_t b = text.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    return std::string(text.substr(b, text.find_last_not_of(' ') - b + 1));
}

// A line is taken as the seal by its first character alone, and every reader here stops at the
// first such line.
bool IsSeal(std::string_view line) {
    return !line.empty() && line[0] == '$';
}

} // namespace

HistorySums HistoryLineSums(std::string_view line) {
    HistorySums s;
    // Positions count from 1, so the second sum takes indexes 1, 3, 5 and so on. The 99-character
    // cap keeps a line's own stored sums out of its sums. For "AB": s1 = 65 + 66 = 131, s2 = 66,
    // s3 = 0.
    for (std::size_t i = 0; i < line.size() && i < 99; ++i) {
        const int b = static_cast<unsigned char>(line[i]);
        const std::size_t position = i + 1;
        s.s1 += b;
        if (position % 2 == 0) s.s2 += b;
        if (position % 3 == 0) s.s3 += b;
    }
    return s;
}

std::string HistoryRecordLine(const HisStr& r, const std::tm& when) {
    // Names come from the roster and from the peers of a network table: a
    // control character there would split or shift the line.
    std::string name = r.HName;
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    // The field widths 5+10+51+3+10+10+1+9 come to 99, exactly the characters the sums cover. The
    // clamps keep deals and result within their 3- and 10-character fields.
    std::string body = AlignedRight(TimeText(when), 5) + AlignedRight(DateText(when), 10) +
                       PaddedRight(name, kHistoryNameWidth) + NumberField(std::clamp(r.HKon, 0, 999), 3) +
                       NumberField(std::clamp<long long>(r.HRes, -999999999LL, 9999999999LL), 10) +
                       AlignedRight(RatingText(r.HRei, 10), 10) + static_cast<char>(r.Ac) +
                       std::string(9, '#');
    return WithSums(std::move(body));
}

std::string HistorySealLine() {
    std::string body = "$";
    body += static_cast<char>(100 + 58);
    body += '}';
    // Padded with '#' to the same 99 characters as a record, so the seal passes the same width and
    // sum checks.
    body.resize(99, '#');
    return WithSums(std::move(body));
}

std::string HistoryTotalLine(const Lines& lines) {
    long long t1 = 0, t2 = 0, t3 = 0;
    for (const std::string& line : lines) {
        const HistorySums s = HistoryLineSums(line);
        t1 += s.s1;
        t2 += s.s2;
        t3 += s.s3;
    }
    return Digits(t1, 10) + Digits(t2, 10) + Digits(t3, 10);
}

namespace {

// The line's stored S1, S2 and S3 (positions 100..114) are its own sums.
bool StoredSumsMatch(std::string_view line, const HistorySums& s) {
    return line.substr(99, 15) == Digits(s.s1, 5) + Digits(s.s2, 5) + Digits(s.s3, 5);
}

} // namespace

HistoryCheck CheckHistoryText(std::string_view bytes) {
    const Lines lines = SplitLines(bytes);
    HistoryCheck check;
    HistorySums running;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // A line of the wrong width, or with stored sums that differ from its characters, fails
        // the whole text with zero records.
        if (line.size() != kHistoryLineWidth) return HistoryCheck{};
        const HistorySums s = HistoryLineSums(line);
        if (!StoredSumsMatch(line, s)) return HistoryCheck{};
        // The seal's sums are added before it is recognised, matching AppendHistoryText, whose
        // total also covers the seal line.
        running.s1 += s.s1;
        running.s2 += s.s2;
        running.s3 += s.s3;
        if (!IsSeal(line)) {
            ++check.records;
            continue;
        }
        // The 30-character total line is read by its three 10-digit fields, and the return comes
        // before the width check could reach it; lines after it are ignored. A field that does not
        // parse gives an empty optional, which never equals a sum, so the file fails.
        if (i + 1 >= lines.size()) return HistoryCheck{};
        const std::string& total = lines[i + 1];
        const std::optional<long long> t1 = ParseInteger(FieldAt(total, 1, 10));
        const std::optional<long long> t2 = ParseInteger(FieldAt(total, 11, 10));
        const std::optional<long long> t3 = ParseInteger(FieldAt(total, 21, 10));
        check.intact = t1 == running.s1 && t2 == running.s2 && t3 == running.s3;
        if (!check.intact) check.records = 0;
        return check;
    }
    // Text without a seal line, empty text included, is not intact.
    return HistoryCheck{};
}

std::string AppendHistoryText(std::optional<std::string_view> existing, const std::vector<HisStr>& records,
                              const std::tm& when) {
    Lines lines;
    if (existing) {
        // Everything from the old seal on is dropped, so the old seal and total are replaced
        // rather than kept among the records.
        for (std::string& line : SplitLines(*existing)) {
            if (IsSeal(line)) break;
            lines.push_back(std::move(line));
        }
    }
    for (const HisStr& r : records) lines.push_back(HistoryRecordLine(r, when));
    lines.push_back(HistorySealLine());
    // The total is computed after the new seal is pushed, so it covers the seal as
    // CheckHistoryText expects.
    lines.push_back(HistoryTotalLine(lines));
    return JoinLines(lines);
}

const char* GameKindWord(GameKind kind) {
    switch (kind) {
    case GameKind::Network:
        return "Net";
    case GameKind::Account:
        return "Account";
    case GameKind::Tournament:
        return "Tourney";
    case GameKind::Local:
        break;
    }
    // Local, and any value outside the four cases, gives "Local".
    return "Local";
}

std::vector<HistoryRow> HistoryRowsOfText(std::string_view bytes) {
    std::vector<HistoryRow> rows;
    for (const std::string& line : SplitLines(bytes)) {
        if (IsSeal(line)) break;
        HistoryRow row;
        // Fields are read at 1-based positions matching HistoryRecordLine's widths: time 1..5,
        // date 6..15, name 16..66, deals 67..69, result 70..79, rating 80..89, tag 90.
        row.Time = Trimmed(FieldAt(line, 1, 5));
        row.Date = Trimmed(FieldAt(line, 6, 10));
        row.Player = Trimmed(Cp1251ToUtf8(FieldAt(line, 16, kHistoryNameWidth)));
        row.Games = Trimmed(FieldAt(line, 67, 3));
        row.Result = Trimmed(FieldAt(line, 70, 10));
        row.Rating = Trimmed(FieldAt(line, 80, 10));
        const char tag = FieldAt(line, 90, 1)[0];
        // Any tag other than N, A or T reads as Local.
        row.Kind = tag == 'N'   ? GameKind::Network
                   : tag == 'A' ? GameKind::Account
                   : tag == 'T' ? GameKind::Tournament
                                : GameKind::Local;
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace quor
