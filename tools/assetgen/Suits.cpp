/*
 * Gives each suit and rank the name parts the resources use, a colour per suit, and each suit's
 * outline in a 100 x 100 box. SuitPath picks one of four private path builders. DrawSuit maps that
 * outline into the caller's rectangle and fills it, so every symbol drawn starts from the same
 * box.
 */
#include "tools/assetgen/Suits.h"

#include <QTransform>

namespace quor::assetgen {

QString SuitPart(Suit suit) {
    switch (suit) {
    case Suit::Hearts:
        return "Ch";
    case Suit::Diamonds:
        return "Bu";
    case Suit::Clubs:
        return "Kr";
    case Suit::Spades:
        return "Pi";
    }
    // Reached only for a value outside the four enumerators; the caller then gets an empty string,
    // as from SuitIconName, and an empty path from SuitPath.
    return {};
}

QString SuitIconName(Suit suit) {
    switch (suit) {
    case Suit::Hearts:
        return "Cher";
    case Suit::Diamonds:
        return "Bubi";
    case Suit::Clubs:
        return "Kres";
    case Suit::Spades:
        return "Piki";
    }
    return {};
}

bool IsRed(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds;
}

QColor SuitInk(Suit suit) {
    return IsRed(suit) ? QColor(0xD0, 0x10, 0x1C) : QColor(0x14, 0x14, 0x18);
}

QString RankPart(int rank) {
    switch (rank) {
    case kJack:
        return "2J";
    case kQueen:
        return "3Q";
    case kKing:
        return "4K";
    case kAce:
        return "5A";
    default:
        // Pads to two digits, so 5 gives "05". In plain string order, "02".."10" and then "2J",
        // "3Q", "4K", "5A" follow rank order.
        return QString("%1").arg(rank, 2, 10, QChar('0'));
    }
}

QString RankIndex(int rank) {
    switch (rank) {
    case kJack:
        return "J";
    case kQueen:
        return "Q";
    case kKing:
        return "K";
    case kAce:
        return "A";
    default:
        // Any other number, such as 1 or 15, comes out as its digits.
        return QString::number(rank);
    }
}

namespace {

QPainterPath HeartPath() {
    QPainterPath p;
    // Starts at the bottom tip, runs up round the left lobe to the notch at (50, 21), then down
    // the right lobe back to the tip.
    p.moveTo(50, 97);
    p.cubicTo(38, 82, 1, 62, 1, 31);
    p.cubicTo(1, 12, 14, 2, 27, 2);
    p.cubicTo(39, 2, 47, 10, 50, 21);
    p.cubicTo(53, 10, 61, 2, 73, 2);
    p.cubicTo(86, 2, 99, 12, 99, 31);
    p.cubicTo(99, 62, 62, 82, 50, 97);
    p.closeSubpath();
    return p;
}

QPainterPath DiamondPath() {
    QPainterPath p;
    p.moveTo(50, 0);
    // Each control point lies on the centre's side of the straight edge, so every side bows
    // inward.
    p.quadTo(66, 28, 86, 50);
    p.quadTo(66, 72, 50, 100);
    p.quadTo(34, 72, 14, 50);
    p.quadTo(34, 28, 50, 0);
    p.closeSubpath();
    return p;
}

QPainterPath SpadePath() {
    QPainterPath p;
    p.moveTo(50, 0);
    p.cubicTo(42, 16, 2, 38, 2, 62);
    p.cubicTo(2, 79, 14, 88, 27, 88);
    p.cubicTo(37, 88, 44, 83, 47, 77);
    p.cubicTo(46, 88, 40, 95, 31, 100);
    p.lineTo(69, 100);
    p.cubicTo(60, 95, 54, 88, 53, 77);
    p.cubicTo(56, 83, 63, 88, 73, 88);
    p.cubicTo(86, 88, 98, 79, 98, 62);
    p.cubicTo(98, 38, 58, 16, 50, 0);
    p.closeSubpath();
    return p;
}

QPainterPath ClubPath() {
    QPainterPath p;
    // Winding fill makes the overlapping lobes and the stem one filled area, and simplified()
    // merges them into a single outline. The small centre circle fills the gap between the three
    // lobes.
    p.setFillRule(Qt::WindingFill);
    p.addEllipse(QPointF(50, 26), 23, 23);
    p.addEllipse(QPointF(25, 59), 23, 23);
    p.addEllipse(QPointF(75, 59), 23, 23);
    p.addEllipse(QPointF(50, 52), 12, 12);
    QPainterPath stem;
    stem.moveTo(46, 55);
    stem.cubicTo(46, 78, 41, 92, 30, 100);
    stem.lineTo(70, 100);
    stem.cubicTo(59, 92, 54, 78, 54, 55);
    stem.closeSubpath();
    p.addPath(stem);
    return p.simplified();
}

} // namespace

QPainterPath SuitPath(Suit suit) {
    switch (suit) {
    case Suit::Hearts:
        return HeartPath();
    case Suit::Diamonds:
        return DiamondPath();
    case Suit::Clubs:
        return ClubPath();
    case Suit::Spades:
        return SpadePath();
    }
    return {};
}

void DrawSuit(QPainter& painter, Suit suit, const QRectF& rect, bool inverted) {
    DrawSuit(painter, suit, rect, QBrush(SuitInk(suit)), inverted);
}

void DrawSuit(QPainter& painter, Suit suit, const QRectF& rect, const QBrush& fill, bool inverted) {
    // The diamond is drawn narrower than its box, like on printed cards.
    const double side = std::min(rect.width(), rect.height());
    // Points pass through the steps in the reverse order of the calls: the box centre (50, 50)
    // moves to the origin, is scaled by side / 100, turned if inverted, then moved to rect's
    // centre. Example: rect 20 x 30 at the origin gives side 20 and a symbol spanning x 0..20, y
    // 5..25.
    QTransform t;
    t.translate(rect.center().x(), rect.center().y());
    if (inverted) t.rotate(180);
    t.scale(side / 100.0, side / 100.0);
    t.translate(-50, -50);
    const QPainterPath path = t.map(SuitPath(suit));
    // save and restore leave the caller's pen and brush as they were.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

} // namespace quor::assetgen
