/*
 * Paints the menu art: a round logo, a title plaque with laurels, arched panels, candelabra, a
 * strip of candle-flame frames, a row of suit figures and a strip of popup icons. Each picture
 * starts on a fixed-size transparent canvas and turns on high-quality rendering. It is drawn with
 * QPainter and the painter is ended before the image is returned. The drawing code comes from the
 * helpers in Paint.h and Suits.h. Two local helpers are shared: a three-stop gold gradient and
 * RimmedSuit, which places a scaled suit shape with a white rim. The strip pictures put their
 * cells in one row at fixed steps of 20, 60 or 24 pixels.
 */
#include "tools/assetgen/MenuPictures.h"

#include "tools/assetgen/Paint.h"
#include "tools/assetgen/Suits.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace quor::assetgen {

namespace {

const QColor kGoldLight(0xFF, 0xE8, 0x9A);
const QColor kGold(0xE0, 0xA8, 0x30);
const QColor kGoldDark(0x8A, 0x5A, 0x10);

// Light gold at the from point, mid gold at 0.45 and dark at the to point, so the direction of
// from→to sets where the light falls.
QLinearGradient GoldGradient(QPointF from, QPointF to) {
    QLinearGradient g(from, to);
    g.setColorAt(0, kGoldLight);
    g.setColorAt(0.45, kGold);
    g.setColorAt(1, kGoldDark);
    return g;
}

// A suit symbol in its colour with a white rim, readable on any ground.
void RimmedSuit(QPainter& p, Suit suit, const QRectF& r, double rim) {
    // The shorter side sets the scale, side/100 applied to SuitPath, so the symbol stays square
    // and centred in r. A 14 by 14 rectangle gives a scale of 0.14.
    const double side = std::min(r.width(), r.height());
    QTransform t;
    t.translate(r.center().x() - side / 2, r.center().y() - side / 2);
    t.scale(side / 100, side / 100);
    const QPainterPath path = t.map(SuitPath(suit));
    p.setPen(QPen(Qt::white, rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The white outline is stroked first, and the fill drawn over it hides the inner half of the
    // pen. Only rim/2 of white shows outside the shape.
    p.drawPath(path);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    if (IsRed(suit)) {
        g.setColorAt(0, QColor(0xFF, 0x6A, 0x6A));
        g.setColorAt(1, QColor(0xA8, 0x08, 0x10));
    } else {
        g.setColorAt(0, QColor(0x70, 0x78, 0x90));
        g.setColorAt(1, QColor(0x0C, 0x0C, 0x14));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
}

} // namespace

QImage Logo() {
    QImage image = NewCanvas(64, 64);
    QPainter p(&image);
    PrepareHighQuality(p);
    const QPointF c(32, 32);
    p.setPen(QPen(kGoldDark, 1));
    p.setBrush(GoldGradient(QPointF(4, 4), QPointF(60, 60)));
    // A gold disc of radius 31 leaves a one-pixel margin in the 64-pixel canvas. The felt disc of
    // radius 26.5 on top leaves a gold ring about 4.5 pixels wide.
    p.drawEllipse(c, 31, 31);
    // The felt gradient's centre is shifted 6 pixels up and left, so the light part sits toward
    // the top-left.
    QRadialGradient felt(c - QPointF(6, 6), 32);
    felt.setColorAt(0, QColor(0x2E, 0x9A, 0x50));
    felt.setColorAt(1, QColor(0x0C, 0x4A, 0x22));
    p.setBrush(felt);
    p.drawEllipse(c, 26.5, 26.5);
    // The four suits at the points of the compass, the game's initial in the middle.
    const QPointF at[] = {QPointF(32, 13), QPointF(51, 32), QPointF(32, 51), QPointF(13, 32)};
    const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
    // Each suit fills a 14-pixel square centred 19 pixels from the middle.
    for (int i = 0; i < 4; ++i) RimmedSuit(p, suits[i], QRectF(at[i] - QPointF(7, 7), QSizeF(14, 14)), 2.4);
    QPainterPath q;
    q.addText(0, 0, PixelFont(kSerifFamily, 30, true), "Q");
    // The glyph path is built at the origin and then moved so its bounding-box centre is on c. The
    // gradient that follows uses the moved box, running from the glyph's top to its bottom.
    q.translate(c - q.boundingRect().center());
    p.setPen(QPen(kGoldDark, 1.2));
    p.setBrush(GoldGradient(q.boundingRect().topLeft(), q.boundingRect().bottomLeft()));
    p.drawPath(q);
    p.end();
    return image;
}

QImage TitlePlaque() {
    QImage image = NewCanvas(300, 90);
    QPainter p(&image);
    PrepareHighQuality(p);
    // A plaque for the three best players, with laurel branches at the sides.
    QLinearGradient wood(0, 0, 0, 90);
    wood.setColorAt(0, QColor(0x1C, 0x3C, 0x7A, 210));
    wood.setColorAt(1, QColor(0x0C, 0x1C, 0x44, 230));
    p.setPen(QPen(GoldGradient(QPointF(0, 0), QPointF(0, 90)), 3));
    p.setBrush(wood);
    // The 2-pixel inset keeps the 3-pixel gold border inside the 300 by 90 canvas.
    p.drawRoundedRect(QRectF(2, 2, 296, 86), 12, 12);
    for (int side = 0; side < 2; ++side) {
        p.save();
        if (side == 1) {
            // For the second pass, the x axis is mirrored about the right edge, so the same
            // coordinates draw the right-hand branch.
            p.translate(300, 0);
            p.scale(-1, 1);
        }
        p.setPen(QPen(QColor(0x3C, 0x8A, 0x3C), 1.6));
        QPainterPath stem;
        stem.moveTo(16, 80);
        stem.quadTo(6, 45, 18, 10);
        p.drawPath(stem);
        p.setPen(QPen(QColor(0x1E, 0x50, 0x1E), 0.8));
        p.setBrush(QColor(0x58, 0xB0, 0x50));
        for (int i = 0; i < 6; ++i) {
            const double t = i / 6.0;
            // Six leaf pairs climb from y 76 by 64·t. x bows left by up to 7.2 pixels and drifts
            // right by 2·t. At t = 0.5 this gives (9.8, 44).
            const QPointF at(16 - 8 * std::sin(t * std::numbers::pi) * 0.9 + 2 * t, 76 - 64 * t);
            for (int leaf = 0; leaf < 2; ++leaf) {
                p.save();
                p.translate(at);
                // The two leaves of a pair lean -50 and +40 degrees from upright.
                p.rotate(leaf == 0 ? -50 : 40);
                p.drawEllipse(QPointF(0, -6), 2.6, 6);
                p.restore();
            }
        }
        p.restore();
    }
    p.end();
    return image;
}

QImage MenuPanel(int which) {
    QImage image = NewCanvas(160, 200);
    QPainter p(&image);
    PrepareHighQuality(p);
    // An arched window with a gilt frame; the animation plays inside it.
    QPainterPath arch;
    arch.moveTo(6, 194);
    arch.lineTo(6, 70);
    arch.cubicTo(6, 20, 40, 6, 80, 6);
    arch.cubicTo(120, 6, 154, 20, 154, 70);
    arch.lineTo(154, 194);
    arch.closeSubpath();
    // which == 1 gives a green window with a heart on the keystone. Any other value gives dark red
    // with a spade.
    const QColor inside = which == 1 ? QColor(0x10, 0x40, 0x24, 200) : QColor(0x3C, 0x10, 0x18, 200);
    QRadialGradient g(QPointF(80, 90), 120);
    g.setColorAt(0, Shade(inside, 1.3));
    g.setColorAt(1, inside);
    p.setPen(QPen(GoldGradient(QPointF(0, 0), QPointF(160, 200)), 7));
    p.setBrush(g);
    p.drawPath(arch);
    p.setPen(QPen(QColor(0xFF, 0xF0, 0xC0, 160), 1.2));
    p.setBrush(Qt::NoBrush);
    QTransform shrink;
    shrink.translate(80, 100);
    shrink.scale(0.9, 0.935);
    // Translate, scale, translate scales the arch about (80, 100), so the thin inner line follows
    // the frame slightly inside it.
    shrink.translate(-80, -100);
    p.drawPath(shrink.map(arch));
    // A keystone with a suit at the top of the arch.
    p.setPen(QPen(kGoldDark, 1));
    p.setBrush(GoldGradient(QPointF(68, 0), QPointF(92, 24)));
    p.drawEllipse(QPointF(80, 8), 10, 8);
    RimmedSuit(p, which == 1 ? Suit::Hearts : Suit::Spades, QRectF(73.5, 2, 13, 13), 1.2);
    p.end();
    return image;
}

QImage Candelabrum(bool left) {
    QImage image = NewCanvas(100, 200);
    QPainter p(&image);
    PrepareHighQuality(p);
    // true gives ivory candles and false gives red ones.
    const QColor wax = left ? QColor(0xF8, 0xF2, 0xE0) : QColor(0xC8, 0x28, 0x30);
    // Arms and stem of brass.
    QPen brass(GoldGradient(QPointF(0, 100), QPointF(100, 200)), 5, Qt::SolidLine, Qt::RoundCap);
    p.setPen(brass);
    p.setBrush(Qt::NoBrush);
    QPainterPath arms;
    arms.moveTo(26, 118);
    // Both arms bend down to meet the stem at (50, 146), where the larger knob then covers the
    // join.
    arms.cubicTo(26, 142, 50, 146, 50, 146);
    arms.cubicTo(50, 146, 74, 142, 74, 118);
    p.drawPath(arms);
    p.drawLine(QPointF(50, 112), QPointF(50, 180));
    // Knobs on the stem and the foot.
    p.setPen(QPen(kGoldDark, 1));
    p.setBrush(GoldGradient(QPointF(40, 140), QPointF(60, 160)));
    p.drawEllipse(QPointF(50, 148), 7, 5);
    p.drawEllipse(QPointF(50, 166), 5, 4);
    QPainterPath foot;
    foot.moveTo(50, 176);
    foot.cubicTo(40, 182, 28, 186, 26, 194);
    foot.lineTo(74, 194);
    foot.cubicTo(72, 186, 60, 182, 50, 176);
    foot.closeSubpath();
    p.setBrush(GoldGradient(QPointF(26, 176), QPointF(74, 196)));
    p.drawPath(foot);
    // Three candles with their drip cups; the wicks end where the flames start.
    struct Candle {
        double cx, top;
    };
    for (const Candle& c : {Candle{26, 45}, Candle{51, 31}, Candle{76, 45}}) {
        // The middle candle, at x 51, stands taller (top 31 against 45) and has its cup higher
        // (108 against 114).
        const double cupTop = c.cx == 51 ? 108 : 114;
        QLinearGradient body(c.cx - 6, 0, c.cx + 6, 0);
        body.setColorAt(0, Shade(wax, 0.78));
        body.setColorAt(0.4, Shade(wax, 1.15));
        body.setColorAt(1, Shade(wax, 0.7));
        p.setPen(QPen(Shade(wax, 0.55), 0.8));
        p.setBrush(body);
        QPainterPath candle;
        candle.moveTo(c.cx - 5.5, cupTop);
        candle.lineTo(c.cx - 5.5, c.top + 4);
        // The quadratic makes the candle top slightly domed. The wick goes from 2.5 below the top
        // to 1 above it.
        candle.quadTo(c.cx, c.top + 1, c.cx + 5.5, c.top + 4);
        candle.lineTo(c.cx + 5.5, cupTop);
        candle.closeSubpath();
        p.drawPath(candle);
        // A drip of wax.
        p.setPen(Qt::NoPen);
        p.setBrush(Shade(wax, 1.1));
        p.drawRoundedRect(QRectF(c.cx + 1.5, c.top + 3, 2.6, 12), 1.3, 1.3);
        p.setPen(QPen(QColor(0x30, 0x20, 0x10), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.cx, c.top + 2.5), QPointF(c.cx, c.top - 1));
        p.setPen(QPen(kGoldDark, 1));
        // The drip cup is drawn last, so it covers the candle's lower end.
        p.setBrush(GoldGradient(QPointF(c.cx - 10, cupTop), QPointF(c.cx + 10, cupTop + 8)));
        p.drawRoundedRect(QRectF(c.cx - 10, cupTop, 20, 6), 3, 3);
    }
    p.end();
    return image;
}

QImage FlameFrames() {
    constexpr int frames = 6;
    // Six 20 by 30 frames in one 120 by 30 row. This canvas is made here rather than with
    // NewCanvas and filled with transparent.
    QImage image(20 * frames, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    PrepareHighQuality(p);
    // Height and lean of the flame per frame: a slow flicker that loops.
    const double height[frames] = {25, 27, 28.5, 26.5, 24, 23.5};
    const double lean[frames] = {0, 1.2, 2.0, 0.8, -1.0, -1.6};
    for (int f = 0; f < frames; ++f) {
        p.save();
        // Each frame's origin is the bottom centre of its cell, (f·20 + 10, 29), so the flame
        // grows up from the wick position.
        p.translate(f * 20 + 10, 29);
        const double h = height[f], l = lean[f];
        QPainterPath flame;
        flame.moveTo(0, 0);
        flame.cubicTo(-7, -1, -6.5, -h * 0.45, l * 0.5 - 1.5, -h * 0.7);
        // The tip sits at (1.2·lean, -height). Frame 2 has height 28.5 and lean 2.0, so its tip is
        // at (2.4, -28.5), half a pixel below the top edge of the cell.
        flame.quadTo(l, -h * 0.9, l * 1.2, -h);
        flame.quadTo(l + 1.8, -h * 0.78, 4.2, -h * 0.5);
        flame.cubicTo(7, -h * 0.3, 6.5, -1, 0, 0);
        QRadialGradient glow(QPointF(0, -h * 0.3), h * 0.7);
        glow.setColorAt(0, QColor(0xFF, 0xFF, 0xE8));
        glow.setColorAt(0.35, QColor(0xFF, 0xE0, 0x60));
        glow.setColorAt(0.8, QColor(0xFF, 0x90, 0x20, 230));
        glow.setColorAt(1, QColor(0xE0, 0x40, 0x10, 200));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawPath(flame);
        // The blue foot of the flame round the wick.
        p.setBrush(QColor(0x40, 0x60, 0xFF, 120));
        p.drawEllipse(QPointF(0, -2), 2.6, 2.2);
        p.restore();
    }
    p.end();
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if (qAlpha(line[x]) == 0) line[x] = qRgba(0x00, 0x80, 0x00, 0);
    }
    return keyed;
}

QImage TitleSuitFigures() {
    QImage image = NewCanvas(240, 70);
    QPainter p(&image);
    PrepareHighQuality(p);
    for (int i = 0; i < 4; ++i) {
        // Cells are 60 by 70, and the suits follow the order of kSuits.
        const QRectF cell(i * 60, 0, 60, 70);
        // Each figure is a large suit with a soft halo, since the title ground is black.
        QRadialGradient halo(cell.center(), 34);
        halo.setColorAt(0, QColor(255, 255, 255, 70));
        halo.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(cell.center(), 30, 34);
        // The cell shrinks to 46 by 46 and then grows 2 pixels up and down to 46 by 50. RimmedSuit
        // uses the 46-pixel side, centred.
        RimmedSuit(p, kSuits[i], cell.adjusted(7, 12, -7, -12).adjusted(0, -2, 0, 2), 3);
    }
    p.end();
    return image;
}

namespace {

// Draws icon index in 24 by 24 local coordinates. Indexes 0 to 8 each have their own picture, with
// 5 and 6 sharing a round badge that differs only in colour and glyph. Every other index draws the
// chat balloon.
void PopupIcon(QPainter& p, int index) {
    const QPen ink(QColor(0x20, 0x24, 0x30), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(ink);
    switch (index) {
    case 0: { // score sheet
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 2.5, 15, 19));
        p.setPen(QPen(QColor(0x30, 0x60, 0xC0), 1.2));
        for (double y : {7.5, 11.5, 15.5}) p.drawLine(QPointF(7, y), QPointF(17, y));
        p.drawLine(QPointF(12, 5), QPointF(12, 19));
        break;
    }
    case 1: { // exit to menu: door and arrow
        p.setBrush(QColor(0xA0, 0x6A, 0x3A));
        p.drawRect(QRectF(3.5, 2.5, 10, 19));
        p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(10, 12), QPointF(21, 12));
        p.drawLine(QPointF(17, 8), QPointF(21, 12));
        p.drawLine(QPointF(17, 16), QPointF(21, 12));
        break;
    }
    case 2: { // change name: pencil
        p.save();
        p.translate(12, 12);
        p.rotate(45);
        p.setBrush(QColor(0xF2, 0xC2, 0x3A));
        p.drawRect(QRectF(-2.8, -10, 5.6, 15));
        p.setBrush(QColor(0xF4, 0xD8, 0xB0));
        QPainterPath tip;
        tip.moveTo(-2.8, 5);
        tip.lineTo(0, 10);
        tip.lineTo(2.8, 5);
        tip.closeSubpath();
        p.drawPath(tip);
        p.setBrush(QColor(0xE0, 0x70, 0x80));
        p.drawRect(QRectF(-2.8, -11.5, 5.6, 2.5));
        p.restore();
        break;
    }
    case 3: { // discard: two cards
        for (int k = 0; k < 2; ++k) {
            p.save();
            p.translate(12, 13);
            p.rotate(k == 0 ? -14 : 12);
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(-6, -9, 12, 17), 2, 2);
            DrawSuit(p, k == 0 ? Suit::Spades : Suit::Hearts, QRectF(-3.5, -4, 7, 7));
            p.restore();
        }
        break;
    }
    case 4: { // speed: dial with a needle
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(12, 13), 9.5, 9.5);
        p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 13), QPointF(17.5, 7.5));
        p.setPen(ink);
        for (int i = 0; i < 5; ++i) {
            p.save();
            p.translate(12, 13);
            // Five ticks are rotated from -90 to +90 degrees in 45-degree steps about the dial
            // centre, marking the upper half from left through top to right.
            p.rotate(-90 + i * 45);
            p.drawLine(QPointF(0, -9.5), QPointF(0, -7.5));
            p.restore();
        }
        break;
    }
    case 5:   // help: question mark
    case 6: { // about: i
        QRadialGradient g(QPointF(9, 9), 14);
        g.setColorAt(0, index == 5 ? QColor(0x70, 0xB0, 0xFF) : QColor(0x80, 0xE0, 0x90));
        g.setColorAt(1, index == 5 ? QColor(0x1A, 0x50, 0xB0) : QColor(0x1A, 0x80, 0x30));
        p.setBrush(g);
        p.drawEllipse(QPointF(12, 12), 10, 10);
        QPainterPath t;
        t.addText(0, 0, PixelFont(kSerifFamily, 17, true), index == 5 ? "?" : "i");
        // The glyph is centred on the badge in the same way as the logo's letter.
        t.translate(QPointF(12, 12) - t.boundingRect().center());
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(t);
        break;
    }
    case 7: { // statistics: bars
        const QColor bars[] = {QColor(0xE0, 0x40, 0x30), QColor(0x30, 0x90, 0xE0), QColor(0x40, 0xB0, 0x40)};
        const double heights[] = {9, 16, 12};
        for (int i = 0; i < 3; ++i) {
            p.setBrush(bars[i]);
            // Bars of heights 9, 16 and 12 stand on y 21 at x 4, 10 and 16.
            p.drawRect(QRectF(4 + i * 6, 21 - heights[i], 4.5, heights[i]));
        }
        p.drawLine(QPointF(2, 21.5), QPointF(22, 21.5));
        break;
    }
    case 8: { // radio
        p.drawLine(QPointF(7, 8), QPointF(17, 2.5));
        p.setBrush(QColor(0x8A, 0x4A, 0x20));
        p.drawRoundedRect(QRectF(2.5, 8.5, 19, 13), 2, 2);
        p.setBrush(QColor(0xE8, 0xD8, 0xB0));
        p.drawEllipse(QPointF(8, 15), 4, 4);
        p.drawLine(QPointF(14, 12.5), QPointF(19, 12.5));
        p.drawLine(QPointF(14, 15.5), QPointF(19, 15.5));
        p.drawLine(QPointF(14, 18.5), QPointF(19, 18.5));
        break;
    }
    default: { // chat: speech balloon
        QPainterPath b;
        b.addRoundedRect(QRectF(2.5, 3.5, 19, 13), 4, 4);
        QPainterPath tail;
        tail.moveTo(6, 15);
        tail.lineTo(5, 21);
        tail.lineTo(11, 15.5);
        tail.closeSubpath();
        p.setBrush(QColor(0xFF, 0xF4, 0xB0));
        // Uniting the balloon and its tail gives one outline, so no stroke crosses where they
        // meet.
        p.drawPath(b.united(tail));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x20, 0x24, 0x30));
        for (double x : {7.0, 12.0, 17.0}) p.drawEllipse(QPointF(x, 10), 1.4, 1.4);
        break;
    }
    }
}

} // namespace

QImage PopupIcons() {
    QImage image = NewCanvas(24 * kPopupIconCount, 24);
    QPainter p(&image);
    PrepareHighQuality(p);
    for (int i = 0; i < kPopupIconCount; ++i) {
        p.save();
        p.translate(i * 24, 0);
        // The clip is set after the translate, so (0, 0, 24, 24) is the current cell and no icon
        // can draw into its neighbour.
        p.setClipRect(QRect(0, 0, 24, 24));
        PopupIcon(p, i);
        p.restore();
    }
    p.end();
    return image;
}

} // namespace quor::assetgen
