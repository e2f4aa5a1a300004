/*
 * Paints the table's pictures. Each function makes its own canvas, draws on it with a QPainter and
 * returns it after end(). Functions taking a scale draw in scale-1 units after p.scale, so the
 * same coordinates serve every scale. The card markers pick one of two fixed card sizes and scale
 * their strokes by k. Most round badges are drawn on a 40- or 32-unit design scaled to side.
 * GlossyBar and FramedPanel are the shared bodies of the name plates and the framed panels.
 */
#include "tools/assetgen/TablePictures.h"

#include "tools/assetgen/Paint.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <map>

namespace quor::assetgen {

namespace {

// Any other word, including a differently cased one, falls back to gray. The map is built once, on
// the first call.
QColor PlateColour(const QString& colour) {
    static const std::map<QString, QColor> colours = {{"Blue", QColor(0x2A, 0x64, 0xC8)},
                                                      {"Green", QColor(0x24, 0x8E, 0x3C)},
                                                      {"Red", QColor(0xC0, 0x2A, 0x28)},
                                                      {"Yellow", QColor(0xC8, 0x8C, 0x10)},
                                                      {"Fiolet", QColor(0x84, 0x3A, 0xB8)}};
    const auto it = colours.find(colour);
    return it == colours.end() ? QColor(Qt::gray) : it->second;
}

// A glossy rounded bar: gradient body, dark rim, highlight on the upper half.
void GlossyBar(QPainter& p, const QRectF& r, QColor base, double radius) {
    QLinearGradient body(r.topLeft(), r.bottomLeft());
    body.setColorAt(0, Shade(base, 1.35));
    body.setColorAt(0.5, base);
    body.setColorAt(1, Shade(base, 0.7));
    p.setPen(QPen(Shade(base, 0.5), 1));
    p.setBrush(body);
    p.drawRoundedRect(r, radius, radius);
    // The shine is inset by 0.6 radius at each side and covers the top 42% of the bar. Its corner
    // radius of half its height gives it round ends.
    const QRectF gloss(r.left() + radius * 0.6, r.top() + 1.5, r.width() - radius * 1.2, r.height() * 0.42);
    QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, 150));
    shine.setColorAt(1, QColor(255, 255, 255, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawRoundedRect(gloss, gloss.height() / 2, gloss.height() / 2);
}

// A framed panel: wood-coloured rim with a fine gold line and a light ground.
void FramedPanel(QPainter& p, const QRectF& r, QColor ground, double rim) {
    QLinearGradient wood(r.topLeft(), r.bottomRight());
    wood.setColorAt(0, QColor(0x9A, 0x5E, 0x2C));
    wood.setColorAt(0.5, QColor(0x6E, 0x3C, 0x18));
    wood.setColorAt(1, QColor(0x4A, 0x26, 0x0E));
    p.setPen(QPen(QColor(0x2E, 0x16, 0x06), 1));
    p.setBrush(wood);
    p.drawRoundedRect(r, rim * 1.2, rim * 1.2);
    // The paper ground is inset by the rim width, so the wood shows as a band rim wide. The gold
    // line is at least 1 wide, and rim / 4 above that (rim 6 gives 1.5).
    const QRectF inner = r.adjusted(rim, rim, -rim, -rim);
    QLinearGradient paper(inner.topLeft(), inner.bottomLeft());
    paper.setColorAt(0, Shade(ground, 1.15));
    paper.setColorAt(1, ground);
    p.setPen(QPen(QColor(0xE8, 0xC0, 0x60), std::max(1.0, rim / 4)));
    p.setBrush(paper);
    p.drawRoundedRect(inner, rim * 0.5, rim * 0.5);
}

// Only the canvas grows; callers then call p.scale(scale, scale) so their coordinates stay those
// of scale 1.
QImage Scaled(int w, int h, int scale) {
    return NewCanvas(w * scale, h * scale);
}

} // namespace

QImage NamePlate(const QString& colour, int scale) {
    QImage image = Scaled(160, 20, scale);
    QPainter p(&image);
    PrepareHighQuality(p);
    p.scale(scale, scale);
    // Half-pixel offsets put the 1-wide rim on pixel centres inside the 160 x 20 canvas. Radius
    // 9.5 is half the height, giving the bar round ends.
    GlossyBar(p, QRectF(0.5, 0.5, 159, 19), PlateColour(colour), 9.5);
    p.end();
    return image;
}

QImage EmptyCardMarker(bool large) {
    // Large is the card of about double size; k = 2 doubles every inset, stroke and radius to
    // match it.
    const int w = large ? 146 : 71, h = large ? 198 : 96;
    QImage image = NewCanvas(w, h);
    QPainter p(&image);
    PrepareHighQuality(p);
    const double k = large ? 2.0 : 1.0;
    p.setBrush(QColor(255, 255, 255, 40));
    QPen pen(QColor(255, 255, 255, 210), 1.5 * k, Qt::DashLine);
    // Qt counts dash lengths in pen widths, so dashes are 3 widths long with gaps of 2.
    pen.setDashPattern({3, 2});
    p.setPen(pen);
    // The 1.5 k inset keeps the 1.5 k wide pen inside the canvas.
    p.drawRoundedRect(QRectF(1.5 * k, 1.5 * k, w - 3 * k, h - 3 * k), 4 * k, 4 * k);
    p.end();
    return image;
}

QImage FrameMarker(QColor colour, bool large) {
    const int w = large ? 146 : 71, h = large ? 198 : 96;
    QImage image = NewCanvas(w, h);
    QPainter p(&image);
    PrepareHighQuality(p);
    const double k = large ? 2.0 : 1.0;
    p.setBrush(Qt::NoBrush);
    // A soft outer glow under a solid band, so the frame shows on white
    // cards and on the table alike.
    QColor glow = colour;
    glow.setAlpha(90);
    // The glow's 5 k pen, centred 2.5 k in, reaches exactly to the canvas edge. The solid 2.4 k
    // band, centred 2.2 k in, stays 1 k from the edge and is drawn on top.
    p.setPen(QPen(glow, 5 * k));
    p.drawRoundedRect(QRectF(2.5 * k, 2.5 * k, w - 5 * k, h - 5 * k), 5 * k, 5 * k);
    p.setPen(QPen(colour, 2.4 * k));
    p.drawRoundedRect(QRectF(2.2 * k, 2.2 * k, w - 4.4 * k, h - 4.4 * k), 4.5 * k, 4.5 * k);
    p.end();
    return image;
}

QImage KnockMarker(bool yes, bool large) {
    const int w = large ? 146 : 71, h = large ? 198 : 96;
    QImage image = NewCanvas(w, h);
    QPainter p(&image);
    PrepareHighQuality(p);
    // Every size here comes from r = 0.3 of the width (21.3 on the small card), so the badge grows
    // with the card.
    const double r = w * 0.3;
    const QPointF c(w / 2.0, h / 2.0);
    const QColor base = yes ? QColor(0x1E, 0xA0, 0x3C) : QColor(0xD0, 0x20, 0x20);
    // The gradient centre sits up and to the left of the disc, so that side is lightest.
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    g.setColorAt(0, Shade(base, 1.4));
    g.setColorAt(1, base);
    p.setPen(QPen(Qt::white, r * 0.12));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(Qt::white, r * 0.22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (yes) {
        QPainterPath tick;
        tick.moveTo(c + QPointF(-r * 0.45, 0));
        tick.lineTo(c + QPointF(-r * 0.1, r * 0.38));
        tick.lineTo(c + QPointF(r * 0.5, -r * 0.36));
        p.drawPath(tick);
    } else {
        // Each arm of the cross reaches 0.38 r from the centre along a diagonal.
        const double d = r * 0.38;
        p.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
        p.drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
    }
    p.end();
    return image;
}

QImage ScoreTablet(int scale) {
    QImage image = Scaled(155, 95, scale);
    QPainter p(&image);
    PrepareHighQuality(p);
    p.scale(scale, scale);
    FramedPanel(p, QRectF(0.5, 0.5, 154, 94), QColor(0xF3, 0xE6, 0xC4), 5);
    // A faint rule between the series score and the deal numbers.
    p.setPen(QPen(QColor(0x9A, 0x7A, 0x40, 110), 0.8));
    p.drawLine(QPointF(12, 40), QPointF(143, 40));
    p.end();
    return image;
}

QImage DealPanel(int scale) {
    QImage image = Scaled(120, 150, scale);
    QPainter p(&image);
    PrepareHighQuality(p);
    p.scale(scale, scale);
    FramedPanel(p, QRectF(0.5, 0.5, 119, 149), QColor(0xF3, 0xE6, 0xC4), 6);
    // Corner ornaments of the frame.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0xC0, 0x60));
    // The ornaments sit 6 in from each corner, on the 6-wide rim: 120 − 6 = 114 and 150 − 6 = 144.
    for (QPointF c : {QPointF(6, 6), QPointF(114, 6), QPointF(6, 144), QPointF(114, 144)})
        p.drawPath(StarPath(c, 4.2, 0.4, 4));
    p.end();
    return image;
}

QImage ChatFrame(int scale) {
    QImage image = Scaled(130, 90, scale);
    QPainter p(&image);
    PrepareHighQuality(p);
    p.scale(scale, scale);
    // The same frame as the other panels, with a cooler light ground and a thinner rim of 4.
    FramedPanel(p, QRectF(0.5, 0.5, 129, 89), QColor(0xEE, 0xF3, 0xF8), 4);
    p.end();
    return image;
}

QImage RoleStar(char role, int side) {
    QImage image = NewCanvas(side, side);
    QPainter p(&image);
    PrepareHighQuality(p);
    // Any role other than 'R' or 'A' gets the green star.
    const QColor base = role == 'R'   ? QColor(0xE0, 0x1E, 0x1E)
                        : role == 'A' ? QColor(0x1E, 0x5E, 0xE0)
                                      : QColor(0x20, 0x9A, 0x40);
    const QPointF c(side / 2.0, side / 2.0 + side * 0.03);
    QRadialGradient g(c - QPointF(side * 0.12, side * 0.15), side * 0.6);
    g.setColorAt(0, Shade(base, 1.6));
    g.setColorAt(1, base);
    p.setPen(QPen(Shade(base, 0.5), side / 20.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(StarPath(c, side * 0.47, 0.45));
    p.end();
    return image;
}

QImage RoleCircle(int side) {
    QImage image = NewCanvas(side, side);
    QPainter p(&image);
    PrepareHighQuality(p);
    const QPointF c(side / 2.0, side / 2.0);
    QRadialGradient g(c - QPointF(side * 0.15, side * 0.15), side * 0.6);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(0xD8, 0xDC, 0xE4));
    p.setPen(QPen(QColor(0x30, 0x38, 0x48), side / 16.0));
    p.setBrush(g);
    // A radius of side/2 − side/20 keeps the side/16 pen inside the canvas. Side 32 gives radius
    // 14.4 and pen 2, so the outer edge is at 15.4 of 16.
    p.drawEllipse(c, side / 2.0 - side / 20.0, side / 2.0 - side / 20.0);
    p.end();
    return image;
}

QImage LeadHand(int width, int height) {
    QImage image = NewCanvas(width, height);
    QPainter p(&image);
    PrepareHighQuality(p);
    // Designed on 60 x 40: a gloved hand pointing right.
    p.scale(width / 60.0, height / 40.0);
    QPainterPath hand;
    hand.moveTo(4, 14);
    hand.cubicTo(10, 10, 16, 9, 22, 10);
    hand.lineTo(52, 12);
    hand.cubicTo(57, 12.3, 57, 18.7, 52, 19);
    hand.lineTo(32, 19.5);
    hand.cubicTo(35, 20, 35, 25, 32, 25.5);
    hand.cubicTo(35, 26, 35, 31, 31, 31.5);
    hand.cubicTo(34, 32, 33.5, 37, 30, 37);
    hand.lineTo(16, 37);
    hand.cubicTo(10, 37, 6, 34, 4, 30);
    hand.closeSubpath();
    p.setPen(QPen(QColor(0x30, 0x24, 0x18), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient glove(0, 10, 0, 37);
    glove.setColorAt(0, Qt::white);
    glove.setColorAt(1, QColor(0xE4, 0xE0, 0xD8));
    p.setBrush(glove);
    p.drawPath(hand);
    // Finger creases and the thumb.
    p.setPen(QPen(QColor(0x30, 0x24, 0x18), 1.1, Qt::SolidLine, Qt::RoundCap));
    // The creases continue the finger joins of the outline at y 19.5, 25.5 and 31.5.
    p.drawLine(QPointF(22, 19.5), QPointF(32, 19.5));
    p.drawLine(QPointF(22, 25.5), QPointF(32, 25.5));
    p.drawLine(QPointF(22, 31.5), QPointF(31, 31.5));
    QPainterPath thumb;
    thumb.moveTo(14, 12);
    thumb.cubicTo(20, 15, 26, 16, 27, 19.5);
    p.drawPath(thumb);
    // Cuff.
    p.setPen(QPen(QColor(0x30, 0x24, 0x18), 1.2));
    // Drawn last, so the cuff covers the wrist end of the glove, which starts at x 4.
    p.setBrush(QColor(0x2A, 0x64, 0xC8));
    p.drawRoundedRect(QRectF(0.8, 11, 6, 23), 2, 2);
    p.end();
    return image;
}

QImage WindBadge(char wind, int side) {
    QImage image = NewCanvas(side, side);
    QPainter p(&image);
    PrepareHighQuality(p);
    const double k = side / 40.0;
    p.scale(k, k);
    const QPointF c(20, 20);
    QRadialGradient g(QPointF(15, 14), 24);
    g.setColorAt(0, QColor(0x3C, 0x9C, 0xA8));
    g.setColorAt(1, QColor(0x0E, 0x4E, 0x5C));
    p.setPen(QPen(QColor(0xF2, 0xD0, 0x6A), 2.2));
    p.setBrush(g);
    p.drawEllipse(c, 18, 18);
    // A pointer on the rim in the wind's direction.
    const double angle = wind == 'N' ? 0 : wind == 'E' ? 90 : wind == 'S' ? 180 : 270;
    // save and restore undo the turn, so the letter below stays upright.
    p.save();
    p.translate(c);
    p.rotate(angle);
    QPainterPath tip;
    tip.moveTo(0, -20);
    tip.lineTo(-5, -13.5);
    tip.lineTo(5, -13.5);
    tip.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF2, 0xD0, 0x6A));
    p.drawPath(tip);
    p.restore();
    const QFont font = PixelFont(kSansFamily, 21, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    QPainterPath letter;
    // The text is laid out at the origin, then moved so its bounding box centre lands on the badge
    // centre, nudged 0.5 down.
    letter.addText(0, 0, font, QString(QChar(wind)));
    const QRectF box = letter.boundingRect();
    letter.translate(c - box.center() + QPointF(0, 0.5));
    // The first draw fills and strokes. The second fills again without a pen, covering the inner
    // half of the outline, so only its outer half shows round the white letter.
    p.setPen(QPen(QColor(0x06, 0x2A, 0x32), 1.6));
    p.drawPath(letter);
    p.setPen(Qt::NoPen);
    p.drawPath(letter);
    p.end();
    return image;
}

QImage TurnTimer(bool red, int side) {
    QImage image = NewCanvas(side, side);
    QPainter p(&image);
    PrepareHighQuality(p);
    const double k = side / 40.0;
    p.scale(k, k);
    const QColor base = red ? QColor(0xC8, 0x1E, 0x1E) : QColor(0xF4, 0xCC, 0x30);
    QRadialGradient g(QPointF(14, 13), 30);
    g.setColorAt(0, Shade(base, 1.45));
    g.setColorAt(1, base);
    p.setPen(QPen(Shade(base, 0.45), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, 38, 38), 8, 8);
    // Minute ticks round the edge, leaving the middle free for the number.
    p.setPen(QPen(Shade(base, 0.55), 1.3, Qt::SolidLine, Qt::RoundCap));
    // Twelve ticks 30° apart. When i % 3 == 0 (the four quarter positions) the tick is 3.5 long,
    // otherwise 1.7; all run inward from radius 16.5.
    for (int i = 0; i < 12; ++i) {
        // save and restore reset the transform each time, so each rotation is absolute rather than
        // added to the last.
        p.save();
        p.translate(20, 20);
        p.rotate(i * 30);
        p.drawLine(QPointF(0, -16.5), QPointF(0, i % 3 == 0 ? -13 : -14.8));
        p.restore();
    }
    p.end();
    return image;
}

QImage ServerLamp(bool on, int side) {
    QImage image = NewCanvas(side, side);
    QPainter p(&image);
    PrepareHighQuality(p);
    const double k = side / 32.0;
    p.scale(k, k);
    const QPointF c(16, 16);
    // The green halo fades to nothing at radius 16, the canvas edge, and is drawn only when on.
    if (on) {
        QRadialGradient glow(c, 16);
        glow.setColorAt(0, QColor(0x60, 0xFF, 0x60, 160));
        glow.setColorAt(1, QColor(0x60, 0xFF, 0x60, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, 16, 16);
    }
    p.setPen(QPen(QColor(0x30, 0x30, 0x34), 2));
    p.setBrush(QColor(0x90, 0x94, 0x9C));
    p.drawEllipse(c, 11.5, 11.5);
    QRadialGradient bulb(c - QPointF(3, 3), 11);
    bulb.setColorAt(0, on ? QColor(0xE0, 0xFF, 0xD0) : QColor(0xF0, 0x9A, 0x90));
    bulb.setColorAt(1, on ? QColor(0x18, 0xB0, 0x28) : QColor(0x6A, 0x14, 0x10));
    p.setPen(Qt::NoPen);
    p.setBrush(bulb);
    p.drawEllipse(c, 9, 9);
    // A small highlight up and to the left of the bulb centre, more opaque when on.
    p.setBrush(QColor(255, 255, 255, on ? 200 : 120));
    p.drawEllipse(c - QPointF(3.5, 3.5), 2.5, 2);
    p.end();
    return image;
}

QImage TakenCard() {
    QImage image = NewCanvas(42, 64);
    QPainter p(&image);
    PrepareHighQuality(p);
    QLinearGradient paper(0, 1, 0, 63);
    paper.setColorAt(0, Qt::white);
    paper.setColorAt(1, QColor(0xF0, 0xF0, 0xEA));
    p.setPen(QPen(QColor(0x60, 0x60, 0x68), 1));
    p.setBrush(paper);
    // The 1.5 inset places the 1-wide outline from 1 to 41 across and 1 to 63 down, inside the 42
    // x 64 canvas.
    p.drawRoundedRect(QRectF(1.5, 1.5, 39, 61), 4.5, 4.5);
    p.end();
    return image;
}

QImage CrossMark() {
    QImage image = NewCanvas(36, 36);
    QPainter p(&image);
    PrepareHighQuality(p);
    // Two brush strokes of red, slightly uneven, over a faint dark shadow.
    for (int pass = 0; pass < 2; ++pass) {
        // Pass 0 draws the shadow offset by (1, 1), and pass 1 draws the red strokes on top, so
        // the order of the passes matters.
        const QPointF off = pass == 0 ? QPointF(1, 1) : QPointF(0, 0);
        p.setPen(QPen(pass == 0 ? QColor(0, 0, 0, 70) : QColor(0xE0, 0x10, 0x10, 230), 5, Qt::SolidLine,
                      Qt::RoundCap));
        QPainterPath a;
        a.moveTo(QPointF(5, 5) + off);
        // Each control point sits one unit off the diagonal's midpoint (18, 18), bending the
        // stroke slightly.
        a.quadTo(QPointF(19, 17) + off, QPointF(31, 31) + off);
        QPainterPath b;
        b.moveTo(QPointF(31, 5) + off);
        b.quadTo(QPointF(17, 19) + off, QPointF(5, 31) + off);
        p.drawPath(a);
        p.drawPath(b);
    }
    p.end();
    return image;
}

QImage SummaryPanel() {
    QImage image = NewCanvas(210, 180);
    QPainter p(&image);
    PrepareHighQuality(p);
    QLinearGradient g(0, 0, 0, 180);
    // Alpha 225 to 235 leaves the dark ground slightly see-through.
    g.setColorAt(0, QColor(0x1C, 0x26, 0x3A, 225));
    g.setColorAt(1, QColor(0x0C, 0x12, 0x20, 235));
    p.setPen(QPen(QColor(0xE8, 0xC0, 0x60), 2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, 208, 178), 10, 10);
    p.setPen(QPen(QColor(0xE8, 0xC0, 0x60, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(5, 5, 200, 170), 7, 7);
    p.end();
    return image;
}

} // namespace quor::assetgen
