/*
 * Paints court-card figures into a box 100 units wide and 200 high. Each half is drawn in a 100 x
 * 100 box whose bottom edge is the card's middle, and the second half is the first turned 180
 * degrees about the frame centre. DrawHalf layers robe, an enlarged head with headgear, collar,
 * held object, hand and suit sign, in that order, so later parts overlap earlier ones. Colours
 * come from DressOf, which rotates a three-colour palette by suit and rank. Every stroke width is
 * passed down in box units from DrawCourtFigure.
 */
#include "tools/assetgen/CourtCards.h"

#include "tools/assetgen/Paint.h"

#include <QLinearGradient>
#include <array>

namespace quor::assetgen {

namespace {

// The printed court palette: red, blue, yellow, with black trim.
const QColor kRed(0xC6, 0x28, 0x28);
const QColor kBlue(0x1E, 0x4F, 0xA3);
const QColor kGold(0xE8, 0xB1, 0x30);
const QColor kInk(0x2A, 0x1E, 0x18);
const QColor kSkin(0xF7, 0xD7, 0xB0);
const QColor kCream(0xFF, 0xF8, 0xE4);
const QColor kFrame(0x1F, 0x2F, 0x6F);

// One figure's colours: the robe, the band down its front, and the hair and beard.
struct Dress {
    QColor robe, band, hair;
};

Dress DressOf(Suit suit, int rank) {
    // Robe and band take consecutive palette entries offset by suit and rank, so they always
    // differ. For example, s + r = 1 gives a blue robe with a gold band, and 2 gives a gold robe
    // with a red band.
    const std::array<QColor, 3> palette = {kRed, kBlue, kGold};
    const int s = int(suit), r = rank - kJack;
    Dress d;
    d.robe = palette[(r + s) % 3];
    d.band = palette[(r + s + 1) % 3];
    // Hair is chosen per rank, with one of two shades depending on whether the suit is red.
    if (rank == kKing)
        d.hair = IsRed(suit) ? QColor(0xE2, 0xDC, 0xCE) : QColor(0x7A, 0x4A, 0x22);
    else if (rank == kQueen)
        d.hair = IsRed(suit) ? QColor(0xD9, 0xA4, 0x41) : QColor(0x4A, 0x2C, 0x18);
    else
        d.hair = IsRed(suit) ? QColor(0x8A, 0x52, 0x2A) : QColor(0x2E, 0x22, 0x1A);
    return d;
}

QPen InkPen(double width) {
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Shared fill helper. An outline of 0 or less draws the shape with no stroke at all.
void Fill(QPainter& p, const QPainterPath& path, const QBrush& brush, double outline) {
    p.setBrush(brush);
    p.setPen(outline > 0 ? InkPen(outline) : QPen(Qt::NoPen));
    p.drawPath(path);
}

// Robe, collar and the band down the front, in a 100 x 100 half box whose
// bottom edge is the middle of the card.
void DrawRobe(QPainter& p, const Dress& d, double line) {
    QPainterPath robe;
    robe.moveTo(1, 100);
    robe.lineTo(1, 82);
    robe.cubicTo(4, 69, 20, 62, 33, 60);
    robe.lineTo(67, 60);
    robe.cubicTo(80, 62, 96, 69, 99, 82);
    robe.lineTo(99, 100);
    robe.closeSubpath();
    // The gradient runs diagonally, from a lightened robe colour at the upper left to a darkened
    // one at the lower right.
    QLinearGradient shade(0, 60, 100, 100);
    shade.setColorAt(0, Shade(d.robe, 1.15));
    shade.setColorAt(1, Shade(d.robe, 0.82));
    Fill(p, robe, shade, line);

    // Damask: small four-petal flowers woven into the cloth.
    p.save();
    // The clip keeps the flowers inside the robe outline. save/restore drops the clip again before
    // the folds and band are drawn.
    p.setClipPath(robe);
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(d.robe, 0.72));
    for (int row = 0; row < 4; ++row)
        for (double x = (row % 2 ? 10 : 4); x < 100; x += 12) {
            const QPointF c(x, 68 + row * 9);
            for (int k = 0; k < 4; ++k) {
                p.save();
                p.translate(c);
                p.rotate(45 + k * 90);
                // Each petal is an ellipse centred 1.6 units above the flower centre and turned by
                // 45 + 90k degrees, so the four petals radiate diagonally.
                p.drawEllipse(QPointF(0, -1.6), 0.9, 1.6);
                p.restore();
            }
        }
    p.restore();

    // Sleeve folds.
    p.setPen(InkPen(line * 0.8));
    p.setBrush(Qt::NoBrush);
    QPainterPath folds;
    folds.moveTo(14, 100);
    folds.quadTo(12, 84, 20, 72);
    folds.moveTo(86, 100);
    folds.quadTo(88, 84, 80, 72);
    p.drawPath(folds);

    QPainterPath band;
    band.moveTo(41, 64);
    band.lineTo(59, 64);
    band.lineTo(62, 100);
    band.lineTo(38, 100);
    band.closeSubpath();
    Fill(p, band, d.band, line);
    p.setPen(Qt::NoPen);
    // Buttons are gold unless the band itself is gold, in which case they are red, so they always
    // show against it.
    p.setBrush(d.band == kGold ? kRed : kGold);
    for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(50, 72 + i * 8), 2.4, 2.4);
}

void DrawCollar(QPainter& p, double line) {
    // Collar of white fur with black tails.
    QPainterPath collarBody;
    collarBody.moveTo(27, 60);
    collarBody.cubicTo(35, 77, 65, 77, 73, 60);
    collarBody.lineTo(66, 57);
    collarBody.cubicTo(60, 66, 40, 66, 34, 57);
    collarBody.closeSubpath();
    Fill(p, collarBody, QColor(0xFA, 0xF7, 0xF0), line);
    p.setBrush(kInk);
    p.setPen(Qt::NoPen);
    for (double x : {34.0, 42.0, 50.0, 58.0, 66.0}) {
        // The tails follow the collar's dip: y is 70 at the centre x = 50, and 63.6 at x = 34 or
        // 66.
        const double y = 62 + 8 * (1 - std::abs(x - 50) / 20.0);
        p.drawEllipse(QPointF(x, y), 1.1, 1.6);
    }
}

void DrawHead(QPainter& p, const Dress& d, int rank, double line) {
    // Neck.
    Fill(
        p,
        [] {
            QPainterPath n;
            n.addRect(44, 50, 12, 12);
            return n;
        }(),
        kSkin, line);

    // Long hair of the queen falls behind the face.
    if (rank == kQueen) {
        QPainterPath hair;
        hair.moveTo(50, 22);
        hair.cubicTo(30, 22, 30, 40, 31, 52);
        hair.cubicTo(32, 60, 26, 64, 30, 68);
        hair.lineTo(40, 62);
        hair.lineTo(60, 62);
        hair.lineTo(70, 68);
        hair.cubicTo(74, 64, 68, 60, 69, 52);
        hair.cubicTo(70, 40, 70, 22, 50, 22);
        hair.closeSubpath();
        Fill(p, hair, d.hair, line);
    }

    QPainterPath face;
    face.addEllipse(QPointF(50, 40), 12.5, 15);
    Fill(p, face, kSkin, line);

    // Hair over the forehead and at the sides.
    QPainterPath fringe;
    // Jacks get a lower fringe with curls at the sides. Other ranks get a fringe cap that reaches
    // down to y 38.
    if (rank == kJack) {
        fringe.moveTo(37.5, 40);
        fringe.cubicTo(36, 28, 42, 25, 50, 25);
        fringe.cubicTo(58, 25, 64, 28, 62.5, 40);
        fringe.cubicTo(62, 36, 60, 33, 57, 32);
        fringe.cubicTo(52, 34, 46, 34, 43, 32);
        fringe.cubicTo(40, 33, 38, 36, 37.5, 40);
        // Curls below the ears.
        fringe.addEllipse(QPointF(37, 46), 3.2, 4.5);
        fringe.addEllipse(QPointF(63, 46), 3.2, 4.5);
    } else {
        fringe.moveTo(37.5, 38);
        fringe.cubicTo(37, 29, 43, 26, 50, 26);
        fringe.cubicTo(57, 26, 63, 29, 62.5, 38);
        fringe.cubicTo(58, 32, 42, 32, 37.5, 38);
    }
    fringe.closeSubpath();
    Fill(p, fringe, d.hair, line * 0.8);

    // Only kings get a beard and moustache, and the mouth and cheeks below are skipped for them.
    if (rank == kKing) {
        QPainterPath beard;
        beard.moveTo(38, 42);
        beard.cubicTo(38, 58, 44, 64, 50, 66);
        beard.cubicTo(56, 64, 62, 58, 62, 42);
        beard.cubicTo(58, 50, 55, 48, 50, 48);
        beard.cubicTo(45, 48, 42, 50, 38, 42);
        beard.closeSubpath();
        Fill(p, beard, d.hair, line * 0.8);
        // Moustache.
        QPainterPath moustache;
        moustache.moveTo(44, 49.5);
        moustache.quadTo(50, 45.5, 56, 49.5);
        moustache.quadTo(50, 48, 44, 49.5);
        Fill(p, moustache, Shade(d.hair, 0.8), line * 0.6);
    }

    // Eyes, brows, nose and mouth.
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(45.2, 39), 1.5, 1.1);
    p.drawEllipse(QPointF(54.8, 39), 1.5, 1.1);
    p.setPen(InkPen(line * 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(42.5, 35.6), QPointF(47.5, 35.2));
    p.drawLine(QPointF(52.5, 35.2), QPointF(57.5, 35.6));
    QPainterPath nose;
    nose.moveTo(50, 39);
    nose.lineTo(48.6, 45);
    nose.lineTo(51, 45.4);
    p.drawPath(nose);
    if (rank != kKing) {
        QPainterPath mouth;
        mouth.moveTo(46.5, 49.5);
        mouth.quadTo(50, 51.5, 53.5, 49.5);
        p.setPen(QPen(kRed, line * 0.9, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(mouth);
        // Cheeks.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF0, 0x90, 0x80, 90));
        p.drawEllipse(QPointF(43, 45), 2.6, 1.8);
        p.drawEllipse(QPointF(57, 45), 2.6, 1.8);
    }
}

void DrawHeadgear(QPainter& p, const Dress& d, Suit suit, int rank, double line) {
    const QColor gold(0xF2, 0xC2, 0x3A);
    // One jewel colour for red suits and another for black, shared by crown and tiara.
    const QColor jewel = IsRed(suit) ? QColor(0x1E, 0x6F, 0xC8) : QColor(0xD0, 0x18, 0x2A);
    if (rank == kKing) {
        QPainterPath crown;
        crown.moveTo(35, 29);
        crown.lineTo(33, 10);
        crown.lineTo(41, 18);
        crown.lineTo(45.5, 6);
        crown.lineTo(50, 16);
        crown.lineTo(54.5, 6);
        crown.lineTo(59, 18);
        crown.lineTo(67, 10);
        crown.lineTo(65, 29);
        crown.closeSubpath();
        QLinearGradient g(0, 6, 0, 29);
        g.setColorAt(0, Shade(gold, 1.3));
        g.setColorAt(1, Shade(gold, 0.85));
        Fill(p, crown, g, line);
        QPainterPath rim;
        rim.addRoundedRect(QRectF(34, 24, 32, 6), 1.5, 1.5);
        Fill(p, rim, Shade(gold, 0.9), line);
        p.setPen(InkPen(line * 0.5));
        p.setBrush(jewel);
        for (double x : {40.0, 50.0, 60.0}) p.drawEllipse(QPointF(x, 27), 1.8, 1.8);
        p.setBrush(Qt::white);
        // The pearls sit exactly on the four outer points of the crown path.
        for (QPointF tip : {QPointF(33, 10), QPointF(45.5, 6), QPointF(54.5, 6), QPointF(67, 10)})
            p.drawEllipse(tip, 1.6, 1.6);
    } else if (rank == kQueen) {
        QPainterPath tiara;
        tiara.moveTo(37, 29);
        tiara.cubicTo(37, 22, 41, 20, 43, 14);
        tiara.cubicTo(45, 19, 47, 17, 50, 10);
        tiara.cubicTo(53, 17, 55, 19, 57, 14);
        tiara.cubicTo(59, 20, 63, 22, 63, 29);
        tiara.closeSubpath();
        QLinearGradient g(0, 10, 0, 29);
        g.setColorAt(0, Shade(gold, 1.3));
        g.setColorAt(1, Shade(gold, 0.85));
        Fill(p, tiara, g, line);
        p.setPen(InkPen(line * 0.5));
        p.setBrush(jewel);
        p.drawEllipse(QPointF(50, 22), 2.6, 3.2);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(43, 14), 1.5, 1.5);
        p.drawEllipse(QPointF(57, 14), 1.5, 1.5);
        p.drawEllipse(QPointF(50, 10), 1.5, 1.5);
    } else {
        // A beret tilted over one ear, with a feather.
        QPainterPath feather;
        feather.moveTo(58, 22);
        feather.cubicTo(70, 16, 78, 6, 74, 0.5);
        feather.cubicTo(70, 8, 64, 14, 56, 18);
        feather.closeSubpath();
        Fill(p, feather, d.band == kGold ? QColor(0xF5, 0xF5, 0xF0) : Shade(d.band, 1.2), line * 0.7);
        QPainterPath cap;
        cap.moveTo(35, 30);
        cap.cubicTo(30, 18, 48, 10, 62, 16);
        cap.cubicTo(70, 20, 68, 28, 64, 29);
        cap.cubicTo(54, 25, 44, 26, 35, 30);
        cap.closeSubpath();
        // The cap is blue when the band is red, and red otherwise, so it never matches the band.
        Fill(p, cap, d.band == kRed ? kBlue : kRed, line);
        QPainterPath brim;
        brim.moveTo(35, 30);
        brim.cubicTo(44, 25.5, 55, 25, 64, 29);
        brim.lineTo(64, 31);
        brim.cubicTo(55, 27.5, 44, 28, 35, 32);
        brim.closeSubpath();
        Fill(p, brim, gold, line * 0.7);
    }
}

// The object in the figure's hand: sword (king), rose (queen), halberd (jack).
void DrawAttribute(QPainter& p, int rank, double line) {
    // The king's sword runs up the right side to a point at (82, 33), with a guard across y 84 to
    // 87.5.
    if (rank == kKing) {
        QPainterPath blade;
        blade.moveTo(80, 96);
        blade.lineTo(80, 38);
        blade.lineTo(82, 33);
        blade.lineTo(84, 38);
        blade.lineTo(84, 96);
        blade.closeSubpath();
        QLinearGradient steel(80, 0, 84, 0);
        steel.setColorAt(0, QColor(0xF4, 0xF6, 0xF8));
        steel.setColorAt(1, QColor(0x9A, 0xA4, 0xAE));
        Fill(p, blade, steel, line * 0.8);
        QPainterPath guard;
        guard.addRoundedRect(QRectF(74, 84, 16, 3.5), 1.5, 1.5);
        Fill(p, guard, kGold, line * 0.7);
    } else if (rank == kQueen) {
        p.setPen(QPen(QColor(0x2E, 0x7D, 0x32), line * 1.6, Qt::SolidLine, Qt::RoundCap));
        QPainterPath stem;
        stem.moveTo(21, 98);
        stem.quadTo(17, 80, 22, 62);
        p.setBrush(Qt::NoBrush);
        p.drawPath(stem);
        QPainterPath leaf;
        leaf.moveTo(19.5, 82);
        leaf.quadTo(10, 78, 11, 72);
        leaf.quadTo(18, 74, 19.5, 82);
        Fill(p, leaf, QColor(0x43, 0xA0, 0x47), line * 0.5);
        QPainterPath rose;
        rose.addEllipse(QPointF(22, 58), 6.5, 6.0);
        Fill(p, rose, kRed, line * 0.7);
        p.setPen(InkPen(line * 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(22, 58), 3.2, 2.8);
    } else {
        QPainterPath pole;
        pole.addRect(QRectF(17.5, 22, 3, 78));
        Fill(p, pole, QColor(0x8D, 0x5A, 0x2B), line * 0.6);
        QPainterPath axe;
        axe.moveTo(20, 27);
        axe.cubicTo(30, 24, 32, 33, 29, 40);
        axe.lineTo(20, 36);
        axe.closeSubpath();
        axe.moveTo(18, 28);
        axe.lineTo(12, 31);
        axe.lineTo(18, 34);
        axe.closeSubpath();
        axe.moveTo(17.5, 22);
        axe.lineTo(19, 12);
        axe.lineTo(20.5, 22);
        axe.closeSubpath();
        Fill(p, axe, QColor(0xC8, 0xCE, 0xD4), line * 0.7);
    }
}

// A hand is an oval with two finger lines. DrawHalf paints it after the held object, so it lies
// over that object.
void DrawHand(QPainter& p, QPointF at, double line) {
    QPainterPath hand;
    hand.addEllipse(at, 4.2, 3.6);
    Fill(p, hand, kSkin, line * 0.8);
    p.setPen(InkPen(line * 0.5));
    p.drawLine(at + QPointF(-1.5, -2.4), at + QPointF(-1.5, 1.8));
    p.drawLine(at + QPointF(1.2, -2.6), at + QPointF(1.2, 1.8));
}

void DrawHalf(QPainter& p, Suit suit, int rank, double line) {
    const Dress d = DressOf(suit, rank);
    DrawRobe(p, d, line);
    // The head is drawn larger than the body and a little lower, as on
    // printed courts, so the face reads at the small size.
    p.save();
    // Scales the head by 1.15 about (50, 61) and moves that point to (50, 66), so the face centre
    // (50, 40) lands at (50, 41.85). Line widths are divided by 1.15 so these strokes stay as
    // thick as the body's.
    p.translate(50, 66);
    p.scale(1.15, 1.15);
    p.translate(-50, -61);
    DrawHead(p, d, rank, line / 1.15);
    DrawHeadgear(p, d, suit, rank, line / 1.15);
    p.restore();
    DrawCollar(p, line);
    DrawAttribute(p, rank, line);
    // Each hand sits on its object: the sword grip below the guard, the rose stem, or the halberd
    // pole.
    DrawHand(p, rank == kKing ? QPointF(82, 92) : rank == kQueen ? QPointF(21, 76) : QPointF(19, 74), line);
    // The suit of the card beside the head, away from the held object.
    const QRectF pip = rank == kJack ? QRectF(78, 26, 16, 16) : QRectF(6, 4, 17, 17);
    DrawSuit(p, suit, pip);
}

} // namespace

void DrawCourtFigure(QPainter& painter, Suit suit, int rank, const QRectF& frame) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCream);
    painter.drawRect(frame);

    // Maps the 100 x 200 unit box onto the frame, one 100-unit square per half.
    const double sx = frame.width() / 100.0;
    const double sy = frame.height() / 200.0;
    // Line widths in box units that come out about one pixel wide at the
    // large size and stay visible at the small one.
    const double line = std::max(0.9 / std::min(sx, sy), 0.9);
    for (int half = 0; half < 2; ++half) {
        painter.save();
        // Each half is clipped to the frame, so figure parts cannot paint outside it.
        painter.setClipRect(frame);
        painter.translate(frame.topLeft());
        if (half == 1) {
            // For the lower half the origin moves to the frame's bottom right and turns 180
            // degrees. Box point (x, y) then lands at (w - x*sx, h - y*sy), so y = 100 again meets
            // the middle.
            painter.translate(frame.width(), frame.height());
            painter.rotate(180);
        }
        painter.scale(sx, sy);
        DrawHalf(painter, suit, rank, line * 0.8);
        painter.restore();
    }
    // The dividing line and the frame.
    painter.setPen(QPen(kFrame, std::max(0.8, frame.width() / 90)));
    painter.drawLine(QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    // The outer save/restore returns pen, brush and transform to the caller's state.
    painter.restore();
}

} // namespace quor::assetgen
