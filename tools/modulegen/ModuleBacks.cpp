/*
 * Paints card backs for the back sets, each set with its own drawn pattern tinted by the colour of
 * the back. Set 11 first tries the back of an installed SVG deck. Every drawn pattern works in a
 * fixed 146 x 198 box. DrawBackDesign lays a white rounded card, clips the pattern to the inner
 * panel and frames it. ModuleBack scales that box across to the wanted width and, for the small
 * size, shrinks the large picture onto an opaque canvas.
 */
#include "tools/modulegen/ModuleBacks.h"

#include "tools/assetgen/Paint.h"
#include "tools/assetgen/Suits.h"
#include "tools/modulegen/DeckFaces.h"
#include "tools/modulegen/DeckStyles.h"

#include <QDir>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QSvgRenderer>
#include <array>
#include <cmath>

namespace quor::modulegen {

using namespace assetgen;

namespace {

// The colours of the days (and of the three further backs of the random sets).
QColor DayColour(int back) {
    static const std::array<QColor, 10> kColours = {QColor(0x1E, 0x4F, 0xA3), QColor(0xB0, 0x1C, 0x2A),
                                                    QColor(0x1E, 0x7A, 0x3A), QColor(0x6A, 0x2A, 0x9A),
                                                    QColor(0xB8, 0x62, 0x12), QColor(0x0E, 0x78, 0x80),
                                                    QColor(0x20, 0x24, 0x50), QColor(0x80, 0x20, 0x60),
                                                    QColor(0x4A, 0x6A, 0x1A), QColor(0x50, 0x50, 0x58)};
    // Back 1 takes the first colour, and back 11 wraps round to it again; back is expected to be 1
    // or more.
    return kColours[(back - 1) % 10];
}

// Every pattern is drawn in a 146 x 198 box and scaled for the other sizes.
constexpr double kW = 146, kH = 198;
// The inset of 7 on each side leaves a 132 x 184 panel. DrawBackDesign clips to this panel, so
// patterns may draw past it.
const QRectF kPanel(7, 7, kW - 14, kH - 14);

void Lattice(QPainter& p, QColor c) {
    p.fillRect(kPanel, c);
    p.setPen(QPen(Shade(c, 1.6), 1.4));
    // Starting d at -kH lets the 45-degree lines, each spanning kH across, reach both corners of
    // the box. There is one line every 11 units in each direction.
    for (double d = -kH; d < kW + kH; d += 11) {
        p.drawLine(QPointF(d, 0), QPointF(d + kH, kH));
        p.drawLine(QPointF(d, kH), QPointF(d + kH, 0));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(c, 2.0));
    // Dots sit in rows 11 apart, and every other row is shifted half a step. For example, y = 11
    // gives y / 11 = 1, which is odd, so that row starts at x = 5.5.
    for (double y = 0; y < kH; y += 11)
        for (double x = std::fmod(y / 11, 2) == 0 ? 0 : 5.5; x < kW; x += 11)
            p.drawEllipse(QPointF(x, y + 5.5), 1.3, 1.3);
}

void Rosette(QPainter& p, QColor c) {
    QRadialGradient g(QPointF(kW / 2, kH / 2), kH / 1.6);
    g.setColorAt(0, Shade(c, 1.4));
    g.setColorAt(1, Shade(c, 0.7));
    p.fillRect(kPanel, g);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
    p.setBrush(Qt::NoBrush);
    const QPointF centre(kW / 2, kH / 2);
    // The 24 petals are 15 degrees apart and fill the whole 360.
    for (int i = 0; i < 24; ++i) {
        p.save();
        p.translate(centre);
        p.rotate(i * 15);
        p.drawEllipse(QPointF(0, -28), 10, 28);
        p.restore();
    }
    // Rings of radius 52, 61 and so on up to 133 surround the petals.
    for (double r = 52; r < 140; r += 9) p.drawEllipse(centre, r, r);
}

void Tartan(QPainter& p, QColor c) {
    p.fillRect(kPanel, c);
    QColor band = Shade(c, 0.6);
    // The bands are half transparent, so where a vertical and a horizontal band cross, the colour
    // shows darker.
    band.setAlpha(150);
    QColor line = Shade(c, 1.9);
    for (double x = 0; x < kW; x += 24) {
        p.fillRect(QRectF(x, 0, 9, kH), band);
        p.fillRect(QRectF(x + 15, 0, 1.5, kH), line);
    }
    for (double y = 0; y < kH; y += 24) {
        p.fillRect(QRectF(0, y, kW, 9), band);
        p.fillRect(QRectF(0, y + 15, kW, 1.5), line);
    }
}

void Crosses(QPainter& p, QColor c) {
    p.fillRect(kPanel, Shade(c, 0.85));
    p.setPen(Qt::NoPen);
    for (double y = 4; y < kH; y += 16)
        for (double x = (int(y / 16) % 2) ? 12 : 4; x < kW; x += 16) {
            p.setBrush(Shade(c, 1.7));
            p.drawRect(QRectF(x + 3, y, 3, 9));
            p.drawRect(QRectF(x, y + 3, 9, 3));
        }
}

void Checks(QPainter& p, QColor c) {
    // Squares of 10 cover 15 columns and 20 rows, which overrun the panel; the clip set by
    // DrawBackDesign trims them.
    for (int y = 0; y * 10 < kH; ++y)
        for (int x = 0; x * 10 < kW; ++x)
            p.fillRect(QRectF(x * 10, y * 10, 10, 10), (x + y) % 2 ? Shade(c, 0.75) : Shade(c, 1.35));
    p.setPen(QPen(QColor(255, 255, 255, 90), 0.8));
    // The lines fall at x = 5, 15 and so on, through the middle of each column of squares.
    for (double x = 5; x < kW; x += 10) p.drawLine(QPointF(x, 0), QPointF(x, kH));
}

void Argyle(QPainter& p, QColor c) {
    p.fillRect(kPanel, Shade(c, 0.8));
    // Rows and columns start at -1 so that the half-diamonds at the top and left edges are drawn
    // too. Odd rows shift 12, and with negative indices row % 2 is -1, which still counts as odd.
    for (int row = -1; row < 9; ++row)
        for (int col = -1; col < 7; ++col) {
            const double cx = col * 24 + (row % 2 ? 12 : 0), cy = row * 24;
            QPolygonF d;
            d << QPointF(cx, cy - 12) << QPointF(cx + 12, cy) << QPointF(cx, cy + 12) << QPointF(cx - 12, cy);
            p.setPen(Qt::NoPen);
            p.setBrush((row + col) % 2 ? Shade(c, 1.3) : Shade(c, 1.0));
            p.drawPolygon(d);
        }
    p.setPen(QPen(QColor(255, 255, 255, 120), 0.8, Qt::DashLine));
    for (double d = -kH; d < kW + kH; d += 24) {
        p.drawLine(QPointF(d, 0), QPointF(d + kH, kH));
        p.drawLine(QPointF(d, kH), QPointF(d + kH, 0));
    }
}

void Chevrons(QPainter& p, QColor c) {
    p.fillRect(kPanel, c);
    // Each zigzag row starts at y = -10 and runs 9 apart, alternating 4 up and 4 down every 4.5
    // units across. The rows whose truncated y / 9 is a multiple of 3 take the other shade.
    for (double y = -10; y < kH + 10; y += 9) {
        QPainterPath path;
        path.moveTo(0, y);
        for (double x = 0; x <= kW; x += 9) path.lineTo(x + 4.5, y + ((int(x / 9) % 2) ? -4 : 4));
        p.setPen(QPen(int(y / 9) % 3 == 0 ? Shade(c, 1.8) : Shade(c, 0.7), 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
}

void Paws(QPainter& p, QColor c, int back) {
    p.fillRect(kPanel, Shade(c, 1.15));
    // The seed adds back, so different backs of this set are seeded differently.
    Noise noise(0x5A17u + back);
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(c, 0.55));
    for (double y = 6; y < kH; y += 28)
        for (double x = (int(y / 28) % 2) ? 20 : 4; x < kW; x += 32) {
            p.save();
            p.translate(x + 10, y + 10);
            // The angle is -30 + 60 times the unit value, so a unit value from 0 to 1 gives a tilt
            // between -30 and +30 degrees.
            p.rotate(-30 + noise.Unit() * 60);
            p.drawEllipse(QPointF(0, 4), 6, 5);
            for (int t = 0; t < 4; ++t)
                p.drawEllipse(QPointF(-7.5 + t * 5, -4 - (t == 1 || t == 2 ? 2.5 : 0)), 2.2, 2.8);
            p.restore();
        }
}

void Flowers(QPainter& p, QColor c, int back) {
    p.fillRect(kPanel, Shade(c, 0.9));
    Noise noise(0xF10u + back);
    for (double y = 10; y < kH; y += 26)
        for (double x = (int(y / 26) % 2) ? 18 : 4; x < kW; x += 28) {
            const QPointF at(x + noise.Unit() * 6, y + noise.Unit() * 6);
            p.setPen(Qt::NoPen);
            p.setBrush(Shade(c, 1.9));
            for (int i = 0; i < 5; ++i) {
                p.save();
                p.translate(at);
                // Five petals sit 72 degrees apart, which covers 360, each with up to 20 extra
                // degrees of turn.
                p.rotate(i * 72 + noise.Unit() * 20);
                p.drawEllipse(QPointF(0, -5.5), 3.4, 5.5);
                p.restore();
            }
            p.setBrush(QColor(0xF8, 0xD0, 0x40));
            p.drawEllipse(at, 2.6, 2.6);
        }
}

void Plain(QPainter& p, QColor c, int back) {
    QLinearGradient g(kPanel.topLeft(), kPanel.bottomRight());
    g.setColorAt(0, Shade(c, 1.25));
    g.setColorAt(1, Shade(c, 0.8));
    p.fillRect(kPanel, g);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(kPanel.adjusted(9, 9, -9, -9), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    const double side = 36;
    // The suit cycles with the back, so back 5 shows the same suit as back 1.
    DrawSuit(p, kSuits[(back - 1) % 4], QRectF(kW / 2 - side / 2, kH / 2 - side / 2, side, side),
             QBrush(QColor(255, 255, 255, 200)));
}

void Folk(QPainter& p, QColor c) {
    p.fillRect(kPanel, QColor(0xFB, 0xF4, 0xE4));
    const QColor ink = c;
    p.setPen(Qt::NoPen);
    for (double y = 12; y < kH; y += 30) {
        p.setBrush(ink);
        for (double x = 0; x < kW; x += 12) {
            QPolygonF t;
            // Each row is a strip of ink triangles, 12 wide and 6 high, with red stars 24 apart
            // drawn 13 below it.
            t << QPointF(x, y) << QPointF(x + 6, y - 6) << QPointF(x + 12, y);
            p.drawPolygon(t);
        }
        p.setBrush(QColor(0xC0, 0x20, 0x20));
        for (double x = 12; x < kW; x += 24) p.drawPath(StarPath(QPointF(x, y + 13), 5.5, 0.45, 8));
    }
}

QImage SvgBack(int back, int w, int h, int ratio) {
    static const char* kFolders[10] = {
        "svg-dondorf",      "svg-nicu-ornamental",       "svg-oxygen",   "svg-jolly-royal",
        "svg-gm-paris",     "svg-ancient-egyptians",     "svg-penguins", "svg-konqi-modern",
        "svg-xskat-french", "svg-tigullio-international"};
    // The folder cycles over the ten decks by back number.
    const QDir dir(SvgDeckRoot() + "/" + kFolders[(back - 1) % 10]);
    // Only the first file in name order is used.
    const QStringList files = dir.entryList({"*.svgz", "*.svg"}, QDir::Files, QDir::Name);
    // An empty image tells ModuleBack to fall back to the drawn design, both when no file is found
    // and when the file has no "back" element.
    if (files.isEmpty()) return {};
    QSvgRenderer r(dir.filePath(files.first()));
    if (!r.isValid() || !r.elementExists("back")) return {};
    QImage image = NewCanvas(w * ratio, h * ratio);
    // The image has w x h logical size at ratio times the pixels, so rendering into QRectF(0, 0,
    // w, h) fills it at any ratio.
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    PrepareHighQuality(p);
    r.render(&p, "back", QRectF(0, 0, w, h));
    return image;
}

void DrawBackDesign(QPainter& p, int set, int back) {
    const QColor c = DayColour(back);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.5, 0.5, kW - 1, kH - 1), 8, 8);
    QPainterPath clip;
    clip.addRoundedRect(kPanel, 5, 5);
    p.save();
    // The save before the clip lets restore drop it again, so the two frames after it are drawn
    // unclipped over the panel edge.
    p.setClipPath(clip);
    switch (set) {
    case 1:
        Lattice(p, c);
        break;
    case 2:
        Rosette(p, c);
        break;
    case 3:
        Tartan(p, c);
        break;
    case 4:
        Crosses(p, c);
        break;
    case 5:
        Checks(p, c);
        break;
    case 6:
        Argyle(p, c);
        break;
    case 7:
        Chevrons(p, c);
        break;
    case 8:
        Paws(p, c, back);
        break;
    case 9:
        Flowers(p, c, back);
        break;
    case 10:
        Plain(p, c, back);
        break;
    // Any set other than 1 to 10 gets the folk pattern. This includes set 11 when its SVG back
    // could not be loaded.
    default:
        Folk(p, c);
        break;
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 220), 1.4));
    // A white frame 3 inside the panel, then a dark outline along the card edge.
    p.drawRoundedRect(kPanel.adjusted(3, 3, -3, -3), 3, 3);
    p.setPen(QPen(QColor(0x40, 0x40, 0x48), 1.0));
    p.drawRoundedRect(QRectF(0.5, 0.5, kW - 1, kH - 1), 8, 8);
}

} // namespace

QImage ModuleBack(int backSet, int back, int size, int ratio) {
    // Size 2 keeps the full height and takes only the narrow width.
    const int w = size == 0 ? kSmallW : size == 1 ? kLargeW : kNarrowW;
    const int h = size == 0 ? kSmallH : kLargeH;
    // The small back is taken from the large one at ratio 1.
    const int r = size == 0 ? 1 : ratio;
    // The small back is cut from the full-width picture. The narrow size paints its own picture
    // directly at narrow width.
    const int largeW = size == 2 ? kNarrowW : kLargeW;
    QImage large;
    // Only set 11 uses SVG decks. For the narrow size, the SVG back is rendered squeezed into 126
    // x 198.
    if (backSet == 11) large = SvgBack(back, largeW, kLargeH, r);
    if (large.isNull()) {
        large = NewCanvas(largeW * r, kLargeH * r);
        large.setDevicePixelRatio(r);
        QPainter p(&large);
        PrepareHighQuality(p);
        // Only the width is scaled, for example by 126 / 146 for the narrow size, since every size
        // shares the 198 height of the design box.
        p.scale(double(largeW) / kW, 1.0);
        DrawBackDesign(p, backSet, back);
    }
    if (size != 0) return large;
    QImage small = NewOpaqueCanvas(w, h, Qt::white);
    QPainter p(&small);
    // The large picture is scaled to w + 2 by h + 2 and drawn at (-1, -1), which trims one pixel
    // from each edge. Its transparent corners become white on the opaque canvas.
    p.drawImage(-1, -1, large.scaled(w + 2, h + 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return small;
}

} // namespace quor::modulegen
