/*
 * Draws single cards and backs at the current card size. Size 1 draws pixel outlines and puts the
 * bitmap in the 69 by 94 slot inside them. Other sizes go through DrawScaledPicture, which keeps
 * each resampled, rounded picture in a cache. The cache key is made of the picture's cache key,
 * the device size and the rounding. SetGeometry empties the cache when the card size changes. On
 * painters with a device pixel ratio above 1 the deck's sharp pictures are preferred when present.
 */
#include "ui/table/CardPainter.h"

#include <QPainter>
#include <QPainterPath>

namespace quor {

void CardPainter::SetGeometry(const Geometry& geometry) {
    // Other geometry changes keep the cache, since its keys already hold the device size.
    if (geometry.CardW != geometry_.CardW || geometry.CardH != geometry_.CardH) scaled_.clear();
    geometry_ = geometry;
}

void CardPainter::DrawOutline(QPainter& p, int x, int y, bool dottedCorners) {
    // Filled pixel rectangles rather than lines: they cover the same pixels at any device pixel ratio.
    const QColor black(Qt::black);
    // The outline is 71 by 96: edges stop two pixels short of each corner, leaving the corners
    // open.
    p.fillRect(QRect(x + 2, y, 67, 1), black);
    p.fillRect(QRect(x + 2, y + 95, 67, 1), black);
    p.fillRect(QRect(x, y + 2, 1, 92), black);
    p.fillRect(QRect(x + 70, y + 2, 1, 92), black);
    if (dottedCorners)
        for (const QPoint corner :
             {QPoint(x + 1, y + 1), QPoint(x + 69, y + 1), QPoint(x + 1, y + 94), QPoint(x + 69, y + 94)})
            p.fillRect(QRect(corner, QSize(1, 1)), black);
}

namespace {

qreal RatioOf(const QPainter& p) {
    // A painter without a device counts as ratio 1.
    return p.device() ? p.device()->devicePixelRatioF() : 1.0;
}

} // namespace

QImage CardPainter::FaceFor(const QPainter& p, CardCode code, const DeckPictures& deck) {
    // The sharp face is used only above ratio 1, when the deck provides one and it returns a
    // picture; otherwise the plain face.
    if (RatioOf(p) > 1 && deck.SharpFace) {
        const QImage sharp = deck.SharpFace(code);
        if (!sharp.isNull()) return sharp;
    }
    return deck.Face ? deck.Face(code) : QImage();
}

QImage CardPainter::BackFor(const QPainter& p, const DeckPictures& deck) {
    return RatioOf(p) > 1 && !deck.SharpBack.isNull() ? deck.SharpBack : deck.Back;
}

void CardPainter::DrawCard(QPainter& p, int x, int y, CardCode code, const DeckPictures& deck) {
    const bool realCard = DeckNumberOf(code) != 0;
    if (geometry_.CardSize == 1) {
        // "##" draws nothing at all, not even an outline.
        if (code.IsNone()) return;
        DrawOutline(p, x, y, code == kCardDottedOutline);
        if (!realCard) return;
        const QImage face = FaceFor(p, code, deck);
        if (!face.isNull()) DrawSlot(p, QRect(x + 1, y + 1, 69, 94), face);
        return;
    }
    // At the larger sizes, codes that are not real cards, the outlines included, draw nothing.
    if (!realCard) return;
    const QImage face = FaceFor(p, code, deck);
    if (!face.isNull()) DrawScaledPicture(p, x, y, face, true, geometry_.CardH, geometry_.CardW);
}

void CardPainter::DrawBack(QPainter& p, int x, int y, const DeckPictures& deck) {
    const QImage back = BackFor(p, deck);
    // Without a back picture nothing is drawn, not even the outline.
    if (back.isNull()) return;
    if (geometry_.CardSize == 1) {
        DrawOutline(p, x, y, false);
        DrawSlot(p, QRect(x + 1, y + 1, 69, 94), back);
        return;
    }
    DrawScaledPicture(p, x, y, back, true, geometry_.CardH, geometry_.CardW);
}

void CardPainter::DrawSlot(QPainter& p, const QRect& slot, const QImage& picture) {
    // Exact on a plain screen; a small picture on a dense screen is smoothed, not blocky.
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(slot, picture);
    p.restore();
}

void CardPainter::DrawScaledPicture(QPainter& p, int x, int y, const QImage& picture, bool roundCorners,
                                    int height, int width) {
    const qreal ratio = RatioOf(p);
    const QSize device(qRound(width * ratio), qRound(height * ratio));
    // Example: width 71 at ratio 2 needs 142 pixels; a picture of exactly that size without
    // rounding is drawn directly and never cached.
    if (picture.size() == device && !roundCorners) {
        QImage exact = picture;
        exact.setDevicePixelRatio(ratio);
        p.drawImage(x, y, exact);
        return;
    }
    // Example key: "123:142x192r" for picture key 123 at 142 by 192 with rounded corners.
    const QString key = QString::number(picture.cacheKey()) + ':' + QString::number(device.width()) + 'x' +
                        QString::number(device.height()) + (roundCorners ? "r" : "");
    auto it = scaled_.find(key);
    if (it == scaled_.end()) {
        // Rendered over black, resampled to the device pixels, then the corners
        // outside the rounded rectangle made transparent.
        QImage solid(picture.size(), QImage::Format_RGB32);
        solid.fill(Qt::black);
        {
            QImage plain = picture;
            // Ratio 1 makes the copy draw at its pixel size onto the solid image.
            plain.setDevicePixelRatio(1);
            QPainter over(&solid);
            over.drawImage(0, 0, plain);
        }
        const QImage resampled = picture.size() == device
                                     ? solid
                                     : solid.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QImage result(device, QImage::Format_ARGB32_Premultiplied);
        result.fill(Qt::transparent);
        {
            QPainter into(&result);
            into.setRenderHint(QPainter::Antialiasing);
            if (roundCorners) {
                // The radius is half of 8 mapped units in device pixels: MapLen(8) = 8 at ratio 2
                // gives 8.
                const double radius = geometry_.MapLen(8) / 2.0 * ratio;
                QPainterPath shape;
                shape.addRoundedRect(QRectF(0, 0, device.width(), device.height()), radius, radius);
                into.setClipPath(shape);
            }
            into.drawImage(0, 0, resampled);
        }
        // With the ratio set, the cached image draws at width by height logical pixels.
        result.setDevicePixelRatio(ratio);
        it = scaled_.insert(key, result);
    }
    p.drawImage(x, y, *it);
}

} // namespace quor
