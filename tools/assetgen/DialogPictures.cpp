/*
 * Paints the pictures behind dialogs and the table: a heading bar and a ribbon scaled to the given
 * width, a parchment scroll, the felt, a plain recording background and an empty canvas. Most of
 * them draw vector shapes and gradients with a QPainter on a new canvas. Baize instead computes
 * each pixel from layered value noise and a vignette. Its fixed seeds make repeat runs produce the
 * same image.
 */
#include "tools/assetgen/DialogPictures.h"

#include "tools/assetgen/Paint.h"
#include "tools/assetgen/Suits.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <cstdint>

namespace quor::assetgen {

QImage HeadingBar(int width) {
    // The height is fixed at 64 px; only the width varies.
    QImage image = NewOpaqueCanvas(width, 64, QColor(0x10, 0x1C, 0x48));
    QPainter p(&image);
    PrepareHighQuality(p);
    // Deep blue with a sheen, gold rules top and bottom, suits at both ends;
    // the dialog writes its title in yellow in the middle.
    QLinearGradient g(0, 0, 0, 64);
    g.setColorAt(0, QColor(0x34, 0x4C, 0x9C));
    g.setColorAt(0.5, QColor(0x18, 0x28, 0x64));
    g.setColorAt(1, QColor(0x0A, 0x12, 0x34));
    p.fillRect(QRect(0, 0, width, 64), g);
    // A horizontal gold gradient, dark at both ends and bright in the middle. Both the 2 px rules
    // and the thin inner rules use it.
    QLinearGradient gold(0, 0, width, 0);
    gold.setColorAt(0, QColor(0x8A, 0x5A, 0x10));
    gold.setColorAt(0.5, QColor(0xFF, 0xE0, 0x80));
    gold.setColorAt(1, QColor(0x8A, 0x5A, 0x10));
    p.setPen(QPen(gold, 2));
    p.drawLine(QPointF(0, 3), QPointF(width, 3));
    p.drawLine(QPointF(0, 61), QPointF(width, 61));
    p.setPen(QPen(gold, 0.8));
    p.drawLine(QPointF(0, 7), QPointF(width, 7));
    p.drawLine(QPointF(0, 57), QPointF(width, 57));
    const Suit left[] = {Suit::Spades, Suit::Hearts};
    const Suit right[] = {Suit::Diamonds, Suit::Clubs};
    for (int i = 0; i < 2; ++i) {
        // i = 0 puts spades at x 14 and diamonds at width - 36. i = 1 puts hearts at 40 and clubs
        // at width - 62, each 26 px further in.
        for (const auto& [suit, x] :
             {std::pair{left[i], 14.0 + i * 26}, std::pair{right[i], width - 36.0 - i * 26}}) {
            QPainterPath path = SuitPath(suit);
            QTransform t;
            t.translate(x, 22);
            // Translate, then scale: a path point (px, py) lands at (x + 0.2 px, 22 + 0.2 py).
            t.scale(0.2, 0.2);
            path = t.map(path);
            p.setPen(QPen(QColor(0xF2, 0xD0, 0x70), 1.4));
            p.setBrush(IsRed(suit) ? QColor(0xD0, 0x18, 0x20) : QColor(0x10, 0x10, 0x18));
            p.drawPath(path);
        }
    }
    p.end();
    return image;
}

QImage RibbonHeading(int width, int height) {
    QImage image = NewCanvas(width, height);
    QPainter p(&image);
    PrepareHighQuality(p);
    const double h = height, w = width;
    // The band is 56 percent of the height and sits 6 percent above centre; for h = 64 it spans y
    // 10.24 to 46.08. Tails are 9 percent of the width, capped at 55 percent of the height: 400 x
    // 64 gives min(36, 35.2) = 35.2.
    const double band = h * 0.56, top = (h - band) / 2 - h * 0.06;
    const double tail = std::min(w * 0.09, h * 0.55);
    // The folded ends behind the band.
    const QColor dark(0x7A, 0x0C, 0x14), mid(0xB8, 0x18, 0x24), light(0xE8, 0x50, 0x50);
    for (int side = 0; side < 2; ++side) {
        p.save();
        // The right end is the left one mirrored across the width.
        if (side == 1) {
            p.translate(w, 0);
            p.scale(-1, 1);
        }
        QPainterPath end;
        // Each end sits 16 percent of the height below the band, with a notch cut in to tail *
        // 0.55. Both ends are drawn before the band so the band overlaps them.
        end.moveTo(1, top + h * 0.16);
        end.lineTo(tail * 1.6, top + h * 0.16);
        end.lineTo(tail * 1.6, top + band + h * 0.16);
        end.lineTo(1, top + band + h * 0.16);
        end.lineTo(tail * 0.55, top + h * 0.16 + band / 2);
        end.closeSubpath();
        p.setPen(QPen(Shade(dark, 0.6), 1));
        p.setBrush(dark);
        p.drawPath(end);
        QPainterPath fold;
        // This darker triangle joins the band's lower edge to the lowered end and reads as the
        // fold.
        fold.moveTo(tail, top + band);
        fold.lineTo(tail * 1.6, top + band + h * 0.16);
        fold.lineTo(tail * 1.6, top + band);
        fold.closeSubpath();
        p.setBrush(Shade(dark, 0.55));
        p.drawPath(fold);
        p.restore();
    }
    // The band, slightly arched.
    QPainterPath ribbon;
    const double sag = h * 0.08;
    ribbon.moveTo(tail, top);
    // Control points above the edges pull the middle up by about half of sag, arching both edges.
    ribbon.quadTo(w / 2, top - sag, w - tail, top);
    ribbon.lineTo(w - tail, top + band);
    ribbon.quadTo(w / 2, top + band - sag, tail, top + band);
    ribbon.closeSubpath();
    QLinearGradient g(0, top - sag, 0, top + band);
    g.setColorAt(0, light);
    g.setColorAt(0.45, mid);
    g.setColorAt(1, dark);
    p.setPen(QPen(Shade(dark, 0.6), 1.2));
    p.setBrush(g);
    p.drawPath(ribbon);
    p.setPen(QPen(QColor(0xFF, 0xD8, 0x70, 200), 1.2, Qt::DashLine));
    QPainterPath stitch;
    // Dashed stitching runs 4 px inside each edge and follows the same arch.
    stitch.moveTo(tail + 4, top + 4);
    stitch.quadTo(w / 2, top - sag + 4, w - tail - 4, top + 4);
    stitch.moveTo(tail + 4, top + band - 4);
    stitch.quadTo(w / 2, top + band - sag - 4, w - tail - 4, top + band - 4);
    p.setBrush(Qt::NoBrush);
    p.drawPath(stitch);
    p.end();
    return image;
}

QImage Scroll() {
    constexpr int w = 450, h = 570;
    QImage image = NewCanvas(w, h);
    QPainter p(&image);
    PrepareHighQuality(p);
    // The sheet is inset 30 px at top and bottom so that the rolls, centred on y = 30 and h - 30,
    // wrap its edges.
    const QRectF sheet(22, 30, w - 44, h - 60);
    QRadialGradient paper(sheet.center(), sheet.height() * 0.7);
    paper.setColorAt(0, QColor(0xFB, 0xF1, 0xD6));
    paper.setColorAt(0.8, QColor(0xF0, 0xDC, 0xAA));
    paper.setColorAt(1, QColor(0xD8, 0xB8, 0x7A));
    p.setPen(QPen(QColor(0x8A, 0x62, 0x2A), 1.2));
    p.setBrush(paper);
    p.drawRect(sheet);
    // Fibres and stains of old paper, reproducible.
    Noise noise(0x5C5011);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 900; ++i) {
        const QPointF at(sheet.left() + noise.Unit() * sheet.width(),
                         sheet.top() + noise.Unit() * sheet.height());
        p.setBrush(QColor(0x9A, 0x70, 0x30, 10 + int(noise.Unit() * 22)));
        p.drawEllipse(at, 0.5 + noise.Unit() * 2.2, 0.5 + noise.Unit() * 1.4);
    }
    // The two rolls.
    for (double y : {30.0, double(h - 30)}) {
        QLinearGradient roll(0, y - 18, 0, y + 18);
        roll.setColorAt(0, QColor(0xB8, 0x8C, 0x48));
        roll.setColorAt(0.35, QColor(0xFF, 0xF0, 0xC8));
        roll.setColorAt(1, QColor(0x8A, 0x5E, 0x22));
        p.setPen(QPen(QColor(0x6A, 0x44, 0x14), 1.2));
        p.setBrush(roll);
        p.drawRoundedRect(QRectF(8, y - 17, w - 16, 34), 17, 17);
        for (double x : {8.0, double(w - 8)}) {
            QRadialGradient knob(QPointF(x - 2, y - 3), 14);
            knob.setColorAt(0, QColor(0xE8, 0xB0, 0x50));
            knob.setColorAt(1, QColor(0x6A, 0x3C, 0x0C));
            p.setBrush(knob);
            p.drawEllipse(QPointF(x, y), 7.5, 13);
        }
    }
    p.end();
    return image;
}

namespace {

// Smooth value noise in [-0.5, 0.5): random values on a lattice of the
// given cell size, blended with a smoothstep. The hash keeps it reproducible.
double ValueNoise(double x, double y, double cell, std::uint32_t seed) {
    // Hashes a lattice corner and the seed, then maps the low 16 bits of the result to [-0.5,
    // 0.5).
    auto lattice = [seed](std::int64_t ix, std::int64_t iy) {
        std::uint32_t h =
            std::uint32_t(ix) * 0x8DA6B343u ^ std::uint32_t(iy) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
        h ^= h >> 13;
        h *= 0x5BD1E995u;
        h ^= h >> 15;
        return (h & 0xFFFF) / 65536.0 - 0.5;
    };
    const double fx = x / cell, fy = y / cell;
    // floor keeps the cells continuous across negative coordinates, where truncation would merge
    // two cells around zero.
    const auto ix = std::int64_t(std::floor(fx)), iy = std::int64_t(std::floor(fy));
    const double tx = fx - double(ix), ty = fy - double(iy);
    // Smoothstep eases the blend: t = 0.25 gives 0.15625 and t = 0.5 gives 0.5. Its slope is zero
    // at the lattice points, so cell edges show no creases.
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * sx;
    const double bottom = lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}

} // namespace

QImage Baize(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // Felt has no weave direction: soft blotches at three scales and a fine
    // grain, darkened towards the edges. Feature sizes follow the width so
    // both sizes look alike.
    const double k = width / 760.0;
    // The grain seed includes the width, so each size gets its own grain. Unit is called once per
    // pixel, in scan order.
    Noise grain(0xBA12E + std::uint32_t(width));
    const double cx = width / 2.0, cy = height / 2.0;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double dx = (x - cx) / cx, dy = (y - cy) / cy;
            // Brightness is 1 at the centre, 0.792 at the side midpoints, 0.74 at the top and
            // bottom midpoints and 0.532 in the corners.
            const double vignette = 1.0 - 0.26 * (dx * dx * 0.8 + dy * dy);
            // The weights 0.07, 0.05 and 0.05 bound the cloud term to ±0.085.
            const double cloud = 0.07 * ValueNoise(x, y, 60 * k, 1) + 0.05 * ValueNoise(x, y, 14 * k, 2) +
                                 0.05 * ValueNoise(x, y, 3.5 * k, 3);
            const double fibre = (grain.Unit() - 0.5) * 0.06;
            const double f = vignette * (1.0 + cloud + fibre);
            // Each channel of the base colour is scaled by f and clamped to 0..255. qRgb writes
            // full alpha into the RGB32 scanline.
            auto c = [f](double base) { return std::clamp(int(std::lround(base * f)), 0, 255); };
            line[x] = qRgb(c(0x22), c(0x7A), c(0x3E));
        }
    }
    return image;
}

QImage RecordingBackground() {
    QImage image = NewOpaqueCanvas(760, 500, QColor(0x1E, 0x6E, 0x38));
    QPainter p(&image);
    // The radius of 470 exceeds the 455 px from centre to corner, so the gradient comes close to
    // its darkest colour at the corners.
    QRadialGradient g(QPointF(380, 250), 470);
    g.setColorAt(0, QColor(0x2A, 0x86, 0x46));
    g.setColorAt(1, QColor(0x12, 0x4C, 0x26));
    p.fillRect(image.rect(), g);
    p.end();
    return image;
}

QImage BlankCanvas() {
    return NewCanvas(200, 200);
}

} // namespace quor::assetgen
