/*
 * Draws the seven card backs in the large card's coordinates and scales them for each output size.
 * DrawBack paints the white card and clips one ornament function to the rounded panel. It then
 * draws the inner frame and the outer border without the clip. Every ornament fills kPanel first
 * and may overdraw freely, because the clip trims whatever falls outside. SmallBack shrinks this
 * drawing onto an opaque white canvas, LargeBack draws it at full size, and BackName gives each
 * back's name.
 */
#include "tools/assetgen/CardBacks.h"

#include "tools/assetgen/CardFaces.h"
#include "tools/assetgen/Paint.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace quor::assetgen {

namespace {

// All backs are designed on the large card (146 x 198) and scaled down.
constexpr double kW = kLargeFaceW;
constexpr double kH = kLargeFaceH;
// This leaves an 8-pixel white margin on each side: the panel is 130 x 182 at (8, 8).
const QRectF kPanel(8, 8, kW - 16, kH - 16);

void Lattice(QPainter& p) {
    p.fillRect(kPanel, QColor(0x1D, 0x4E, 0x9E));
    p.setPen(QPen(QColor(0x7F, 0xAE, 0xEA), 1.4));
    const double step = 13;
    // Lines run 13 apart at 45 degrees. Starting at d = -kH with a run of kH lets both families
    // cross the whole card.
    for (double d = -kH; d < kW + kH; d += step) {
        p.drawLine(QPointF(d, 0), QPointF(d + kH, kH));
        p.drawLine(QPointF(d, kH), QPointF(d + kH, 0));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFF, 0xFF, 200));
    for (double d = -kH; d < kW + kH; d += step)
        for (double e = -kH; e < kW + kH; e += step) {
            // Crossings of the two families of lines.
            const double x = (d + e + kH) / 2, y = (x - d);
            if (kPanel.adjusted(-2, -2, 2, 2).contains(x, y)) p.drawEllipse(QPointF(x, y), 1.3, 1.3);
        }
}

void Rosette(QPainter& p) {
    QRadialGradient g(kPanel.center(), kPanel.height() * 0.6);
    g.setColorAt(0, QColor(0xC8, 0x24, 0x30));
    g.setColorAt(1, QColor(0x86, 0x0E, 0x18));
    p.fillRect(kPanel, g);
    p.setBrush(Qt::NoBrush);
    const QPointF c = kPanel.center();
    // A guilloche: rotated ellipses round the centre, and a second, wider
    // ring of them.
    p.setPen(QPen(QColor(0xFF, 0xC8, 0xC0, 170), 0.9));
    for (int i = 0; i < 36; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 10);
        // Each ellipse is centred 22 above the centre and has a vertical radius of 22, so every
        // one touches the centre; 36 of them at 10 degrees close the circle.
        p.drawEllipse(QPointF(0, -22), 12, 22);
        p.restore();
    }
    p.setPen(QPen(QColor(0xFF, 0xE0, 0xD0, 120), 0.8));
    for (int i = 0; i < 48; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 7.5);
        // The outer ring reaches from 32 to 88 away from the centre, past the panel's 65
        // half-width, so the clip cuts it at the sides.
        p.drawEllipse(QPointF(0, -60), 16, 28);
        p.restore();
    }
    p.setPen(QPen(QColor(0xFF, 0xE6, 0xB0), 1.5));
    p.drawEllipse(c, 8, 8);
}

void Tartan(QPainter& p) {
    p.fillRect(kPanel, QColor(0x1E, 0x6B, 0x3A));
    p.setPen(Qt::NoPen);
    struct Stripe {
        double offset, width;
        QColor colour;
    };
    const Stripe stripes[] = {{0, 10, QColor(0x0D, 0x3B, 0x20, 170)},
                              {14, 3, QColor(0xF2, 0xD0, 0x4A, 190)},
                              {20, 6, QColor(0x10, 0x1E, 0x52, 150)},
                              {30, 1.5, QColor(0xFF, 0xFF, 0xFF, 150)}};
    const double repeat = 36;
    // One loop serves both directions because kH exceeds kW. The semi-transparent bands of the two
    // directions overlap and blend where they cross.
    for (double base = -repeat; base < kH + repeat; base += repeat)
        for (const Stripe& s : stripes) {
            p.setBrush(s.colour);
            p.drawRect(QRectF(0, base + s.offset, kW, s.width));
            p.drawRect(QRectF(base + s.offset, 0, s.width, kH));
        }
    // The fine twill of woven cloth.
    p.setPen(QPen(QColor(0, 0, 0, 28), 0.7));
    for (double d = -kH; d < kW + kH; d += 3) p.drawLine(QPointF(d, 0), QPointF(d + kH, kH));
}

void Stars(QPainter& p) {
    QLinearGradient g(kPanel.topLeft(), kPanel.bottomLeft());
    g.setColorAt(0, QColor(0x22, 0x30, 0x6A));
    g.setColorAt(1, QColor(0x10, 0x17, 0x3A));
    p.fillRect(kPanel, g);
    p.setPen(Qt::NoPen);
    const QColor gold(0xE9, 0xC4, 0x6A);
    int row = 0;
    for (double y = kPanel.top() + 10; y < kPanel.bottom(); y += 17, ++row)
        for (double x = kPanel.left() + (row % 2 ? 18 : 7); x < kPanel.right(); x += 22) {
            p.setBrush(gold);
            p.drawPath(StarPath(QPointF(x, y), row % 2 ? 4.2 : 3.2));
        }
    // The big star in the middle, on a dark disc.
    const QPointF c = kPanel.center();
    p.setBrush(QColor(0x10, 0x17, 0x3A));
    p.setPen(QPen(gold, 1.5));
    p.drawEllipse(c, 30, 30);
    p.setPen(Qt::NoPen);
    QRadialGradient sg(c, 26);
    sg.setColorAt(0, QColor(0xFF, 0xEE, 0xB0));
    sg.setColorAt(1, gold);
    p.setBrush(sg);
    p.drawPath(StarPath(c, 25, 0.45));
}

void Scales(QPainter& p) {
    p.fillRect(kPanel, QColor(0x6D, 0x1A, 0x36));
    const double r = 9;
    p.setBrush(Qt::NoBrush);
    int row = 0;
    // Rows are 0.9 r apart and odd rows shift by r, so each later row of half-discs overlaps the
    // row above it like scales.
    for (double y = kPanel.top() - r; y < kPanel.bottom() + r; y += r * 0.9, ++row)
        for (double x = kPanel.left() - r + (row % 2 ? r : 0); x < kPanel.right() + r; x += 2 * r) {
            QRadialGradient g(QPointF(x, y + r * 0.2), r);
            g.setColorAt(0, QColor(0x9C, 0x2E, 0x56));
            g.setColorAt(1, QColor(0x5A, 0x12, 0x2C));
            p.setBrush(g);
            p.setPen(QPen(QColor(0xF4, 0xB6, 0xC8), 0.9));
            // Qt measures these angles in 1/16 degree. Starting at 180 degrees and spanning 180
            // gives the lower half of the circle.
            p.drawChord(QRectF(x - r, y - r, 2 * r, 2 * r), 180 * 16, 180 * 16);
        }
}

void Waves(QPainter& p) {
    p.fillRect(kPanel, QColor(0x4B, 0x24, 0x70));
    p.setBrush(Qt::NoBrush);
    int line = 0;
    for (double y0 = kPanel.top() - 6; y0 < kPanel.bottom() + 6; y0 += 6, ++line) {
        QPainterPath wave;
        for (double x = kPanel.left() - 2; x <= kPanel.right() + 2; x += 1) {
            // The amplitude is 3.2 and the period about 56.5 pixels (2π x 9). Each line's phase
            // moves 3 pixels, so the waves drift diagonally.
            const double y = y0 + 3.2 * std::sin((x + line * 3) / 9.0);
            if (x == kPanel.left() - 2)
                wave.moveTo(x, y);
            else
                wave.lineTo(x, y);
        }
        p.setPen(QPen(line % 3 == 0 ? QColor(0xE2, 0xC6, 0xFF) : QColor(0xA8, 0x7C, 0xD8, 170),
                      line % 3 == 0 ? 1.3 : 0.9));
        p.drawPath(wave);
    }
    // A clear oval with a crescent moon, for the weekend.
    const QPointF c = kPanel.center();
    p.setPen(QPen(QColor(0xE2, 0xC6, 0xFF), 1.6));
    p.setBrush(QColor(0x32, 0x14, 0x52));
    p.drawEllipse(c, 28, 38);
    QPainterPath moon;
    moon.addEllipse(c, 18, 18);
    QPainterPath bite;
    bite.addEllipse(c + QPointF(8, -5), 15, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF6, 0xE7, 0xA8));
    // Subtracting the radius-15 disc, shifted 8 right and 5 up, from the radius-18 disc leaves a
    // crescent that opens to the upper right.
    p.drawPath(moon.subtracted(bite));
}

void Sun(QPainter& p) {
    QRadialGradient g(kPanel.center(), kPanel.height() * 0.7);
    g.setColorAt(0, QColor(0x3A, 0x2A, 0x10));
    g.setColorAt(1, QColor(0x14, 0x10, 0x0C));
    p.fillRect(kPanel, g);
    const QPointF c = kPanel.center();
    const QColor gold(0xE8, 0xB4, 0x38);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 32; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 360.0 / 32);
        QPainterPath ray;
        // The 32 rays sit 11.25 degrees apart and alternate long and strong with short and faint.
        // The long ones reach 110, past the panel's 91 half-height, and end at the clip.
        const double len = i % 2 ? 70 : 110;
        ray.moveTo(-3.2, 0);
        ray.lineTo(0, -len);
        ray.lineTo(3.2, 0);
        ray.closeSubpath();
        p.setBrush(QColor(gold.red(), gold.green(), gold.blue(), i % 2 ? 120 : 190));
        p.drawPath(ray);
        p.restore();
    }
    QRadialGradient disc(c - QPointF(6, 6), 30);
    disc.setColorAt(0, QColor(0xFF, 0xF0, 0xB0));
    disc.setColorAt(1, gold);
    p.setBrush(disc);
    p.setPen(QPen(QColor(0x8A, 0x5A, 0x10), 1.2));
    p.drawEllipse(c, 24, 24);
    p.setPen(QPen(QColor(0x8A, 0x5A, 0x10), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 18, 18);
}

void DrawBack(QPainter& p, int back) {
    // White card with a rounded panel; the ornament is clipped to the panel
    // and framed by a fine line, like a printed back.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.5, 0.5, kW - 1, kH - 1), 8, 8);
    QPainterPath clip;
    clip.addRoundedRect(kPanel, 5, 5);
    p.save();
    p.setClipPath(clip);
    // Backs 1 to 6 each pick their ornament; 7 and any other value fall through to the sun.
    switch (back) {
    case 1:
        Lattice(p);
        break;
    case 2:
        Rosette(p);
        break;
    case 3:
        Tartan(p);
        break;
    case 4:
        Stars(p);
        break;
    case 5:
        Scales(p);
        break;
    case 6:
        Waves(p);
        break;
    default:
        Sun(p);
        break;
    }
    // Restoring drops the clip, so the inner frame and the outer border are drawn over the
    // ornament without being cut.
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 230), 1.6));
    p.drawRoundedRect(kPanel.adjusted(3.5, 3.5, -3.5, -3.5), 3, 3);
    p.setPen(QPen(QColor(0x40, 0x40, 0x48), 1.0));
    p.drawRoundedRect(QRectF(0.5, 0.5, kW - 1, kH - 1), 8, 8);
}

} // namespace

QString BackName(int back) {
    static const char* const kDays[] = {"Mo", "Tu", "We", "Th", "Fr", "Su", "Su"};
    // back must be 1..7 because it indexes kDays. The number is zero-padded to two digits, so back
    // 3 gives "Ob03We".
    return QString("Ob%1%2").arg(back, 2, 10, QChar('0')).arg(kDays[back - 1]);
}

QImage SmallBack(int back, int ratio) {
    QImage image = NewOpaqueCanvas(kSmallFaceW * ratio, kSmallFaceH * ratio, Qt::white);
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    PrepareHighQuality(p);
    // The small slot sits inside the table's own outline: scale the design
    // so its outer border falls just outside the slot.
    p.translate(-1, -1);
    p.scale((kSmallFaceW + 2) / kW, (kSmallFaceH + 2) / kH);
    DrawBack(p, back);
    p.end();
    return image;
}

QImage LargeBack(int back, int ratio) {
    // Unlike the small back, this canvas is not filled white, so the corners outside the rounded
    // card stay as NewCanvas leaves them.
    QImage image = NewCanvas(kLargeFaceW * ratio, kLargeFaceH * ratio);
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    PrepareHighQuality(p);
    DrawBack(p, back);
    p.end();
    return image;
}

} // namespace quor::assetgen
