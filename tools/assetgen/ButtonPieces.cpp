#include "tools/assetgen/ButtonPieces.h"

#include "ui/widgets/CardsButtonGradient.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quor::assetgen {

namespace {

// The whole capsule the pieces are cut from: left cap, the middle slice and
// right cap side by side, with rounded ends of radius equal to the cap width.
struct Capsule {
    int height;
    int cap;
    int width() const { return 2 * cap + 2; }

    // Distance of (x, y) inside the outline to the outline; negative outside.
    double EdgeDistance(double x, double y) const {
        const double r = cap;
        const double w = width();
        const double cx = x < r ? r : (x > w - r ? w - r : x);
        const double cy = y < r ? r : (y > height - r ? height - r : y);
        if (cx != x && cy != y) return r - std::hypot(x - cx, y - cy);
        return std::min({x, w - x, y, height - y});
    }
    // Share of the pixel inside the outline (4 x 4 samples).
    double Coverage(int px, int py) const {
        int inside = 0;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                if (EdgeDistance(px + (i + 0.5) / 4, py + (j + 0.5) / 4) >= 0) ++inside;
        return inside / 16.0;
    }
    // Distance from the nearer end, 0 at the very edge, 1 where the cap meets the middle.
    double EndShare(int px) const {
        const double x = px + 0.5;
        return std::clamp(std::min(x, width() - x) / cap, 0.0, 1.0);
    }
};

struct Rgb {
    double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb FromQRgb(QRgb c) {
    return {double(qRed(c)), double(qGreen(c)), double(qBlue(c))};
}

// The classic set: the rows of the button's gradient, darker towards the
// rounded ends, with a deep red rim.
Rgb ClassicColour(const Capsule& s, const std::vector<QRgb>& rows, int px, int py) {
    Rgb c = FromQRgb(rows[std::clamp(py, 0, int(rows.size()) - 1)]);
    const double end = s.EndShare(px);
    const double shade = 0.72 + 0.28 * std::sqrt(end);
    c = {c.r * shade, c.g * shade, c.b * shade};
    const double d = s.EdgeDistance(px + 0.5, py + 0.5);
    if (d < 1.5) c = Mix(c, Rgb{128, 0, 0}, std::clamp(1.5 - d, 0.0, 1.0));
    return c;
}

// The newer set: a saturated red body with a glassy highlight over its upper
// half, a soft glow near the bottom and a thin dark outline.
Rgb NewColour(const Capsule& s, int px, int py) {
    const double h = s.height;
    const double t = (py + 0.5) / h;
    Rgb c = Mix(Rgb{230, 20, 20}, Rgb{150, 0, 0}, t);
    if (t > 0.7) c = Mix(c, Rgb{255, 60, 50}, (t - 0.7) / 0.3 * 0.45);
    // The highlight: an inner capsule over the upper 46 per cent, fading downwards.
    const double inset = std::max(1.5, s.cap * 0.22);
    const double x = px + 0.5, y = py + 0.5;
    const double top = 1.5, bottom = h * 0.46;
    const double hr = std::min(double(s.cap) - inset, (bottom - top) / 2);
    const double left = inset, right = s.width() - inset;
    const double cx = std::clamp(x, left + hr, right - hr), cy = std::clamp(y, top + hr, bottom - hr);
    const bool inGloss =
        x >= left && x <= right && y >= top && y <= bottom && std::hypot(x - cx, y - cy) <= hr;
    if (inGloss) {
        const double g = (y - top) / (bottom - top);
        c = Mix(c, Rgb{255, 255, 255}, 0.85 - 0.6 * g);
    }
    const double end = s.EndShare(px);
    const double shade = 0.8 + 0.2 * std::sqrt(end);
    if (!inGloss) c = {c.r * shade, c.g * shade, c.b * shade};
    const double d = s.EdgeDistance(x, y);
    if (d < 1.2) c = Mix(c, Rgb{96, 0, 0}, std::clamp(1.2 - d, 0.0, 1.0));
    return c;
}

int Channel(double v) {
    return std::clamp(int(std::lround(v)), 0, 255);
}

} // namespace

int ButtonCapWidth(int band) {
    switch (band) {
    case 29:
        return 8;
    case 44:
        return 13;
    case 59:
        return 17;
    default:
        throw std::runtime_error("no button band " + std::to_string(band));
    }
}

QImage ButtonPiece(char set, int band, char part) {
    const Capsule s{band, ButtonCapWidth(band)};
    const std::vector<QRgb> rows = CardsButtonGradient(band == 29 ? 1 : band == 44 ? 2 : 3);
    int from = 0, width = s.cap;
    if (part == '2') from = s.cap, width = 2;
    if (part == 'R') from = s.cap + 2;
    QImage piece(width, band, QImage::Format_ARGB32);
    for (int y = 0; y < band; ++y)
        for (int x = 0; x < width; ++x) {
            const int px = from + x;
            const double cover = s.Coverage(px, y);
            const Rgb c = set == 'Q' ? NewColour(s, px, y) : ClassicColour(s, rows, px, y);
            piece.setPixel(x, y, qRgba(Channel(c.r), Channel(c.g), Channel(c.b), Channel(cover * 255)));
        }
    return piece;
}

} // namespace quor::assetgen
