/*
 * Forwards own-picture lookups to OwnPicture. It also builds a card face's resource name from a
 * two-letter suit prefix, a two-character rank code and an optional "B". Any other suit, or a rank
 * below 1, yields an empty name.
 */
#include "ui/Pictures.h"

#include "res/OwnPictures.h"

namespace quor {

QImage OwnImage(const QString& type, const QString& name) {
    return OwnPicture(type, name);
}

QString FaceName(CardCode card, bool large) {
    static const char* kRanks[14] = {"",   "02", "03", "04", "05", "06", "07",
                                     "08", "09", "10", "2J", "3Q", "4K", "5A"};
    QString suit;
    switch (card.suit) {
    case kHearts:
        suit = "Ch";
        break;
    case kDiamonds:
        suit = "Bu";
        break;
    case kClubs:
        suit = "Kr";
        break;
    case kSpades:
        suit = "Pi";
        break;
    default:
        return {};
    }
    const int rank = RankValue(card);
    if (rank < 1) return {};
    return suit + kRanks[rank] + (large ? "B" : "");
}

} // namespace quor
