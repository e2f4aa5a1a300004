#pragma once
// Card codes: a rank character and a suit character, both single bytes of the
// Windows Cyrillic code page, exactly as files and the wire carry them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quor {

using Byte = std::uint8_t;

// Rank characters (code page 1251).
inline constexpr char kRankTen = '1';
inline constexpr char kRankJack = '\xC2';  // В
inline constexpr char kRankQueen = '\xC4'; // Д
inline constexpr char kRankKing = '\xCA';  // К
inline constexpr char kRankAce = '\xD2';   // Т

// Suit characters (code page 1251) and the no-trump strain.
inline constexpr char kSpades = '\xEF';   // п
inline constexpr char kClubs = '\xEA';    // к
inline constexpr char kDiamonds = '\xE1'; // б
inline constexpr char kHearts = '\xF7';   // ч
inline constexpr char kNoTrump = '#';
// The "strain" of anything that is not a bid; it never equals a strain.
inline constexpr char kNoStrain = '0';

inline constexpr Byte kEmptyRank = 99; // rank value and tag of an empty slot
inline constexpr Byte kRankValueAce = 13;

struct CardCode {
    char rank = '#';
    char suit = '#';

    constexpr bool operator==(const CardCode&) const = default;
    constexpr bool IsNone() const { return rank == '#' && suit == '#'; }
};

inline constexpr CardCode kNoCard{'#', '#'};

// Rank value 1..13 of a rank character, 0 for anything else.
int RankValueOfChar(char rank);
// Rank character of a rank value 1..13.
char RankCharOfValue(int value);
inline int RankValue(CardCode c) {
    return RankValueOfChar(c.rank);
}

// Deck numbering 1..52: rank value (k-1) div 4 + 1, suits ч б к п within a rank.
CardCode CardOfDeckNumber(int k);
// 1..52, or 0 for a code that is no card.
int DeckNumberOf(CardCode c);
bool IsSuitChar(char c);
// The four suits in deck order within a rank: hearts, diamonds, clubs, spades.
inline constexpr char kDeckSuits[4] = {kHearts, kDiamonds, kClubs, kSpades};

// UTF-8 forms used on the command line and for display ("Тп", "1ч", "##").
std::string CardToUtf8(CardCode c);
std::optional<CardCode> CardFromUtf8(std::string_view text);
std::string StrainToUtf8(char strain);
std::optional<char> StrainFromUtf8(std::string_view text);

} // namespace quor
