/*
 * Builds the short text for a card or a call. A card is a rank from a fixed table plus a Unicode
 * suit symbol. A bid is its level plus a suit symbol, or a space and the no-trump phrase. Any
 * other code gives the pass phrase.
 */
#include "ui/MoveTexts.h"

#include "core/Seats.h"

namespace quor {

namespace {

QString SuitSign(char suit) {
    switch (suit) {
    case kSpades:
        return QString(QChar(0x2660));
    case kClubs:
        return QString(QChar(0x2663));
    case kDiamonds:
        return QString(QChar(0x2666));
    case kHearts:
        return QString(QChar(0x2665));
    default:
        return {};
    }
}

} // namespace

QString CardShownText(CardCode card) {
    const int value = RankValue(card);
    // Example: value 9 gives kRanks[8], which is "10". Values outside 1 to 13 give an empty text.
    if (value < 1 || value > 13) return {};
    // Rank values 1..13 are the two to the ace.
    static const char* const kRanks[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    return QString::fromLatin1(kRanks[value - 1]) + SuitSign(card.suit);
}

QString CallShownText(int code, const QString& pass, const QString& noTrump) {
    if (!IsBid(code)) return pass;
    const char strain = BidStrain(code);
    return QString::number(BidLevel(code)) + (strain == kNoTrump ? " " + noTrump : SuitSign(strain));
}

} // namespace quor
