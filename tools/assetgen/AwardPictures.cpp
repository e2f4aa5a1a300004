/*
 * Paints still award pictures: place medals for the menu, a ribbon medal for results, numbered
 * place badges, a coin stack, an award coin and an account icon. Each picture is painted on its
 * own canvas and returned as an image. Metal picks a three-shade palette by place, MetalDisc turns
 * that palette into a shaded disc with an inner ring, and NumberOn embosses a number onto a point,
 * so places share the same look. MenuMedal adds a final step that flattens its transparent drawing
 * onto an opaque grey key colour.
 */
#include "tools/assetgen/AwardPictures.h"

#include "tools/assetgen/Paint.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace quor::assetgen {

namespace {

// Three shades of one metal: the highlight, the body and the shadow or outline colour.
struct Metal {
    QColor light, base, dark;
};

// Places 1, 2 and 3 each have their own palette. Any other value, including 0, negatives and 10,
// gets the blue one.
Metal MetalOf(int place) {
    switch (place) {
    case 1:
        return {QColor(0xFF, 0xF0, 0xA0), QColor(0xE8, 0xB0, 0x28), QColor(0x8A, 0x5A, 0x08)};
    case 2:
        return {QColor(0xFF, 0xFF, 0xFF), QColor(0xC0, 0xC6, 0xD0), QColor(0x6A, 0x72, 0x80)};
    case 3:
        return {QColor(0xFF, 0xD0, 0xA0), QColor(0xC8, 0x7A, 0x38), QColor(0x6E, 0x38, 0x10)};
    default:
        return {QColor(0xD8, 0xE8, 0xFF), QColor(0x60, 0x8C, 0xC8), QColor(0x22, 0x40, 0x70)};
    }
}

void MetalDisc(QPainter& p, QPointF c, double r, const Metal& m) {
    // The gradient centre is moved up and left for the highlight, and its radius of 1.4r lets the
    // dark stop appear only near the rim opposite the highlight.
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.4), r * 1.4);
    g.setColorAt(0, m.light);
    g.setColorAt(0.5, m.base);
    g.setColorAt(1, m.dark);
    // The outline scales with the disc but never drops below 1 px: r=9.5 gives 1 px, and r=44
    // gives about 3.1 px.
    p.setPen(QPen(m.dark, std::max(1.0, r / 14)));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(255, 255, 255, 90), std::max(0.8, r / 22)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.84, r * 0.84);
}

void NumberOn(QPainter& p, QPointF c, double size, const QString& text, QColor ink) {
    QPainterPath t;
    t.addText(0, 0, PixelFont(kSerifFamily, size, true), text);
    t.translate(c - t.boundingRect().center());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 140));
    // A translucent white copy is drawn 0.8 px right and 1 px down under the ink, so the number
    // looks stamped into the metal.
    p.drawPath(t.translated(0.8, 1));
    p.setBrush(ink);
    p.drawPath(t);
}

} // namespace

// A 30x30 medal with no alpha channel, using the grey key colour where the medal is not.
QImage MenuMedal(int place) {
    QImage soft = NewCanvas(30, 30);
    QPainter p(&soft);
    PrepareHighQuality(p);
    // Two ribbon tails and the disc with its number.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC0, 0x20, 0x28));
    QPainterPath ribbon;
    ribbon.moveTo(8, 1);
    ribbon.lineTo(14, 1);
    ribbon.lineTo(17, 13);
    ribbon.lineTo(11, 13);
    ribbon.closeSubpath();
    ribbon.moveTo(16, 1);
    ribbon.lineTo(22, 1);
    ribbon.lineTo(19, 13);
    ribbon.lineTo(13, 13);
    ribbon.closeSubpath();
    p.drawPath(ribbon);
    p.setBrush(QColor(0x20, 0x40, 0xA0));
    p.drawRect(QRectF(13.2, 1, 3.6, 9));
    MetalDisc(p, QPointF(15, 19.5), 9.5, MetalOf(place));
    NumberOn(p, QPointF(15, 19.5), 13, QString::number(place), MetalOf(place).dark);
    p.end();
    // Onto the key colour: faint edges become the key, the rest is kept opaque.
    QImage image = NewOpaqueCanvas(30, 30, QColor(0xC0, 0xC0, 0xC0));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const QColor c = soft.pixelColor(x, y);
            // Only pixels at least 110 of 255 opaque are copied, with their alpha dropped; fainter
            // anti-aliased edges stay key grey. The result has hard edges with no half-transparent
            // fringe.
            if (c.alpha() >= 110) image.setPixelColor(x, y, QColor(c.red(), c.green(), c.blue()));
        }
    return image;
}

// Always uses the first-place palette.
QImage ResultMedal() {
    QImage image = NewCanvas(104, 140);
    QPainter p(&image);
    PrepareHighQuality(p);
    // A striped ribbon folded into a V above the disc.
    for (int side = 0; side < 2; ++side) {
        p.save();
        // The second pass mirrors x to 104-x, so the right strap is the left one reflected about
        // the centre line at x=52.
        if (side == 1) {
            p.translate(104, 0);
            p.scale(-1, 1);
        }
        QPainterPath strap;
        strap.moveTo(14, 0);
        strap.lineTo(40, 0);
        strap.lineTo(62, 62);
        strap.lineTo(38, 62);
        strap.closeSubpath();
        p.setPen(QPen(QColor(0x40, 0x08, 0x0C), 1));
        p.setBrush(QColor(0xC0, 0x1C, 0x24));
        p.drawPath(strap);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        QPainterPath stripe;
        stripe.moveTo(23, 0);
        stripe.lineTo(31, 0);
        stripe.lineTo(53, 62);
        stripe.lineTo(45, 62);
        stripe.closeSubpath();
        p.drawPath(stripe);
        p.restore();
    }
    // The disc top is at y=48, so it covers the lower ends of both straps, which reach y=62.
    MetalDisc(p, QPointF(52, 92), 44, MetalOf(1));
    // Rays round the rim.
    p.setPen(QPen(QColor(0x8A, 0x5A, 0x08, 150), 1));
    // 48 ticks 7.5 degrees apart go round the full circle, between radius 40 and 43, just inside
    // the rim at 44.
    for (int i = 0; i < 48; ++i) {
        const double a = i * 7.5 * 3.14159265358979 / 180;
        p.drawLine(QPointF(52 + 40 * std::cos(a), 92 + 40 * std::sin(a)),
                   QPointF(52 + 43 * std::cos(a), 92 + 43 * std::sin(a)));
    }
    p.end();
    return image;
}

QImage PlaceBadge(int place) {
    QImage image = NewCanvas(104, 140);
    QPainter p(&image);
    PrepareHighQuality(p);
    const QPointF c(52, 92);
    MetalDisc(p, c, 34, MetalOf(place));
    // Laurel sprigs inside the disc.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x7A, 0x2E, 200));
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 5; ++i) {
            // The angles run 200, 172, 144, 116 and 88 degrees. For the left sprig (side -1), the
            // leaves go from about (27.6, 100.9) at the lower left up to about (52.9, 66) near the
            // top; side +1 is mirrored about x=52.
            const double a = (200 - i * 28) * 3.14159265358979 / 180;
            const QPointF at(c.x() + side * 26 * std::cos(a) * -1, c.y() + 26 * std::sin(a) * -1);
            p.save();
            p.translate(at);
            p.rotate(side * (i * 28 - 20));
            p.drawEllipse(QPointF(0, 0), 2.4, 5.2);
            p.restore();
        }
    // Place 10 uses the smaller size 34, which suits its two digits; every other place uses 42.
    NumberOn(p, c, place == 10 ? 34 : 42, QString::number(place), MetalOf(place).dark);
    p.end();
    return image;
}

QImage CoinStack() {
    QImage image = NewCanvas(128, 128);
    QPainter p(&image);
    PrepareHighQuality(p);
    const Metal gold = MetalOf(1);
    // Coins seen from the side, stacked, then one lying on top.
    for (int i = 0; i < 6; ++i) {
        const double y = 108 - i * 9;
        QLinearGradient edge(20, 0, 108, 0);
        edge.setColorAt(0, gold.dark);
        edge.setColorAt(0.4, gold.light);
        edge.setColorAt(1, gold.dark);
        p.setPen(QPen(gold.dark, 1));
        p.setBrush(edge);
        // The edges rise 9 px per coin, from y=108 up to y=63, and every odd coin is shifted 3 px
        // right so the stack looks uneven.
        p.drawRoundedRect(QRectF(20 + (i % 2) * 3, y - 6, 88, 12), 6, 6);
    }
    QRadialGradient top(QPointF(54, 46), 60);
    top.setColorAt(0, gold.light);
    top.setColorAt(1, gold.base);
    p.setBrush(top);
    p.drawEllipse(QPointF(66, 50), 44, 14);
    QPainterPath j;
    j.addText(0, 0, PixelFont(kSerifFamily, 34, true), "J");
    QTransform flat;
    flat.translate(66, 50);
    flat.scale(1.6, 0.6);
    // The transform steps act in reverse order on the glyph: it is centred on the origin, squashed
    // to 1.6 by 0.6 to lie flat like the top coin's ellipse, then moved to (66,50).
    flat.translate(-j.boundingRect().center().x(), -j.boundingRect().center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(gold.dark);
    p.drawPath(flat.map(j));
    p.end();
    return image;
}

QImage AwardCoin() {
    QImage image = NewCanvas(128, 128);
    QPainter p(&image);
    PrepareHighQuality(p);
    const QPointF c(64, 64);
    // The rim has radius 62 on a 128 px canvas, so it fills the picture with 2 px to spare.
    MetalDisc(p, c, 62, MetalOf(1));
    // A dark enamel field so that a yellow number reads on it.
    QRadialGradient enamel(c - QPointF(10, 12), 60);
    enamel.setColorAt(0, QColor(0x8A, 0x1C, 0x20));
    enamel.setColorAt(1, QColor(0x3A, 0x06, 0x08));
    p.setPen(QPen(QColor(0x6A, 0x44, 0x08), 2));
    p.setBrush(enamel);
    p.drawEllipse(c, 46, 46);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF2, 0xC8, 0x50));
    // Twelve small stars 30 degrees apart at radius 54, in the band between the enamel edge at 46
    // and the rim at 62.
    for (int i = 0; i < 12; ++i) {
        const double a = i * 30 * 3.14159265358979 / 180;
        p.drawPath(StarPath(QPointF(64 + 54 * std::cos(a), 64 + 54 * std::sin(a)), 3.6));
    }
    p.end();
    return image;
}

QImage AccountIcon() {
    QImage image = NewCanvas(48, 48);
    QPainter p(&image);
    PrepareHighQuality(p);
    QRadialGradient ground(QPointF(18, 16), 34);
    ground.setColorAt(0, QColor(0x7A, 0xB8, 0xF0));
    ground.setColorAt(1, QColor(0x1A, 0x4C, 0x9A));
    p.setPen(QPen(QColor(0x0E, 0x2A, 0x5A), 1.5));
    p.setBrush(ground);
    p.drawEllipse(QPointF(24, 24), 22.5, 22.5);
    QPainterPath person;
    person.addEllipse(QPointF(24, 18), 7.5, 8.5);
    QPainterPath body;
    body.moveTo(9, 40);
    body.cubicTo(10, 30, 16, 27, 24, 27);
    body.cubicTo(32, 27, 38, 30, 39, 40);
    body.closeSubpath();
    // Head and shoulders are joined into one path so they fill as a single shape.
    person = person.united(body);
    QPainterPath clip;
    clip.addEllipse(QPointF(24, 24), 21.5, 21.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF4, 0xF8, 0xFF));
    // Clipping to radius 21.5 trims the shoulder corners at (9,40) and (39,40) and keeps the
    // figure inside the 1.5 px border ring around radius 22.5.
    p.drawPath(person.intersected(clip));
    p.end();
    return image;
}

} // namespace quor::assetgen
