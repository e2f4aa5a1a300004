/*
 * Recolours caption pictures by turning each coloured pixel's HSL hue by a multiple of 360 /
 * kCaptionColourCount degrees, and cycles through the variant numbers.
 */
#include "ui/CaptionColours.h"

#include <QColor>

namespace quor {

QImage RecolourCaption(const QImage& picture, int variant) {
    // A null picture, variant 1 and any out-of-range variant return the input unchanged.
    if (picture.isNull() || variant <= 1 || variant > kCaptionColourCount) return picture;
    // Integer degrees: variant 3 turns the hue by 720 / 7 = 102.
    const int turn = (variant - 1) * 360 / kCaptionColourCount;
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            QColor c = QColor::fromRgba(line[x]);
            const int hue = c.hslHue();
            if (hue < 0) continue; // greys stay grey
            c.setHsl((hue + turn) % 360, c.hslSaturation(), c.lightness(), c.alpha());
            line[x] = c.rgba();
        }
    }
    return out;
}

int NextCaptionColour(int variant) {
    // Out-of-range values restart at 1.
    return variant >= 1 && variant < kCaptionColourCount ? variant + 1 : 1;
}

} // namespace quor
