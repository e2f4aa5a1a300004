/*
 * Paints the interface-language flags onto transparent canvases from Paint.h. DrawFlag maps a
 * three-letter code to a painter for that flag, either the shared Stripes helper or a dedicated
 * function, and then outlines the flag in grey. Flag draws one code into a canvas of exactly the
 * requested size. FlagStrip draws every code from FlagCodes side by side in that order, clipping
 * each cell so strokes cannot spill into a neighbour. Any code not matched in DrawFlag, including
 * "Kor", gets the Korea drawing.
 */
#include "tools/assetgen/Flags.h"

#include "tools/assetgen/Paint.h"

#include <cmath>

namespace quor::assetgen {

namespace {

// Splits r into colours.size() equal bands, left to right when vertical and top to bottom
// otherwise. For example, a width of 30 with three colours gives bands starting at x 0, 10 and 20.
void Stripes(QPainter& p, const QRectF& r, std::initializer_list<QColor> colours, bool vertical) {
    const int n = int(colours.size());
    int i = 0;
    for (const QColor& c : colours) {
        const QRectF band = vertical
                                ? QRectF(r.left() + r.width() * i / n, r.top(), r.width() / n, r.height())
                                : QRectF(r.left(), r.top() + r.height() * i / n, r.width(), r.height() / n);
        // Each band is widened by half a pixel along the stripe direction, so antialiased edges of
        // neighbouring bands overlap instead of leaving a faint seam.
        p.fillRect(band.adjusted(0, 0, vertical ? 0.5 : 0, vertical ? 0 : 0.5), c);
        ++i;
    }
}

void UnionFlag(QPainter& p, const QRectF& r) {
    const QColor blue(0x01, 0x21, 0x69), red(0xC8, 0x10, 0x2E);
    p.fillRect(r, blue);
    // u is one thirtieth of the height, so all widths scale with the flag. The order matters: the
    // white diagonals go first, then the red diagonals, then the white cross and the red cross, so
    // the cross lies on top.
    const double u = r.height() / 30.0;
    p.save();
    // The wide diagonal pens would overhang r without this clip. save/restore stops the clip from
    // cutting the border that DrawFlag draws afterwards.
    p.setClipRect(r);
    p.setPen(QPen(Qt::white, 6 * u));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.setPen(QPen(red, 2 * u));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.fillRect(QRectF(r.center().x() - 5 * u, r.top(), 10 * u, r.height()), Qt::white);
    p.fillRect(QRectF(r.left(), r.center().y() - 5 * u, r.width(), 10 * u), Qt::white);
    p.fillRect(QRectF(r.center().x() - 3 * u, r.top(), 6 * u, r.height()), red);
    p.fillRect(QRectF(r.left(), r.center().y() - 3 * u, r.width(), 6 * u), red);
    p.restore();
}

void ChinaFlag(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(0xDE, 0x29, 0x10));
    // One unit is a twentieth of the height. At height 20, u is 1, so the large star sits at (5,
    // 5) with radius 3 and the small stars have radius 1 at the listed grid points.
    const double u = r.height() / 20.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xDE, 0x00));
    const QPointF o = r.topLeft();
    p.drawPath(StarPath(o + QPointF(5 * u, 5 * u), 3 * u, 0.38));
    const QPointF small[] = {QPointF(10, 2), QPointF(12, 4), QPointF(12, 7), QPointF(10, 9)};
    for (QPointF s : small) p.drawPath(StarPath(o + s * u, 1.0 * u, 0.38));
}

void CzechFlag(QPainter& p, const QRectF& r) {
    Stripes(p, r, {Qt::white, QColor(0xD7, 0x14, 0x1A)}, false);
    QPainterPath wedge;
    wedge.moveTo(r.topLeft());
    // The blue triangle runs from both left corners to the middle of the flag at half its width.
    wedge.lineTo(r.left() + r.width() / 2, r.center().y());
    wedge.lineTo(r.bottomLeft());
    wedge.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x11, 0x45, 0x7E));
    p.drawPath(wedge);
}

void JapanFlag(QPainter& p, const QRectF& r) {
    p.fillRect(r, Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xBC, 0x00, 0x2D));
    // The red disc's radius is 0.3 of the height, so its diameter is 0.6 of the height.
    const double d = r.height() * 0.3;
    p.drawEllipse(r.center(), d, d);
}

void KoreaFlag(QPainter& p, const QRectF& r) {
    p.fillRect(r, Qt::white);
    const QPointF c = r.center();
    const double d = r.height() * 0.25;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xCD, 0x2E, 0x3A));
    // Angles are in sixteenths of a degree. Start 0 with a span of 180 degrees fills the upper
    // half red, and the next pie fills the lower half blue.
    p.drawPie(QRectF(c.x() - d, c.y() - d, 2 * d, 2 * d), 0, 180 * 16);
    p.setBrush(QColor(0x00, 0x47, 0xA0));
    p.drawPie(QRectF(c.x() - d, c.y() - d, 2 * d, 2 * d), 180 * 16, 180 * 16);
    // Half-size discs of the opposite colour, blue on the right and red on the left, make the two
    // halves interlock.
    p.drawEllipse(QPointF(c.x() + d / 2, c.y()), d / 2, d / 2);
    p.setBrush(QColor(0xCD, 0x2E, 0x3A));
    p.drawEllipse(QPointF(c.x() - d / 2, c.y()), d / 2, d / 2);
    // The four trigrams, as short bars at the corners.
    p.setPen(QPen(Qt::black, std::max(0.8, r.height() / 22)));
    // The trigram centres lie 0.3 of the width and 0.3 of the height from the centre. Each has
    // three bars of length 0.16 of the height, spaced 0.35 of a bar length apart.
    const double bx = r.width() * 0.3, by = r.height() * 0.3, len = r.height() * 0.16;
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) {
            const QPointF at = c + QPointF(sx * bx, sy * by);
            p.save();
            p.translate(at);
            // Corners on the main diagonal turn by -33 degrees and the others by +33 degrees, so
            // each group leans toward the centre.
            p.rotate(sx * sy > 0 ? -33 : 33);
            for (int k = -1; k <= 1; ++k)
                p.drawLine(QPointF(-len / 2, k * len * 0.35), QPointF(len / 2, k * len * 0.35));
            p.restore();
        }
}

void DrawFlag(QPainter& p, const QString& code, const QRectF& r) {
    // Codes are compared exactly and case-sensitively. Anything unmatched reaches the final else.
    if (code == "Eng")
        UnionFlag(p, r);
    else if (code == "Rus")
        Stripes(p, r, {Qt::white, QColor(0x00, 0x39, 0xA6), QColor(0xD5, 0x2B, 0x1E)}, false);
    else if (code == "Deu")
        Stripes(p, r, {Qt::black, QColor(0xDD, 0x00, 0x00), QColor(0xFF, 0xCE, 0x00)}, false);
    else if (code == "Fra")
        Stripes(p, r, {QColor(0x00, 0x23, 0x95), Qt::white, QColor(0xED, 0x29, 0x39)}, true);
    else if (code == "Spa")
        Stripes(p, r,
                {QColor(0xAA, 0x15, 0x1B), QColor(0xF1, 0xBF, 0x00), QColor(0xF1, 0xBF, 0x00),
                 QColor(0xAA, 0x15, 0x1B)},
                false);
    else if (code == "Chi")
        ChinaFlag(p, r);
    else if (code == "Ita")
        Stripes(p, r, {QColor(0x00, 0x92, 0x46), Qt::white, QColor(0xCE, 0x2B, 0x37)}, true);
    else if (code == "Cze")
        CzechFlag(p, r);
    else if (code == "Jap")
        JapanFlag(p, r);
    else
        KoreaFlag(p, r);
    // A thin grey edge keeps white flags apart from a white list.
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the 1-pixel pen on pixel centres inside r, so the border is not
    // clipped or blurred across two pixels.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace

QStringList FlagCodes() {
    // FlagStrip follows this order, so position i in the strip is the i-th code here.
    return {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Jap", "Kor"};
}

QImage Flag(const QString& code, int width, int height) {
    QImage image = NewCanvas(width, height);
    QPainter p(&image);
    PrepareHighQuality(p);
    DrawFlag(p, code, QRectF(0, 0, width, height));
    // The painter is ended before the image is returned, so all drawing is finished on it.
    p.end();
    return image;
}

QImage FlagStrip(int width, int height) {
    const QStringList codes = FlagCodes();
    // The strip is ten flag widths wide. At width 30, the Korea cell starts at x 270.
    QImage image = NewCanvas(width * int(codes.size()), height);
    QPainter p(&image);
    PrepareHighQuality(p);
    for (int i = 0; i < codes.size(); ++i) {
        p.save();
        // The clip keeps each flag's strokes, such as the Union diagonals, out of the next cell.
        p.setClipRect(QRect(i * width, 0, width, height));
        DrawFlag(p, codes[i], QRectF(i * width, 0, width, height));
        p.restore();
    }
    p.end();
    return image;
}

} // namespace quor::assetgen
