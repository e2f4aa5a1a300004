/*
 * Paints the table backgrounds and the lilac themed ground as images. TableBackground picks a size
 * and a scale factor, then runs three passes on one painter in a fixed order. Paint lays the base
 * colour and one of ten patterns, Grain overlays two noise layers, and Vignette darkens the rim
 * last so that it sits over both. Every pattern length is multiplied by the scale, so the large
 * image is the small one drawn at twice the density. ThemedGround uses the same suit drawing and
 * vignette over a diagonal gradient.
 */
#include "tools/modulegen/Backgrounds.h"

#include "tools/assetgen/Paint.h"
#include "tools/assetgen/Suits.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace quor::modulegen {

using namespace assetgen;

namespace {

// The window colours of the seven colour codes.
QColor BaseColour(int colour) {
    // Indexed directly, so colour must be 0..6; TableBackground passes its colour argument
    // straight through.
    static const std::array<QColor, 7> kColours = {QColor(0x0A, 0x6E, 0x22), QColor(0x7A, 0x10, 0x14),
                                                   QColor(0x86, 0x46, 0x0C), QColor(0x7C, 0x78, 0x10),
                                                   QColor(0x0A, 0x70, 0x78), QColor(0x12, 0x22, 0x7A),
                                                   QColor(0x66, 0x16, 0x74)};
    return kColours[colour];
}

// Soft value noise: a coarse random grid smoothly scaled up.
QImage NoiseLayer(QSize size, int cell, std::uint32_t seed, int strength) {
    // The grid has two extra cells per axis so that smooth upscaling interpolates across the whole
    // image. For 760 x 500 with cell 2 the grid is 382 x 252, and with cell 80 it is 11 x 8. cell
    // must be at least 1.
    const int gw = size.width() / cell + 2, gh = size.height() / cell + 2;
    QImage grid(gw, gh, QImage::Format_ARGB32);
    Noise n(seed);
    for (int y = 0; y < gh; ++y)
        for (int x = 0; x < gw; ++x) {
            // Each cell is a grey level, and strength becomes its alpha, which sets how strongly
            // the layer shows once overlaid.
            const int v = int(n.Unit() * 255);
            grid.setPixel(x, y, qRgba(v, v, v, strength));
        }
    // Smooth scaling turns the blocky grid into soft gradients between neighbouring cell values.
    return grid.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void Grain(QPainter& p, QSize size, std::uint32_t seed, double scale) {
    p.save();
    // Overlay lightens where the noise is brighter than mid-grey and darkens where it is darker,
    // so the grain textures the pattern rather than covering it.
    p.setCompositionMode(QPainter::CompositionMode_Overlay);
    // The fine grain stays fine at every size: blocks would show as squares.
    p.drawImage(0, 0, NoiseLayer(size, 2, seed, 60));
    // The coarse cell grows with scale: 80 at the small size and 160 at the large one, so both
    // sizes get the same 11 x 8 grid. Its seed differs from the fine layer's, so the two layers do
    // not repeat each other.
    p.drawImage(0, 0, NoiseLayer(size, int(80 * scale), seed * 7 + 1, 45));
    p.restore();
}

void Vignette(QPainter& p, QSize size) {
    // The radius is 0.72 of the width, 547.2 for a 760-wide image. The rim stays clear up to 55
    // percent of that, about 301 pixels, and then darkens to alpha 110. The corners lie about 455
    // away, so they reach roughly 83 percent of the radius.
    QRadialGradient g(QPointF(size.width() / 2.0, size.height() / 2.0), size.width() * 0.72);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(QRect(QPoint(), size), g);
}

// Every pattern is drawn over a full fill of the base colour, and every length is multiplied by s.
// Each noisy pattern seeds its Noise from its own constant plus the colour's rgb value.
void Paint(QPainter& p, int picture, QColor c, QSize size, double s) {
    const double w = size.width(), h = size.height();
    p.fillRect(QRectF(0, 0, w, h), c);
    switch (picture) {
    case 1: // felt
        break;
    case 2: { // fine twill
        p.setPen(QPen(Shade(c, 1.18), 1.0 * s));
        // Starting at d = -h lets the 45-degree lines that begin left of the image still cover the
        // top-left corner; the lines are 4*s apart.
        for (double d = -h; d < w; d += 4 * s) p.drawLine(QPointF(d, h), QPointF(d + h, 0));
        break;
    }
    case 3: { // damask lozenges
        p.setPen(QPen(Shade(c, 1.3), 1.2 * s));
        p.setBrush(Qt::NoBrush);
        // The loops run one cell past the right and bottom edges, so lozenges cut by the border
        // are still drawn.
        for (double y = 0; y < h + 60 * s; y += 60 * s)
            for (double x = 0; x < w + 60 * s; x += 60 * s) {
                // Odd rows shift by half a cell: with s = 1 the row at y = 60 has its centres at
                // 30, 90, 150 and so on.
                const double cx = x + (int(y / (60 * s)) % 2 ? 30 * s : 0);
                QPolygonF d;
                d << QPointF(cx, y - 26 * s) << QPointF(cx + 26 * s, y) << QPointF(cx, y + 26 * s)
                  << QPointF(cx - 26 * s, y);
                p.drawPolygon(d);
                p.drawEllipse(QPointF(cx, y), 6 * s, 6 * s);
            }
        break;
    }
    case 4: { // wooden planks
        Noise n(0x3000u + c.rgb());
        for (double y = 0; y < h; y += 50 * s) {
            // Each 50*s plank gets its own brightness, 0.85 plus 0.3 times a noise value, and a
            // dark seam along its top edge.
            p.fillRect(QRectF(0, y, w, 50 * s), Shade(c, 0.85 + n.Unit() * 0.3));
            p.setPen(QPen(Shade(c, 0.55), 1.5 * s));
            p.drawLine(QPointF(0, y), QPointF(w, y));
            p.setPen(QPen(Shade(c, 0.75), 0.8 * s));
            for (int k = 0; k < 6; ++k) {
                QPainterPath grain;
                // Six grain lines per plank, 7*s apart and starting 8*s below the seam. Each is a
                // chain of 80*s-wide curves whose control points wobble up to 3*s above or below
                // the line.
                const double gy = y + (8 + k * 7) * s;
                grain.moveTo(0, gy);
                for (double x = 0; x < w; x += 80 * s)
                    grain.cubicTo(x + 25 * s, gy + (n.Unit() - 0.5) * 6 * s, x + 55 * s,
                                  gy + (n.Unit() - 0.5) * 6 * s, x + 80 * s, gy);
                p.drawPath(grain);
            }
        }
        break;
    }
    case 5: { // marble veins
        Noise n(0x5000u + c.rgb());
        p.setBrush(Qt::NoBrush);
        for (int v = 0; v < 14; ++v) {
            QPainterPath vein;
            // Each of the 14 veins starts at a random x on the top edge. It steps down 40*s to
            // 80*s per segment and drifts sideways by up to 60*s, until it passes the bottom.
            double x = n.Unit() * w, y = 0;
            vein.moveTo(x, y);
            while (y < h) {
                const double nx = x + (n.Unit() - 0.5) * 120 * s, ny = y + 40 * s + n.Unit() * 40 * s;
                vein.quadTo(QPointF(x + (n.Unit() - 0.5) * 80 * s, (y + ny) / 2), QPointF(nx, ny));
                x = nx;
                y = ny;
            }
            QColor vc = Shade(c, 1.6);
            vc.setAlpha(90);
            p.setPen(QPen(vc, (1 + n.Unit() * 2.5) * s));
            p.drawPath(vein);
        }
        break;
    }
    case 6: { // leather cells
        Noise n(0x6000u + c.rgb());
        p.setPen(QPen(Shade(c, 0.7), 1.2 * s));
        for (double y = 0; y < h; y += 18 * s)
            for (double x = (int(y / (18 * s)) % 2) ? 9 * s : 0; x < w; x += 18 * s) {
                p.setBrush(Shade(c, 0.92 + n.Unit() * 0.16));
                p.drawRoundedRect(QRectF(x + 1, y + 1, 16 * s, 16 * s), 5 * s, 5 * s);
            }
        break;
    }
    case 7: { // waves
        p.setBrush(Qt::NoBrush);
        // Rows begin 20*s above the top and end 20*s below the bottom, so the 10*s swing of a wave
        // never leaves a bare strip at either edge.
        for (double y = -20 * s; y < h + 20 * s; y += 22 * s) {
            QPainterPath wave;
            wave.moveTo(0, y);
            for (double x = 0; x < w; x += 60 * s)
                wave.cubicTo(x + 15 * s, y - 10 * s, x + 45 * s, y + 10 * s, x + 60 * s, y);
            p.setPen(QPen(int(y / (22 * s)) % 2 ? Shade(c, 1.25) : Shade(c, 0.8), 3 * s));
            p.drawPath(wave);
        }
        break;
    }
    case 8: { // scattered suits
        Noise n(0x8000u + c.rgb());
        // The count is the area over s squared, so both sizes get the same number of suits:
        // 760*500/2600 = 146, and 1520*1000/(2600*4) = 146.
        for (int i = 0; i < int(w * h / (2600 * s * s)); ++i) {
            const double side = (10 + n.Unit() * 18) * s;
            QColor ink = Shade(c, n.Unit() < 0.5 ? 1.3 : 0.8);
            p.save();
            p.translate(n.Unit() * w, n.Unit() * h);
            p.rotate(n.Unit() * 360);
            // The suit is drawn around the origin after the translate and rotate, so its square is
            // centred on the random point.
            DrawSuit(p, kSuits[int(n.Unit() * 4) % 4], QRectF(-side / 2, -side / 2, side, side), QBrush(ink));
            p.restore();
        }
        break;
    }
    case 9: { // rings
        Noise n(0x9000u + c.rgb());
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 40; ++i) {
            const QPointF at(n.Unit() * w, n.Unit() * h);
            const double r = (30 + n.Unit() * 110) * s;
            QColor rc = Shade(c, 1.5);
            rc.setAlpha(50 + int(n.Unit() * 60));
            p.setPen(QPen(rc, (1 + n.Unit() * 4) * s));
            p.drawEllipse(at, r, r);
        }
        break;
    }
    // Picture 10, and any value outside 1..9, falls through to the mosaic.
    default: { // mosaic tiles
        Noise n(0xA000u + c.rgb());
        p.setPen(QPen(Shade(c, 0.6), 1.5 * s));
        for (double y = 0; y < h; y += 32 * s)
            for (double x = 0; x < w; x += 32 * s) {
                p.setBrush(Shade(c, 0.85 + n.Unit() * 0.35));
                p.drawRect(QRectF(x, y, 32 * s, 32 * s));
            }
        break;
    }
    }
}

} // namespace

// Large doubles both the pixel size and the scale s, so the patterns are redrawn at the same
// proportions instead of being stretched from the small image.
QImage TableBackground(int picture, int colour, bool large) {
    const QSize size = large ? QSize(1520, 1000) : QSize(760, 500);
    const double s = large ? 2.0 : 1.0;
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    PrepareHighQuality(p);
    Paint(p, picture, BaseColour(colour), size, s);
    // The grain seed mixes picture and colour (picture 3 with colour 2 adds 53 to the base), so
    // each combination gets its own grain.
    Grain(p, size, 0x1234u + picture * 17 + colour, s);
    Vignette(p, size);
    p.end();
    return image;
}

QImage ThemedGround(QSize size, int seed) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    PrepareHighQuality(p);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(0x8A, 0x5C, 0xD8));
    g.setColorAt(0.5, QColor(0x78, 0x00, 0xC8));
    g.setColorAt(1, QColor(0x3C, 0x10, 0x78));
    p.fillRect(image.rect(), g);
    Noise n(0x711u + seed);
    // Sizes are measured against a 760-pixel reference: a 1520 x 1000 ground gets s = 2.
    const double s = std::max(size.width(), size.height()) / 760.0;
    for (int i = 0; i < 18; ++i) {
        const QPointF at(n.Unit() * size.width(), n.Unit() * size.height());
        const double r = (40 + n.Unit() * 160) * s;
        // Eighteen faint glows, each fading from alpha 60 at its centre to nothing at its radius.
        // Filling the whole rect lets the clear outer part of the gradient leave the rest
        // untouched.
        QRadialGradient bubble(at, r);
        bubble.setColorAt(0, QColor(255, 220, 255, 60));
        bubble.setColorAt(1, QColor(255, 220, 255, 0));
        p.fillRect(image.rect(), bubble);
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        const double side = (8 + n.Unit() * 22) * s;
        p.save();
        p.translate(n.Unit() * size.width(), n.Unit() * size.height());
        p.rotate(n.Unit() * 360);
        // The 60 suits cycle through the four suits in turn, all in white at alpha 28.
        DrawSuit(p, kSuits[i % 4], QRectF(-side / 2, -side / 2, side, side),
                 QBrush(QColor(255, 255, 255, 28)));
        p.restore();
    }
    Vignette(p, size);
    return image;
}

} // namespace quor::modulegen
