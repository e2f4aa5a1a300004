#include "ui/table/CardPainter.h"

#include <QPainter>
#include <QPainterPath>

namespace quor {

void CardPainter::SetGeometry(const Geometry& geometry) {
    if (geometry.CardW != geometry_.CardW || geometry.CardH != geometry_.CardH) scaled_.clear();
    geometry_ = geometry;
}

void CardPainter::DrawOutline(QPainter& p, int x, int y, bool dottedCorners) {
    p.setPen(Qt::black);
    p.drawLine(x + 2, y, x + 68, y);
    p.drawLine(x + 2, y + 95, x + 68, y + 95);
    p.drawLine(x, y + 2, x, y + 93);
    p.drawLine(x + 70, y + 2, x + 70, y + 93);
    if (dottedCorners) {
        p.drawPoint(x + 1, y + 1);
        p.drawPoint(x + 69, y + 1);
        p.drawPoint(x + 1, y + 94);
        p.drawPoint(x + 69, y + 94);
    }
}

void CardPainter::DrawCard(QPainter& p, int x, int y, CardCode code, const DeckPictures& deck) {
    const bool realCard = DeckNumberOf(code) != 0;
    if (geometry_.CardSize == 1) {
        if (code.IsNone()) return;
        DrawOutline(p, x, y, code == kCardDottedOutline);
        if (!realCard) return;
        const QImage face = deck.Face ? deck.Face(code) : QImage();
        if (!face.isNull()) p.drawImage(QRect(x + 1, y + 1, 69, 94), face);
        return;
    }
    if (!realCard) return;
    const QImage face = deck.Face ? deck.Face(code) : QImage();
    if (!face.isNull()) DrawScaledPicture(p, x, y, face, true, geometry_.CardH, geometry_.CardW);
}

void CardPainter::DrawBack(QPainter& p, int x, int y, const DeckPictures& deck) {
    if (deck.Back.isNull()) return;
    if (geometry_.CardSize == 1) {
        DrawOutline(p, x, y, false);
        p.drawImage(QRect(x + 1, y + 1, 69, 94), deck.Back);
        return;
    }
    DrawScaledPicture(p, x, y, deck.Back, true, geometry_.CardH, geometry_.CardW);
}

void CardPainter::DrawScaledPicture(QPainter& p, int x, int y, const QImage& picture, bool roundCorners,
                                    int height, int width) {
    if (picture.width() == width && picture.height() == height && !roundCorners) {
        p.drawImage(x, y, picture);
        return;
    }
    const QString key = QString::number(picture.cacheKey()) + ':' + QString::number(width) + 'x' +
                        QString::number(height) + (roundCorners ? "r" : "");
    auto it = scaled_.find(key);
    if (it == scaled_.end()) {
        // Rendered over black, resampled, then the corners outside the rounded
        // rectangle made transparent.
        QImage solid(picture.size(), QImage::Format_RGB32);
        solid.fill(Qt::black);
        {
            QPainter over(&solid);
            over.drawImage(0, 0, picture);
        }
        const QImage resampled =
            picture.size() == QSize(width, height)
                ? solid
                : solid.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QImage result(width, height, QImage::Format_ARGB32_Premultiplied);
        result.fill(Qt::transparent);
        {
            QPainter into(&result);
            into.setRenderHint(QPainter::Antialiasing);
            if (roundCorners) {
                const double radius = geometry_.MapLen(8) / 2.0;
                QPainterPath shape;
                shape.addRoundedRect(QRectF(0, 0, width, height), radius, radius);
                into.setClipPath(shape);
            }
            into.drawImage(0, 0, resampled);
        }
        it = scaled_.insert(key, result);
    }
    p.drawImage(x, y, *it);
}

} // namespace quor
