/*
 * Paints the small pictures of the online lists and notices, each on a fresh transparent canvas
 * from NewCanvas with PrepareHighQuality on, and returns it by value. Siren instead gathers eight
 * such frames into a GifAnimation. The coordinates are fixed for the sizes the picture table
 * expects, so a canvas size changed here must be changed there as well, or encoding throws.
 */
#include "tools/assetgen/OnlinePictures.h"

#include "tools/assetgen/Paint.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace quor::assetgen {

QImage PlayerFace(bool man) {
    QImage image = NewCanvas(16, 16);
    QPainter p(&image);
    PrepareHighQuality(p);
    const QColor hair = man ? QColor(0x5A, 0x36, 0x1A) : QColor(0xC8, 0x8A, 0x2A);
    // The hair is painted before the face, so the face ellipse covers its middle and the hair
    // shows only around the edges.
    if (!man) {
        // Long hair behind the face.
        p.setPen(Qt::NoPen);
        p.setBrush(hair);
        p.drawRoundedRect(QRectF(2.5, 2, 11, 13), 5, 5);
    }
    p.setPen(QPen(QColor(0x50, 0x30, 0x20), 0.8));
    p.setBrush(QColor(0xF7, 0xD7, 0xB0));
    p.drawEllipse(QPointF(8, 8.5), 5.2, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    // The fringe is a crescent: the first curve arches over the head, the second comes back lower,
    // and the area between them is filled.
    QPainterPath fringe;
    fringe.moveTo(2.8, 8);
    fringe.cubicTo(2.5, 2, 13.5, 2, 13.2, 8);
    fringe.cubicTo(11, 5, 5, 5, 2.8, 8);
    p.drawPath(fringe);
    p.setBrush(QColor(0x20, 0x20, 0x28));
    p.drawEllipse(QPointF(6, 8.5), 0.8, 0.9);
    p.drawEllipse(QPointF(10, 8.5), 0.8, 0.9);
    p.setPen(
        QPen(man ? QColor(0x80, 0x30, 0x20) : QColor(0xD0, 0x20, 0x40), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6.6, 11.8), QPointF(9.4, 11.8));
    p.end();
    return image;
}

QImage NewMark() {
    QImage image = NewCanvas(30, 14);
    QPainter p(&image);
    PrepareHighQuality(p);
    p.setPen(QPen(QColor(0x80, 0x08, 0x08), 1));
    QLinearGradient g(0, 0, 0, 14);
    g.setColorAt(0, QColor(0xFF, 0x60, 0x50));
    g.setColorAt(1, QColor(0xC0, 0x10, 0x10));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 29, 13), 4, 4);
    QPainterPath text;
    text.addText(0, 0, PixelFont(kSansFamily, 10, true), "NEW");
    // Centres the text outline on (15, 7), the middle of the 30 x 14 badge, using the outline's
    // ink box.
    text.translate(QPointF(15, 7) - text.boundingRect().center());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(text);
    p.end();
    return image;
}

QImage NoticeShelf() {
    QImage image = NewCanvas(240, 90);
    QPainter p(&image);
    PrepareHighQuality(p);
    QLinearGradient g(0, 0, 0, 90);
    g.setColorAt(0, QColor(0x1C, 0x30, 0x5C, 200));
    g.setColorAt(1, QColor(0x0A, 0x14, 0x2C, 220));
    p.setPen(QPen(QColor(0xE8, 0xC0, 0x60), 2));
    p.setBrush(g);
    // Inset by 1 so that the 2-pixel border, which is centred on the edge, stays inside the 240 x
    // 90 canvas.
    p.drawRoundedRect(QRectF(1, 1, 238, 88), 12, 12);
    p.end();
    return image;
}

QImage NewsIcon() {
    QImage image = NewCanvas(72, 72);
    QPainter p(&image);
    PrepareHighQuality(p);
    // A folded newspaper.
    p.setPen(QPen(QColor(0x40, 0x40, 0x48), 1.5));
    p.setBrush(QColor(0xF4, 0xF2, 0xEA));
    p.drawRoundedRect(QRectF(8, 12, 56, 48), 3, 3);
    p.setBrush(QColor(0xD8, 0xD6, 0xCE));
    p.drawRect(QRectF(8, 12, 8, 48));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x30, 0x38));
    p.drawRect(QRectF(21, 17, 38, 7));
    p.setBrush(QColor(0x60, 0x90, 0xD0));
    p.drawRect(QRectF(21, 29, 16, 14));
    p.setPen(QPen(QColor(0x70, 0x70, 0x78), 1.6));
    for (double y : {30.0, 35.0, 40.0}) p.drawLine(QPointF(41, y), QPointF(58, y));
    for (double y : {48.0, 53.0}) p.drawLine(QPointF(21, y), QPointF(58, y));
    p.end();
    return image;
}

QImage ChatIcon() {
    QImage image = NewCanvas(72, 72);
    QPainter p(&image);
    PrepareHighQuality(p);
    for (int k = 0; k < 2; ++k) {
        QPainterPath balloon;
        const QRectF r = k == 0 ? QRectF(4, 8, 44, 30) : QRectF(24, 30, 44, 30);
        balloon.addRoundedRect(r, 10, 10);
        QPainterPath tail;
        if (k == 0) {
            tail.moveTo(12, 34);
            tail.lineTo(9, 46);
            tail.lineTo(22, 36);
        } else {
            tail.moveTo(60, 56);
            tail.lineTo(64, 67);
            tail.lineTo(50, 58);
        }
        tail.closeSubpath();
        p.setPen(QPen(QColor(0x30, 0x38, 0x48), 1.5));
        p.setBrush(k == 0 ? QColor(0xFF, 0xF2, 0xA8) : QColor(0xB8, 0xE0, 0xFF));
        // Uniting the tail with the rounded rectangle lets the pen trace one outline around both,
        // with no line across the join. The second balloon is drawn later, so it overlaps the
        // first.
        p.drawPath(balloon.united(tail));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x30, 0x38, 0x48));
        // Draws three dots 10 pixels apart on the balloon's centre, for example at x 16, 26 and
        // 36, y 23, for the first balloon.
        for (int i = 0; i < 3; ++i) p.drawEllipse(r.center() + QPointF((i - 1) * 10, 0), 2.6, 2.6);
    }
    p.end();
    return image;
}

GifAnimation Siren(bool red) {
    GifAnimation a;
    a.size = QSize(32, 32);
    const QColor light = red ? QColor(0xFF, 0x30, 0x20) : QColor(0x30, 0x80, 0xFF);
    constexpr int frames = 8;
    for (int f = 0; f < frames; ++f) {
        QImage frame = NewCanvas(32, 32);
        QPainter p(&frame);
        PrepareHighQuality(p);
        // The beam sweeps round; the dome brightens when it faces us.
        const double angle = f * 360.0 / frames;
        // The angle steps by 45 degrees over the eight frames. Facing is 1 at 0, 0.5 at 90 and
        // 270, and 0 at 180, so the beam alpha runs from 180 down to 60 and back.
        const double facing = 0.5 + 0.5 * std::cos(angle * std::numbers::pi / 180);
        p.setPen(Qt::NoPen);
        QColor beam = light;
        beam.setAlpha(int(60 + 120 * facing));
        p.setBrush(beam);
        // Qt measures pie angles in sixteenths of a degree, anticlockwise from three o'clock. At
        // angle 0 the 50-degree wedge spans 65 to 115 degrees, pointing straight up, and it turns
        // clockwise as the angle grows. The beam is drawn first, so the dome and the base cover
        // its root.
        p.drawPie(QRectF(1, -2, 30, 30), int((90 - angle - 25) * 16), 50 * 16);
        QRadialGradient dome(QPointF(13, 12), 12);
        dome.setColorAt(0, Shade(light, 1.2 + 0.5 * facing));
        dome.setColorAt(1, Shade(light, 0.55 + 0.3 * facing));
        p.setPen(QPen(Shade(light, 0.4), 1));
        p.setBrush(dome);
        // Draws the top half of an ellipse centred at y 17, so the base drawn next, starting at y
        // 17, hides the flat side.
        p.drawChord(QRectF(6, 6, 20, 22), 0, 180 * 16);
        p.setBrush(QColor(0x50, 0x54, 0x5C));
        p.drawRoundedRect(QRectF(4, 17, 24, 9), 2, 2);
        p.end();
        a.frames.push_back({frame, 12});
    }
    return a;
}

} // namespace quor::assetgen
