#pragma once
// The roster files "Quor.clb" and "Quor.net": five player entries best rating
// first, the local top ten, a signature line and a checksum line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/FileText.h"

namespace quor {

inline constexpr int kRosterLineCount = 17;
inline constexpr int kRosterEntries = 5;
inline constexpr int kTopTenFirstLine = 6;
inline constexpr int kTopTenLines = 10;
inline constexpr int kSignatureLine = 16;
inline constexpr int kChecksumLine = 17;
inline constexpr int kEntryWidth = 59;
inline constexpr int kTopTenWidth = 26;
inline constexpr int kSealWidth = 28;
inline constexpr int kNameWidth = 20;
inline constexpr int kPasswordLength = 5;
// The game number of this game, carried in the seal characters of the files.
inline constexpr unsigned char kGameSignature = 100 + 58;
// Each password byte is stored as three digits of its value plus this offset.
inline constexpr int kPasswordOffset = 311;
// The six-character score fields hold -99999..999999; a score beyond is written at the bound.
inline constexpr long long kScoreFieldMin = -99999;
inline constexpr long long kScoreFieldMax = 999999;

inline constexpr const char* kLocalRosterName = "Quor.clb";
inline constexpr const char* kNetworkRosterName = "Quor.net";

// Six decimals and a comma, right-aligned in 10 ("  1,500000", " -0,250000").
std::string RatingSixText(double rating);
// The score fields of an entry and of a top-ten line: clamped, right-aligned in 6.
std::string ScoreField(long long score);
// Up to five code-page bytes, padded with blanks, as 15 digits.
std::string PasswordCode(std::string_view password);
// The password back from its 15 digits, trailing blanks removed; nullopt for a malformed code.
std::optional<std::string> DecodePassword(std::string_view code);

// A name a roster line can hold: 1..20 bytes of the code page, not all
// blanks, no control characters (a line end would split the line).
bool ValidRosterName(std::string_view cp1251);
// The same check on UTF-8 text (what the dialogs and the command line give).
bool ValidRosterNameUtf8(std::string_view utf8);
// The name as a roster line holds it: code page 1251, control characters
// replaced by blanks, padded or cut to 20.
std::string RosterNameField(std::string_view utf8);

// 37 "#", a blank and 21 "#".
std::string EmptyEntry();
// An entry nobody holds: character 33 is "#".
bool EntryIsEmpty(std::string_view line);
// name (20) + rating (10) + deals (7) + " " + score (6) + password code (15).
std::string EntryLine(std::string_view name, double rating, long long deals, long long score,
                      std::string_view passwordCode);
double EntryRating(std::string_view line);
// The score of an entry (characters 39..44) or of a top-ten line (21..26); unreadable fields read as 0.
long long EntryScore(std::string_view line);
long long TopTenScore(std::string_view line);

// The menu's columns of an entry: the deals of the running cycle in 3 characters
// ("###" while unset) and the rating with two decimals ("######" while unset).
std::string MenuGamesColumn(std::string_view line);
std::string MenuRatingColumn(std::string_view line);

// A row of the top-ten dialog: rank 1..10, the name (UTF-8, trailing blanks
// removed) and the six characters of the score as stored.
struct TopTenRow {
    int rank = 0;
    std::string name;
    std::string score;
};
std::vector<TopTenRow> TopTenRows(const Lines& lines);

struct RosterSums {
    long long c1 = 0, c2 = 0, c3 = 0;
};
// Over lines 1..16 taken as one string: all bytes, the even positions, the positions divisible by 3.
RosterSums RosterChecksums(const Lines& lines);
// Writes the checksums into characters 11..28 of line 17, keeping its flags.
void SealRoster(Lines& lines);

// 17 lines of the widths 59 (x5), 26 (x10), 28 and 28.
bool RosterLayoutOk(const Lines& lines);
// An entry whose fields all hold what they may: empty, or a name, a rating
// within -99.99..99.99, deals 0..9999999, a score and a password code.
bool EntryFieldsOk(std::string_view line);
// Every entry and every top-ten line holds what its fields may.
bool RosterFieldsOk(const Lines& lines);
bool RosterSignatureOk(const Lines& lines);
bool RosterChecksumsMatch(const Lines& lines);

// The roster of a new game folder: five empty entries, our own top ten, sealed.
Lines InitialRoster(bool network);

} // namespace quor
