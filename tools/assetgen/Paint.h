#pragma once
// Drawing helpers shared by every picture of the generator. Everything here
// is deterministic: no clock, no unseeded randomness.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cstdint>

namespace quor::assetgen {

// A transparent ARGB canvas of the given size.
QImage NewCanvas(int width, int height);
// An opaque canvas filled with one colour.
QImage NewOpaqueCanvas(int width, int height, QColor fill);

// A painter with antialiasing and smooth pixmap transforms on.
void PrepareHighQuality(QPainter& painter);

// Font families installed by the build dependencies.
inline const char* const kSerifFamily = "Liberation Serif";
inline const char* const kSansFamily = "DejaVu Sans";
inline const char* const kCondensedFamily = "DejaVu Sans Condensed";
inline const char* const kDecorFamily = "Comic Neue";
inline const char* const kCjkFamily = "WenQuanYi Micro Hei";

// A font of the family at a pixel size (not point size: pictures are pixels).
QFont PixelFont(const QString& family, double pixelSize, bool bold = false, bool italic = false);

// A text outline laid out with its baseline centred at (cx, baseline).
QPainterPath CentredTextPath(const QString& text, const QFont& font, double cx, double baseline);
// The largest pixel size, not above maxSize, at which the text fits width.
double FitFontSize(const QString& text, const QString& family, bool bold, double maxSize, double width);

// Text with a dark outline and a vertical gradient fill, centred in rect.
void DrawOutlinedText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
                      QColor top, QColor bottom, QColor outline, double outlineWidth);

// A lighter or darker shade by a factor (1.0 keeps the colour).
QColor Shade(QColor colour, double factor);

// A small reproducible generator for textures (xorshift).
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    std::uint32_t Next();
    // Uniform in [0, 1).
    double Unit() { return (Next() >> 8) / double(1u << 24); }

  private:
    std::uint32_t state_;
};

// A five-pointed star centred at c with outer radius r.
QPainterPath StarPath(QPointF c, double r, double innerRatio = 0.42, int points = 5);

} // namespace quor::assetgen
