#include "tools/assetgen/CardFaces.h"

#include "tools/assetgen/CourtCards.h"
#include "tools/assetgen/Paint.h"
#include "tools/assetgen/PipLayout.h"

#include <QRadialGradient>
#include <cmath>
#include <vector>

namespace quor::assetgen {

namespace {

// Every measure of a face, in the pixels of that face.
struct FaceLayout {
    double w = 0, h = 0;
    bool border = false;                                         // rounded border and transparent corners
    double radius = 0;                                           // corner radius of the border
    double indexCx = 0;                                          // centre of the corner index column
    double indexTop = 0;                                         // top of the rank letters
    double indexSize = 0;                                        // cap height of the rank letters
    double indexPip = 0;                                         // side of the small pip under the rank
    double pipLeft = 0, pipRight = 0, pipTop = 0, pipBottom = 0; // centres of the outer pips
    double pipSize = 0;                                          // side of a pip
    QRectF courtFrame;                                           // the frame of a court figure
    double acePip = 0;                                           // side of the ace's pip
};

FaceLayout SmallLayout() {
    FaceLayout l;
    l.w = kSmallFaceW;
    l.h = kSmallFaceH;
    l.indexCx = 7.5;
    l.indexTop = 3;
    l.indexSize = 10.5;
    l.indexPip = 8;
    l.pipLeft = 21;
    l.pipRight = 48;
    l.pipTop = 14.5;
    l.pipBottom = 79.5;
    l.pipSize = 13;
    l.courtFrame = QRectF(15.5, 4.5, 38, 85);
    l.acePip = 34;
    return l;
}

FaceLayout LargeLayout() {
    FaceLayout l;
    l.w = kLargeFaceW;
    l.h = kLargeFaceH;
    l.border = true;
    l.radius = 8;
    l.indexCx = 14;
    l.indexTop = 8;
    l.indexSize = 19;
    l.indexPip = 14;
    l.pipLeft = 42;
    l.pipRight = 104;
    l.pipTop = 33;
    l.pipBottom = 165;
    l.pipSize = 29;
    l.courtFrame = QRectF(28.5, 10.5, 89, 177);
    l.acePip = 64;
    return l;
}

void DrawCardGround(QPainter& p, const FaceLayout& l) {
    if (!l.border) {
        p.fillRect(QRectF(0, 0, l.w, l.h), Qt::white);
        return;
    }
    const QRectF body(0.5, 0.5, l.w - 1, l.h - 1);
    p.setPen(QPen(QColor(0x50, 0x50, 0x58), 1.0));
    p.setBrush(Qt::white);
    p.drawRoundedRect(body, l.radius, l.radius);
}

// Rank letters and the small pip under them, top left, and the same turned
// round at the bottom right.
void DrawIndices(QPainter& p, const FaceLayout& l, Suit suit, int rank) {
    const QString text = RankIndex(rank);
    // Cap height of Liberation Serif Bold is about 0.66 of the pixel size.
    QFont font = PixelFont(kSerifFamily, l.indexSize / 0.66, true);
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, text);
    const QPainterPath placed = PlaceIndex(glyphs, l.indexCx, l.indexTop, l.indexSize);
    const QRectF pipRect = IndexPipRect(l.indexCx, l.indexTop, l.indexSize, l.indexPip);
    for (int turn = 0; turn < 2; ++turn) {
        p.save();
        if (turn == 1) {
            p.translate(l.w, l.h);
            p.rotate(180);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(SuitInk(suit));
        p.drawPath(placed);
        DrawSuit(p, suit, pipRect);
        p.restore();
    }
}

void DrawPips(QPainter& p, const FaceLayout& l, Suit suit, int rank) {
    for (const Pip& pip : PipPositions(rank)) {
        const double cx = l.pipLeft + (l.pipRight - l.pipLeft) * pip.x;
        const double cy = l.pipTop + (l.pipBottom - l.pipTop) * pip.y;
        const QRectF rect(cx - l.pipSize / 2, cy - l.pipSize / 2, l.pipSize, l.pipSize);
        DrawSuit(p, suit, rect, pip.y > 0.5);
    }
}

void DrawAce(QPainter& p, const FaceLayout& l, Suit suit) {
    const QPointF c(l.w / 2, l.h / 2);
    double side = l.acePip;
    if (suit == Suit::Spades) {
        // The ace of spades carries the maker's ornament: a ring of fine
        // strokes round a larger pip.
        const double ring = side * 0.86;
        p.save();
        p.setPen(QPen(QColor(0x14, 0x14, 0x18), std::max(0.6, side / 70)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, ring, ring);
        p.drawEllipse(c, ring * 0.9, ring * 0.9);
        for (int i = 0; i < 24; ++i) {
            p.save();
            p.translate(c);
            p.rotate(i * 15);
            p.drawLine(QPointF(0, -ring * 0.9), QPointF(0, -ring * 0.8));
            p.restore();
        }
        p.restore();
        side *= 1.18;
    }
    const QRectF rect(c.x() - side / 2, c.y() - side / 2, side, side);
    QRadialGradient shine(rect.center() - QPointF(side * 0.18, side * 0.2), side * 0.8);
    shine.setColorAt(0, Shade(SuitInk(suit), IsRed(suit) ? 1.25 : 1.35));
    shine.setColorAt(1, SuitInk(suit));
    DrawSuit(p, suit, rect, QBrush(shine));
}

QImage Face(const FaceLayout& l, Suit suit, int rank, int ratio) {
    const int w = int(l.w) * ratio, h = int(l.h) * ratio;
    QImage image = l.border ? NewCanvas(w, h) : NewOpaqueCanvas(w, h, Qt::white);
    // The same drawing in face pixels, at `ratio` device pixels each.
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    PrepareHighQuality(p);
    DrawCardGround(p, l);
    if (rank == kAce)
        DrawAce(p, l, suit);
    else if (rank >= kJack)
        DrawCourtFigure(p, suit, rank, l.courtFrame);
    else
        DrawPips(p, l, suit, rank);
    DrawIndices(p, l, suit, rank);
    p.end();
    return image;
}

} // namespace

QImage SmallFace(Suit suit, int rank, int ratio) {
    return Face(SmallLayout(), suit, rank, ratio);
}

QImage LargeFace(Suit suit, int rank, int ratio) {
    return Face(LargeLayout(), suit, rank, ratio);
}

QImage SmallSuitIcon(Suit suit) {
    // Drawn smooth over transparency, then put on the key colour: faint edge
    // pixels become the key, the rest are blended over white, so the icon
    // keeps soft edges on the white and pale grounds it is shown on.
    QImage soft = NewCanvas(20, 20);
    QPainter p(&soft);
    PrepareHighQuality(p);
    DrawSuit(p, suit, QRectF(1.5, 1.5, 17, 17));
    p.end();
    QImage image = NewOpaqueCanvas(20, 20, QColor(0xC0, 0xC0, 0xC0));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const QColor c = soft.pixelColor(x, y);
            if (c.alpha() < 96) continue;
            const double a = c.alphaF();
            auto over = [a](int v) { return int(std::lround(v * a + 255 * (1 - a))); };
            image.setPixelColor(x, y, QColor(over(c.red()), over(c.green()), over(c.blue())));
        }
    return image;
}

QImage LargeSuitIcon(Suit suit, int side) {
    QImage image = NewCanvas(side, side);
    QPainter p(&image);
    PrepareHighQuality(p);
    const double inset = side * 0.08;
    DrawSuit(p, suit, QRectF(inset, inset, side - 2 * inset, side - 2 * inset));
    p.end();
    return image;
}

} // namespace quor::assetgen
