/*
 * Drawing helpers shared by the picture painters: canvases, painter setup, pixel-sized fonts, text
 * as outline paths, colour shading, a seeded xorshift generator and star outlines. Text is
 * converted with addText and placed by the path's bounding box, so centring follows the ink of the
 * glyphs, not the font metrics.
 */
#include "tools/assetgen/Paint.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <cmath>
#include <numbers>

namespace quor::assetgen {

QImage NewCanvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage NewOpaqueCanvas(int width, int height, QColor fill) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void PrepareHighQuality(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}

QFont PixelFont(const QString& family, double pixelSize, bool bold, bool italic) {
    QFont font(family);
    // Rounds to whole pixels and never goes below 1: 0.4 gives 1 and 10.6 gives 11.
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QPainterPath CentredTextPath(const QString& text, const QFont& font, double cx, double baseline) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    // addText at the origin puts the baseline at y 0, so adding baseline moves it to that line.
    // Only x is centred, by the ink box.
    path.translate(cx - box.center().x(), baseline);
    return path;
}

// Steps down by 1 while the size is above 6. If nothing above 6 fits, the first size at or below 6
// is returned without being tested, for example 6 when maxSize is 20.
double FitFontSize(const QString& text, const QString& family, bool bold, double maxSize, double width) {
    double size = maxSize;
    while (size > 6) {
        QPainterPath path;
        path.addText(0, 0, PixelFont(family, size, bold), text);
        if (path.boundingRect().width() <= width) break;
        size -= 1;
    }
    return size;
}

void DrawOutlinedText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                      QColor top, QColor bottom, QColor outline, double outlineWidth) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    path.translate(rect.center() - box.center());
    const QRectF placed = path.boundingRect();
    painter.save();
    painter.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // The outline is stroked before the fill, so the fill hides the inner half of the stroke and
    // about outlineWidth / 2 shows outside the letters.
    painter.drawPath(path);
    QLinearGradient gradient(placed.topLeft(), placed.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawPath(path);
    painter.restore();
}

QColor Shade(QColor colour, double factor) {
    auto channel = [factor](int v) {
        // A factor of 1 or more moves each channel toward 255, and a lower factor scales it toward
        // 0. With v = 100, a factor of 1.2 gives 131 and 0.5 gives 50. Results are clamped and
        // alpha is kept.
        const double out = factor >= 1 ? v + (255 - v) * (factor - 1) : v * factor;
        return std::clamp(int(std::lround(out)), 0, 255);
    };
    return QColor(channel(colour.red()), channel(colour.green()), channel(colour.blue()), colour.alpha());
}

std::uint32_t Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

QPainterPath StarPath(QPointF c, double r, double innerRatio, int points) {
    QPainterPath path;
    const double step = std::numbers::pi / points;
    for (int i = 0; i < 2 * points; ++i) {
        const double radius = (i % 2 == 0) ? r : r * innerRatio;
        // Vertices alternate between the outer and inner radius, starting straight up. Five points
        // give ten vertices 36 degrees apart.
        const double angle = -std::numbers::pi / 2 + i * step;
        const QPointF p(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

} // namespace quor::assetgen
