/*
 * Converts between card codes, rank values 1..13 and deck numbers 1..52, and between card or
 * strain codes and their UTF-8 text through the code-page converter, rejecting text that names no
 * card or strain.
 */
#include "core/Cards.h"

#include "core/Text1251.h"

namespace quor {

int RankValueOfChar(char rank) {
    // '2'..'9' map to 1..8; the ten's character lies outside that range, so it falls to the
    // switch.
    if (rank >= '2' && rank <= '9') return rank - '1';
    switch (rank) {
    case kRankTen:
        return 9;
    case kRankJack:
        return 10;
    case kRankQueen:
        return 11;
    case kRankKing:
        return 12;
    case kRankAce:
        return 13;
    default:
        return 0;
    }
}

char RankCharOfValue(int value) {
    static constexpr char kChars[] = {'2', '3',      '4',       '5',        '6',       '7',     '8',
                                      '9', kRankTen, kRankJack, kRankQueen, kRankKing, kRankAce};
    return (value >= 1 && value <= 13) ? kChars[value - 1] : '#';
}

CardCode CardOfDeckNumber(int k) {
    if (k < 1 || k > 52) return kNoCard;
    // Four cards per rank, suits in kDeckSuits order. Example: k = 6 gives rank value 2 and suit
    // index 1, the three of diamonds; DeckNumberOf gives back (2 - 1) * 4 + 1 + 1 = 6.
    return CardCode{RankCharOfValue((k - 1) / 4 + 1), kDeckSuits[(k - 1) % 4]};
}

int DeckNumberOf(CardCode c) {
    const int rank = RankValueOfChar(c.rank);
    if (rank == 0) return 0;
    for (int s = 0; s < 4; ++s)
        if (kDeckSuits[s] == c.suit) return (rank - 1) * 4 + s + 1;
    return 0;
}

bool IsSuitChar(char c) {
    return c == kSpades || c == kClubs || c == kDiamonds || c == kHearts;
}

std::string CardToUtf8(CardCode c) {
    const char bytes[2] = {c.rank, c.suit};
    return Cp1251ToUtf8(std::string_view(bytes, 2));
}

std::optional<CardCode> CardFromUtf8(std::string_view text) {
    const std::optional<std::string> bytes = Utf8ToCp1251(text);
    // Exactly two code-page bytes are needed; "##" passes as the empty card, anything else must
    // have a deck number.
    if (!bytes || bytes->size() != 2) return std::nullopt;
    const CardCode c{(*bytes)[0], (*bytes)[1]};
    if (c.IsNone()) return c;
    if (DeckNumberOf(c) == 0) return std::nullopt;
    return c;
}

std::string StrainToUtf8(char strain) {
    return Cp1251ToUtf8(std::string_view(&strain, 1));
}

std::optional<char> StrainFromUtf8(std::string_view text) {
    const std::optional<std::string> bytes = Utf8ToCp1251(text);
    if (!bytes || bytes->size() != 1) return std::nullopt;
    const char c = (*bytes)[0];
    if (c == kNoTrump || IsSuitChar(c)) return c;
    return std::nullopt;
}

} // namespace quor
