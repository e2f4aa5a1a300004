#include "storage/RosterFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/Rating.h"
#include "core/Text1251.h"

namespace quor {

std::string RatingSixText(double rating) {
    const long long n = std::llround(rating * 1000000.0);
    if (n == 0) return "  0,000000";
    std::string digits = std::to_string(std::llabs(n));
    if (digits.size() < 7) digits.insert(0, 7 - digits.size(), '0');
    std::string text = digits.substr(0, digits.size() - 6) + "," + digits.substr(digits.size() - 6);
    if (n < 0) text.insert(0, "-");
    return AlignedRight(text, 10);
}

std::string ScoreField(long long score) {
    return NumberField(std::clamp(score, kScoreFieldMin, kScoreFieldMax), 6);
}

std::string PasswordCode(std::string_view password) {
    const std::string padded = PaddedRight(password, kPasswordLength);
    std::string code;
    for (char c : padded) {
        char digits[8];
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
        if (!v || code[3 * i] == ' ' || *v < kPasswordOffset || *v > kPasswordOffset + 255)
            return std::nullopt;
        password += static_cast<char>(*v - kPasswordOffset);
    }
    while (!password.empty() && password.back() == ' ') password.pop_back();
    return password;
}

std::string EmptyEntry() {
    return std::string(37, '#') + " " + std::string(21, '#');
}

bool EntryIsEmpty(std::string_view line) {
    return line.size() < 33 || line[32] == '#';
}

std::string EntryLine(std::string_view name, double rating, long long deals, long long score,
                      std::string_view passwordCode) {
    return PaddedRight(name, kNameWidth) + RatingSixText(std::clamp(rating, -99.99, 99.99)) +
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
    char text[32];
    std::snprintf(text, sizeof text, "%06d%06d%06d", s.c1 % 1000000, s.c2 % 1000000, s.c3 % 1000000);
    return text;
}

} // namespace

void SealRoster(Lines& lines) {
    lines.resize(std::max<std::size_t>(lines.size(), kRosterLineCount));
    std::string& seal = lines[kChecksumLine - 1];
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
    return line.size() >= 2 && static_cast<unsigned char>(line[0]) == kGameSignature && line[1] == '}';
}

bool RosterChecksumsMatch(const Lines& lines) {
    if (lines.size() < kRosterLineCount) return false;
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
    lines.push_back("0000000000");
    SealRoster(lines);
    return lines;
}

} // namespace quor
