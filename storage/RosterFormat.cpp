#include "storage/RosterFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/Rating.h"
#include "core/Text1251.h"

namespace quor {

std::string RatingSixText(double rating) {
    // The value is rounded to millionths first, then split as text. For example, 1.5 gives
    // 1500000, which becomes "1,500000" and is right-aligned to "  1,500000"; -0.25 gives 250000,
    // padded to "0250000", so the result is " -0,250000".
    const long long n = std::llround(rating * 1000000.0);
    if (n == 0) return "  0,000000";
    std::string digits = std::to_string(std::llabs(n));
    // Padding to seven digits ensures at least one digit stands before the comma.
    if (digits.size() < 7) digits.insert(0, 7 - digits.size(), '0');
    std::string text = digits.substr(0, digits.size() - 6) + "," + digits.substr(digits.size() - 6);
    if (n < 0) text.insert(0, "-");
    return AlignedRight(text, 10);
}

std::string ScoreField(long long score) {
    // The score is clamped first, so the written text always fits the six characters.
    return NumberField(std::clamp(score, kScoreFieldMin, kScoreFieldMax), 6);
}

std::string PasswordCode(std::string_view password) {
    const std::string padded = PaddedRight(password, kPasswordLength);
    std::string code;
    for (char c : padded) {
        char digits[8];
        // Every byte value 0..255 plus the offset falls in 311..566, so each byte always yields
        // exactly three digits. For example, "A" (65) gives 376 and a padding blank (32) gives
        // 343, so a five-byte code is always 15 digits.
        std::snprintf(digits, sizeof digits, "%03d", static_cast<unsigned char>(c) + kPasswordOffset);
        code += digits;
    }
    return code;
}

std::optional<std::string> DecodePassword(std::string_view code) {
    if (code.size() != 3 * kPasswordLength) return std::nullopt;
    std::string password;
    for (int i = 0; i < kPasswordLength; ++i) {
        const std::optional<long long> v = ParseInteger(code.substr(3 * i, 3));
        // A group that starts with a blank is refused, as is any value outside offset..offset+255,
        // so only digit groups that PasswordCode could have written are decoded.
        if (!v || code[3 * i] == ' ' || *v < kPasswordOffset || *v > kPasswordOffset + 255)
            return std::nullopt;
        password += static_cast<char>(*v - kPasswordOffset);
    }
    while (!password.empty() && password.back() == ' ') password.pop_back();
    return password;
}

bool ValidRosterName(std::string_view cp1251) {
    if (cp1251.empty() || cp1251.size() > static_cast<std::size_t>(kNameWidth)) return false;
    // A name made only of blanks would show as nothing, so it is refused like an empty one.
    if (cp1251.find_first_not_of(' ') == std::string_view::npos) return false;
    return std::none_of(cp1251.begin(), cp1251.end(), [](char c) {
        const unsigned char b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7F;
    });
}

bool ValidRosterNameUtf8(std::string_view utf8) {
    const std::optional<std::string> bytes = Utf8ToCp1251(std::string(utf8));
    return bytes && ValidRosterName(*bytes);
}

std::string RosterNameField(std::string_view utf8) {
    // Unlike ValidRosterNameUtf8, this never fails: text the code page cannot hold is converted
    // lossily, and control bytes become blanks.
    std::string bytes = Utf8ToCp1251Lossy(std::string(utf8));
    for (char& c : bytes)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) == 0x7F) c = ' ';
    return PaddedRight(bytes, kNameWidth);
}

std::string EmptyEntry() {
    // The 59 characters of an empty entry: character 33 falls among the #s, which is what
    // EntryIsEmpty tests.
    return std::string(37, '#') + " " + std::string(21, '#');
}

bool EntryIsEmpty(std::string_view line) {
    // Character 33 lies in the deals field. A line too short to reach it also counts as empty, so
    // a cut-off entry is never read as a player.
    return line.size() < 33 || line[32] == '#';
}

std::string EntryLine(std::string_view name, double rating, long long deals, long long score,
                      std::string_view passwordCode) {
    // The same control-byte replacement as RosterNameField, because a caller may pass raw bytes; a
    // line end in the name would split the file.
    std::string field = PaddedRight(name, kNameWidth);
    for (char& c : field)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) == 0x7F) c = ' ';
    // The widths add to 59: 20 + 10 + 7 + 1 + 6 + 15. Clamping the rating to ±99.99 keeps its text
    // within 10 characters (at most "-99,990000"), and clamping deals keeps them within 7 digits.
    return field + RatingSixText(std::clamp(rating, -99.99, 99.99)) +
           NumberField(std::clamp(deals, 0LL, 9999999LL), 7) + " " + ScoreField(score) +
           PaddedRight(passwordCode, 3 * kPasswordLength);
}

double EntryRating(std::string_view line) {
    return ParseRating(FieldAt(line, 21, 10));
}

long long EntryScore(std::string_view line) {
    return ParseInteger(FieldAt(line, 39, 6)).value_or(0);
}

long long TopTenScore(std::string_view line) {
    return ParseInteger(FieldAt(line, 21, 6)).value_or(0);
}

std::string MenuGamesColumn(std::string_view line) {
    const std::string field = FieldAt(line, 31, 7);
    if (field == "#######") return "###";
    // Only the deals of the running 40-deal cycle are shown: 85 stored deals show as 5.
    return NumberField(ParseInteger(field).value_or(0) % 40, 3);
}

std::string MenuRatingColumn(std::string_view line) {
    const std::string field = FieldAt(line, 21, 10);
    if (field.find('#') != std::string::npos) return "######";
    return RatingText(ParseRating(field), 6);
}

std::vector<TopTenRow> TopTenRows(const Lines& lines) {
    std::vector<TopTenRow> rows;
    for (int k = 1; k <= kTopTenLines; ++k) {
        const std::size_t index = static_cast<std::size_t>(kTopTenFirstLine + k - 2);
        const std::string line = index < lines.size() ? lines[index] : std::string();
        std::string name = Cp1251ToUtf8(FieldAt(line, 1, kNameWidth));
        while (!name.empty() && name.back() == ' ') name.pop_back();
        rows.push_back(TopTenRow{k, std::move(name), FieldAt(line, 21, 6)});
    }
    return rows;
}

RosterSums RosterChecksums(const Lines& lines) {
    RosterSums sums;
    long long position = 0;
    for (std::size_t i = 0; i < lines.size() && i < kSignatureLine; ++i) {
        for (char c : lines[i]) {
            ++position;
            const int b = static_cast<unsigned char>(c);
            sums.c1 += b;
            if (position % 2 == 0) sums.c2 += b;
            if (position % 3 == 0) sums.c3 += b;
        }
    }
    return sums;
}

namespace {

std::string SumsText(const RosterSums& s) {
    char text[40];
    std::snprintf(text, sizeof text, "%06lld%06lld%06lld", s.c1 % 1000000, s.c2 % 1000000, s.c3 % 1000000);
    return text;
}

bool NumberWithin(std::string_view field, long long lo, long long hi) {
    const std::optional<long long> v = ParseInteger(field);
    return v && *v >= lo && *v <= hi;
}

// "##########" while unset; else blanks, a "-", digits and one comma, within -99.99..99.99.
bool RatingFieldOk(std::string_view field) {
    // A field made entirely of # is the unset rating that an empty entry carries.
    if (field.find_first_not_of('#') == std::string_view::npos) return true;
    if (field.find_first_not_of(" -0123456789,") != std::string_view::npos) return false;
    if (std::count(field.begin(), field.end(), ',') > 1 || std::count(field.begin(), field.end(), '-') > 1)
        return false;
    if (field.find_first_of("0123456789") == std::string_view::npos) return false;
    // Compared in millionths, as written: the digits summed in binary may land a
    // hair outside the bound that the writer clamped to.
    const long long millionths = std::llround(ParseRating(std::string(field)) * 1000000.0);
    return millionths >= -99990000 && millionths <= 99990000;
}

bool TopTenLineOk(std::string_view line) {
    const std::string name = FieldAt(line, 1, kNameWidth);
    const bool nameOk = std::none_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) == 0x7F;
    });
    // The top-ten name may be blank, unlike an entry name; only control bytes are refused.
    return nameOk && NumberWithin(FieldAt(line, kNameWidth + 1, 6), kScoreFieldMin, kScoreFieldMax);
}

} // namespace

bool EntryFieldsOk(std::string_view line) {
    // The widths themselves are the layout check's; here each field is read where it stands.
    if (EntryIsEmpty(line)) return true;
    return ValidRosterName(FieldAt(line, 1, kNameWidth)) && RatingFieldOk(FieldAt(line, 21, 10)) &&
           NumberWithin(FieldAt(line, 31, 7), 0, 9999999) &&
           NumberWithin(FieldAt(line, 39, 6), kScoreFieldMin, kScoreFieldMax) &&
           DecodePassword(FieldAt(line, 45, 3 * kPasswordLength)).has_value();
}

bool RosterFieldsOk(const Lines& lines) {
    // A file with fewer than 17 lines fails here before any line is indexed.
    if (lines.size() < kRosterLineCount) return false;
    for (int n = 1; n <= kRosterEntries; ++n)
        if (!EntryFieldsOk(lines[n - 1])) return false;
    for (int n = kTopTenFirstLine; n < kTopTenFirstLine + kTopTenLines; ++n)
        if (!TopTenLineOk(lines[n - 1])) return false;
    return true;
}

void SealRoster(Lines& lines) {
    lines.resize(std::max<std::size_t>(lines.size(), kRosterLineCount));
    std::string& seal = lines[kChecksumLine - 1];
    // PaddedRight(seal, 10) keeps only the ten flag characters, so earlier checksums are replaced
    // rather than appended to. For example, the initial "0000000000" grows to 28 characters.
    seal = PaddedRight(seal, 10) + SumsText(RosterChecksums(lines));
}

bool RosterLayoutOk(const Lines& lines) {
    if (lines.size() != kRosterLineCount) return false;
    for (int n = 1; n <= kRosterLineCount; ++n) {
        const std::size_t width = n <= kRosterEntries  ? kEntryWidth
                                  : n < kSignatureLine ? kTopTenWidth
                                                       : kSealWidth;
        if (lines[n - 1].size() != width) return false;
    }
    return true;
}

bool RosterSignatureOk(const Lines& lines) {
    if (lines.size() < kSignatureLine) return false;
    const std::string& line = lines[kSignatureLine - 1];
    // The first byte must be kGameSignature, followed by "}".
    return line.size() >= 2 && static_cast<unsigned char>(line[0]) == kGameSignature && line[1] == '}';
}

bool RosterChecksumsMatch(const Lines& lines) {
    if (lines.size() < kRosterLineCount) return false;
    // The stored characters 11..28 are compared as text with the freshly computed sums, so the
    // whole line must be at least 28 characters long to match.
    return FieldAt(lines[kChecksumLine - 1], 11, 18) == SumsText(RosterChecksums(lines));
}

Lines InitialRoster(bool network) {
    struct Shipped {
        const char* name; // UTF-8
        int score;
    };
    static constexpr Shipped kLocalTopTen[kTopTenLines] = {
        {"Agata Rowan", 2480}, {"Борис", 2115}, {"Nell Okafor", 1790}, {"Tomasz", 1520}, {"Лидия", 1265},
        {"Hugo Varga", 1040},  {"Ines", 820},   {"Радим", 615},        {"Pavla", 430},   {"Quentin", 250}};
    static constexpr Shipped kNetworkTopTen[kTopTenLines] = {
        {"Selma Aro", 1960}, {"Глеб", 1705}, {"Otto Brandt", 1430}, {"Майя", 1210},   {"Dario", 990},
        {"Freya", 760},      {"Савва", 575}, {"Lucie Marek", 390},  {"Yannick", 220}, {"Зоя", 105}};
    Lines lines;
    for (int i = 0; i < kRosterEntries; ++i) lines.push_back(EmptyEntry());
    for (const Shipped& s : network ? kNetworkTopTen : kLocalTopTen)
        lines.push_back(PaddedRight(Utf8ToCp1251Lossy(s.name), kNameWidth) + ScoreField(s.score));
    std::string signature;
    signature += static_cast<char>(kGameSignature);
    signature += '}';
    signature += network ? "Quor.net club of players" : "Quor.clb club of players";
    while (signature.size() < kSealWidth) signature += '#';
    lines.push_back(signature);
    // The ten flag characters start as all zeros; SealRoster then appends the checksums.
    lines.push_back("0000000000");
    SealRoster(lines);
    return lines;
}

} // namespace quor
