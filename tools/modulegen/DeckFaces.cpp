/*
 * Renders card faces for a deck look, either from an installed SVG deck or painted from a
 * PaintedStyle. DeckFace tries the SvgDecks cache first and falls back to PaintedFace when the
 * folder is empty or the card comes back null. PaintedFace picks a Layout for small, large or
 * narrow faces. It paints the ground, then the ace, court panel or pip grid, and last the two
 * corner indices. All painting is in layout units while the canvas carries a device pixel ratio,
 * so one set of coordinates serves every density.
 */
#include "tools/modulegen/DeckFaces.h"

#include "tools/assetgen/CourtCards.h"
#include "tools/assetgen/Paint.h"
#include "tools/assetgen/PipLayout.h"
#include "tools/assetgen/Suits.h"

#include <QDir>
#include <QHash>
#include <QLinearGradient>
#include <QMutex>
#include <QRadialGradient>
#include <QSvgRenderer>
#include <cmath>
#include <memory>
#include <vector>

namespace quor::modulegen {

using namespace assetgen;

namespace {

Suit SuitOf(int suit) {
    return kSuits[suit];
}

// Face geometry in layout units. w and h are the face size and radius its corner rounding, and the
// index fields place the corner rank and pip. pipLeft..pipRight and pipTop..pipBottom span the pip
// centres, pipSize and acePip are symbol sides, court is the picture panel, and border selects a
// bordered rounded card over an opaque rectangle.
struct Layout {
    double w, h, radius, indexCx, indexTop, indexSize, indexPip;
    double pipLeft, pipRight, pipTop, pipBottom, pipSize, acePip;
    QRectF court;
    bool border;
};

// The classic layout, stretched to the face's width.
Layout LayoutFor(bool large, bool narrow) {
    Layout l;
    if (!large) {
        // Small faces have no corner radius and no border, so Ground fills them edge to edge.
        l = {kSmallW, kSmallH, 0, 7.5, 3, 10.5, 8, 21, 48, 14.5, 79.5, 13, 34, QRectF(15.5, 4.5, 38, 85),
             false};
        if (narrow) {
            // The slot stays 69 wide: the narrow design gets a little more air at the sides.
            l.pipLeft = 23;
            l.pipRight = 46;
            l.pipSize = 12;
        }
        return l;
    }
    // Large faces are bordered with an 8-unit corner radius. The narrow variant changes the width,
    // the horizontal placements and the pip sizes, but keeps the height and the pip rows.
    l = {kLargeW, kLargeH, 8, 14, 8, 19, 14, 42, 104, 33, 165, 29, 64, QRectF(28.5, 10.5, 89, 177), true};
    if (narrow) {
        const double k = double(kNarrowW) / kLargeW;
        l.w = kNarrowW;
        l.indexCx = 12.5;
        l.pipLeft = 38;
        l.pipRight = 88;
        l.pipSize = 26;
        l.acePip = 58;
        l.court = QRectF(25.5, 10.5, 75, 177);
        (void)k;
    }
    return l;
}

// One suit symbol in the deck's pip style.
void Symbol(QPainter& p, const PaintedStyle& s, int suit, const QRectF& r, bool inverted) {
    const QColor ink = s.inks[suit];
    // Solid and Shadowed use the ink directly. Gradient runs along the diagonal from a lighter
    // shade at the top left to a darker one.
    switch (s.pips) {
    case PipStyle::Solid:
        DrawSuit(p, SuitOf(suit), r, QBrush(ink), inverted);
        break;
    case PipStyle::Gradient: {
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, Shade(ink, 1.45));
        g.setColorAt(1, Shade(ink, 0.8));
        DrawSuit(p, SuitOf(suit), r, QBrush(g), inverted);
        break;
    }
    case PipStyle::Outlined: {
        // A pale fill inside a strong outline.
        QPainterPath path = SuitPath(SuitOf(suit));
        // The transform centres a 100-unit square on r, turns it when inverted, and scales it to
        // the shorter side. For a 13-unit pip the scale is 0.13 and the pen about 1.08.
        const double side = std::min(r.width(), r.height());
        QTransform t;
        t.translate(r.center().x(), r.center().y());
        if (inverted) t.rotate(180);
        t.scale(side / 100.0, side / 100.0);
        t.translate(-50, -50);
        p.save();
        p.setPen(QPen(ink, std::max(0.8, side / 12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Shade(ink, 2.6).lighter(120));
        // The fill is the ink at alpha 60 under the full-strength outline.
        QColor fill = ink;
        fill.setAlpha(60);
        p.setBrush(fill);
        p.drawPath(t.map(path));
        p.restore();
        break;
    }
    case PipStyle::Shadowed: {
        QColor shadow(0, 0, 0, 70);
        // The shadow is offset by a fourteenth of the width, at least 0.6; a 29-unit pip casts it
        // 2.07 down and right. It is drawn first so that the pip covers it.
        const double off = std::max(0.6, r.width() / 14);
        DrawSuit(p, SuitOf(suit), r.translated(off, off), QBrush(shadow), inverted);
        DrawSuit(p, SuitOf(suit), r, QBrush(ink), inverted);
        break;
    }
    }
}

void Ground(QPainter& p, const PaintedStyle& s, const Layout& l) {
    // Borderless faces fill their whole rectangle, and the optional inner frame is inset 2.5
    // units.
    if (!l.border) {
        p.fillRect(QRectF(0, 0, l.w, l.h), s.ground);
        if (s.innerFrame) {
            p.setPen(QPen(s.accent, 0.8));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(2.5, 2.5, l.w - 5, l.h - 5));
        }
        return;
    }
    p.setPen(QPen(s.border, 1.2));
    p.setBrush(s.ground);
    // The outer rectangle is inset by half the 1.2 pen so the stroke stays on the canvas. The
    // inner frame sits 4.5 in, with its radius shrunk by 3 to stay concentric.
    p.drawRoundedRect(QRectF(0.6, 0.6, l.w - 1.2, l.h - 1.2), l.radius, l.radius);
    if (s.innerFrame) {
        p.setPen(QPen(s.accent, 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(4.5, 4.5, l.w - 9, l.h - 9), l.radius - 3, l.radius - 3);
    }
}

QString IndexText(int rank) {
    return RankIndex(rank);
}

void Indices(QPainter& p, const PaintedStyle& s, const Layout& l, int suit, int rank) {
    QFont font = PixelFont(s.indexFamily, l.indexSize / 0.68, s.indexBold);
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, IndexText(rank));
    const QPainterPath placed = PlaceIndex(glyphs, l.indexCx, l.indexTop, l.indexSize);
    const QRectF pipRect = IndexPipRect(l.indexCx, l.indexTop, l.indexSize, l.indexPip);
    // The second pass turns the painter 180 degrees about the face's centre, so the same index
    // appears upside down in the opposite corner.
    for (int turn = 0; turn < 2; ++turn) {
        p.save();
        if (turn == 1) {
            p.translate(l.w, l.h);
            p.rotate(180);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(s.inks[suit]);
        p.drawPath(placed);
        DrawSuit(p, SuitOf(suit), pipRect, QBrush(s.inks[suit]));
        p.restore();
    }
}

void Pips(QPainter& p, const PaintedStyle& s, const Layout& l, int suit, int rank) {
    for (const Pip& pip : PipPositions(rank)) {
        // Pip positions are fractions of the pip span: in the small layout x = 0.5 gives 21 + 27 *
        // 0.5 = 34.5, and y = 1 gives 79.5.
        const double cx = l.pipLeft + (l.pipRight - l.pipLeft) * pip.x;
        const double cy = l.pipTop + (l.pipBottom - l.pipTop) * pip.y;
        // Pips on the lower half are inverted to face the other end of the card; a pip exactly at
        // 0.5 stays upright.
        Symbol(p, s, suit, QRectF(cx - l.pipSize / 2, cy - l.pipSize / 2, l.pipSize, l.pipSize), pip.y > 0.5);
    }
}

void Ace(QPainter& p, const PaintedStyle& s, const Layout& l, int suit) {
    const QPointF c(l.w / 2, l.h / 2);
    const double side = l.acePip;
    // A ring in the accent colour behind the big pip sets the aces apart.
    p.save();
    p.setPen(QPen(s.accent, std::max(0.7, side / 40)));
    p.setBrush(Qt::NoBrush);
    // With the small ace pip of 34 the ring radius is 26.52 and its pen 0.85. Styles with an inner
    // frame get a second ring at 0.7.
    p.drawEllipse(c, side * 0.78, side * 0.78);
    if (s.innerFrame) p.drawEllipse(c, side * 0.7, side * 0.7);
    p.restore();
    Symbol(p, s, suit, QRectF(c.x() - side / 2, c.y() - side / 2, side, side), false);
}

QImage TurnHue(const QImage& source, int degrees) {
    // Zero degrees returns the source unchanged, without converting its format.
    if (degrees == 0) return source;
    QImage out = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            QColor c = QColor::fromRgba(row[x]);
            int h, sat, v, a;
            c.getHsv(&h, &sat, &v, &a);
            // Qt reports hue -1 for achromatic colours, so those pixels and any with low
            // saturation keep their colour.
            if (h < 0 || sat < 40) continue;                          // greys and the outline stay
            if (h >= 15 && h <= 50 && sat < 120 && v > 170) continue; // and so do faces and hands
            // The hue wraps at 360: hue 300 turned by 90 becomes 30.
            c.setHsv((h + degrees) % 360, sat, v, a);
            row[x] = c.rgba();
        }
    }
    return out;
}

QString CourtLetter(int rank) {
    // Ranks 11 and 12 give J and Q; every other value gives K.
    return rank == 11 ? "J" : rank == 12 ? "Q" : "K";
}

// A crown (king), a diadem (queen) or a plumed cap (jack) above the letter.
void Headgear(QPainter& p, int rank, const QRectF& r, QColor gold, QColor ink) {
    QPainterPath path;
    const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
    // Rank 13 gets a three-point crown, 12 a two-curve peak and anything else the cap. All three
    // end in the same gold-gradient fill with a dark outline.
    if (rank == 13) {
        path.moveTo(x, y + h);
        path.lineTo(x, y + h * 0.35);
        path.lineTo(x + w * 0.25, y + h * 0.7);
        path.lineTo(x + w * 0.5, y);
        path.lineTo(x + w * 0.75, y + h * 0.7);
        path.lineTo(x + w, y + h * 0.35);
        path.lineTo(x + w, y + h);
        path.closeSubpath();
    } else if (rank == 12) {
        path.moveTo(x, y + h);
        path.cubicTo(x + w * 0.1, y + h * 0.3, x + w * 0.3, y + h * 0.5, x + w * 0.5, y);
        path.cubicTo(x + w * 0.7, y + h * 0.5, x + w * 0.9, y + h * 0.3, x + w, y + h);
        path.closeSubpath();
    } else {
        // A cap: a low crown on a wide brim, with a feather laid over it.
        path.addRoundedRect(QRectF(x, y + h * 0.72, w, h * 0.28), h * 0.14, h * 0.14);
        path.moveTo(x + w * 0.2, y + h * 0.78);
        path.cubicTo(x + w * 0.22, y + h * 0.2, x + w * 0.78, y + h * 0.2, x + w * 0.8, y + h * 0.78);
        path.closeSubpath();
        path = path.simplified();
        QPainterPath feather;
        // The feather reaches 1.05 of the width, just past r's right edge. It is drawn before the
        // cap so the cap covers its base.
        feather.moveTo(x + w * 0.55, y + h * 0.5);
        feather.cubicTo(x + w * 0.8, y, x + w * 1.05, y + h * 0.05, x + w * 1.02, y + h * 0.3);
        feather.cubicTo(x + w * 0.9, y + h * 0.2, x + w * 0.75, y + h * 0.35, x + w * 0.55, y + h * 0.5);
        p.save();
        p.setPen(QPen(ink, std::max(0.5, w / 40)));
        p.setBrush(QColor(0xF4, 0xF0, 0xE8));
        p.drawPath(feather);
        p.restore();
    }
    p.save();
    p.setPen(QPen(ink, std::max(0.6, w / 30), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, Shade(gold, 1.3));
    g.setColorAt(1, Shade(gold, 0.8));
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

void Court(QPainter& p, const PaintedStyle& s, const Layout& l, int suit, int rank) {
    const QRectF f = l.court;
    const QColor ink = s.inks[suit];
    const QColor gold(0xE8, 0xB1, 0x30);
    switch (s.courts) {
    case CourtStyle::Figure: {
        // The figure at the face's own pixel density, so that a dense face stays sharp.
        const qreal ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
        // Two extra units and the 0.5 offset give the antialiased edge room inside the canvas.
        // Drawing it back 0.5 up and left restores the panel position.
        QImage figure = NewCanvas(qRound((std::ceil(f.width()) + 2) * ratio),
                                  qRound((std::ceil(f.height()) + 2) * ratio));
        figure.setDevicePixelRatio(ratio);
        {
            QPainter fp(&figure);
            PrepareHighQuality(fp);
            DrawCourtFigure(fp, SuitOf(suit), rank, QRectF(0.5, 0.5, f.width(), f.height()));
        }
        // The figure's hue is turned by the style's courtHue before it lands on the face, and the
        // frame is stroked afterwards so it sits on top.
        p.drawImage(QPointF(f.left() - 0.5, f.top() - 0.5), TurnHue(figure, s.courtHue));
        p.setPen(QPen(s.accent, std::max(0.8, f.width() / 60)));
        p.setBrush(Qt::NoBrush);
        p.drawRect(f);
        break;
    }
    case CourtStyle::Emblem: {
        // A panel in the accent colour with the headgear, the letter and the suit.
        QLinearGradient g(f.topLeft(), f.bottomLeft());
        // The panel is lighter at both ends and plain accent in the middle.
        g.setColorAt(0, Shade(s.accent, 1.5));
        g.setColorAt(0.5, s.accent);
        g.setColorAt(1, Shade(s.accent, 1.5));
        p.setPen(QPen(Shade(s.accent, 0.6), std::max(0.8, f.width() / 50)));
        p.setBrush(g);
        p.drawRoundedRect(f, f.width() / 10, f.width() / 10);
        const double w = f.width();
        // Each half draws the headgear, the letter and a small suit in the top half of the panel.
        // The second pass rotates 180 degrees about the panel centre, so the card reads the same
        // either way up.
        for (int half = 0; half < 2; ++half) {
            p.save();
            if (half == 1) {
                p.translate(f.center());
                p.rotate(180);
                p.translate(-f.center());
            }
            const QRectF top(f.left(), f.top(), w, f.height() / 2);
            Headgear(p, rank,
                     QRectF(top.center().x() - w * 0.3, top.top() + top.height() * 0.08, w * 0.6,
                            top.height() * 0.28),
                     gold, QColor(0x30, 0x20, 0x10));
            QFont font = PixelFont(s.indexFamily, top.height() * 0.5, true);
            const QPainterPath letter = CentredTextPath(CourtLetter(rank), font, top.center().x(),
                                                        top.bottom() - top.height() * 0.12);
            p.setPen(QPen(QColor(0x20, 0x10, 0x10), std::max(0.6, w / 45)));
            p.setBrush(QColor(0xFF, 0xFA, 0xF0));
            p.drawPath(letter);
            const double ps = w * 0.2;
            p.setPen(Qt::NoPen);
            DrawSuit(p, SuitOf(suit), QRectF(f.left() + w * 0.07, top.top() + top.height() * 0.42, ps, ps),
                     QBrush(QColor(0xFF, 0xFA, 0xF0)));
            p.restore();
        }
        p.setPen(QPen(QColor(0xFF, 0xFA, 0xF0, 200), std::max(0.6, w / 70)));
        // A pale line across the centre divides the two halves.
        p.drawLine(QPointF(f.left() + w * 0.1, f.center().y()), QPointF(f.right() - w * 0.1, f.center().y()));
        break;
    }
    case CourtStyle::Monogram: {
        // The letter fills the panel, the suit sits in its counter and the
        // headgear on top; drawn once upright.
        p.setPen(QPen(s.accent, std::max(0.8, f.width() / 60)));
        p.setBrush(Qt::NoBrush);
        p.drawRect(f);
        QFont font = PixelFont(s.indexFamily, f.height() * 0.62, true);
        const QPainterPath letter =
            CentredTextPath(CourtLetter(rank), font, f.center().x(), f.bottom() - f.height() * 0.2);
        QLinearGradient g(f.topLeft(), f.bottomLeft());
        g.setColorAt(0, Shade(ink, 1.3));
        g.setColorAt(1, Shade(ink, 0.75));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(letter);
        const double hw = f.width() * 0.6;
        Headgear(p, rank, QRectF(f.center().x() - hw / 2, f.top() + f.height() * 0.05, hw, f.height() * 0.14),
                 gold, QColor(0x30, 0x20, 0x10));
        const double ps = f.width() * 0.32;
        // The suit sits low in the letter, drawn in the deck's own pip style.
        Symbol(p, s, suit, QRectF(f.center().x() - ps / 2, f.bottom() - f.height() * 0.17, ps, ps), false);
        break;
    }
    case CourtStyle::Silhouette: {
        // A large suit symbol with the crowned letter cut out of it.
        p.setPen(QPen(s.accent, std::max(0.8, f.width() / 60)));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(f, f.width() / 8, f.width() / 8);
        const double side = f.width() * 0.92;
        const QRectF big(f.center().x() - side / 2, f.center().y() - side / 2 + f.height() * 0.06, side,
                         side);
        Symbol(p, s, suit, big, false);
        QFont font = PixelFont(s.indexFamily, side * 0.5, true);
        p.setPen(Qt::NoPen);
        // The letter is filled with the ground colour over the big symbol, so it reads as cut out
        // of it.
        p.setBrush(s.ground);
        p.drawPath(
            CentredTextPath(CourtLetter(rank), font, big.center().x(), big.center().y() + side * 0.17));
        const double hw = f.width() * 0.55;
        Headgear(p, rank, QRectF(f.center().x() - hw / 2, f.top() + f.height() * 0.08, hw, f.height() * 0.16),
                 gold, QColor(0x30, 0x20, 0x10));
        break;
    }
    }
}

QImage PaintedFace(const PaintedStyle& s, int suit, int rank, bool large, bool narrow, int ratio) {
    const Layout l = LayoutFor(large, narrow);
    // The canvas is the layout size times ratio, and its device pixel ratio lets all the painting
    // below use layout units.
    const int w = int(l.w) * ratio, h = int(l.h) * ratio;
    // Bordered faces start from NewCanvas, so the area outside the rounded corners stays as
    // NewCanvas leaves it; borderless faces start filled with the ground.
    QImage image = l.border ? NewCanvas(w, h) : NewOpaqueCanvas(w, h, s.ground);
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    PrepareHighQuality(p);
    Ground(p, s, l);
    // Rank 14 is the ace, 11 to 13 are the courts and anything else gets pips. The indices come
    // last so that nothing covers them.
    if (rank == 14)
        Ace(p, s, l, suit);
    else if (rank >= 11)
        Court(p, s, l, suit, rank);
    else
        Pips(p, s, l, suit, rank);
    Indices(p, s, l, suit, rank);
    p.end();
    return image;
}

// The SVG decks are loaded once and each card rendered once at the large
// size; the small face is taken from that rendering.
class SvgDecks {
  public:
    // A function-local static, created on first use and shared by every caller.
    static SvgDecks& Instance() {
        static SvgDecks decks;
        return decks;
    }
    // Null when the deck is not installed.
    QImage Card(const QString& folder, int suit, int rank, bool narrow, int ratio) {
        // One mutex guards both caches for the whole call, including any rendering.
        QMutexLocker lock(&mutex_);
        // The key joins folder, suit, rank and ratio, for example deck/1/12/2.
        const QString key =
            folder + "/" + QString::number(suit) + "/" + QString::number(rank) + "/" + QString::number(ratio);
        // Null results are cached as well, so a card missing from the deck is looked up only once.
        if (auto it = cards_.find(key); it != cards_.end()) return *it;
        QSvgRenderer* renderer = Renderer(folder);
        QImage image;
        if (renderer) {
            static const char* kSuitIds[4] = {"heart", "diamond", "club", "spade"};
            static const char* kCourtIds[3] = {"jack", "queen", "king"};
            // Ids pair the rank with the suit name: rank 14 with suit 3 gives 1_spade, rank 12
            // with suit 1 gives queen_diamond, and rank 7 with suit 0 gives 7_heart.
            const QString rankId = rank == 14   ? "1"
                                   : rank >= 11 ? kCourtIds[rank - 11]
                                                : QString::number(rank);
            const QString id = rankId + "_" + kSuitIds[suit];
            if (renderer->elementExists(id)) {
                const int w = narrow ? kNarrowW : kLargeW;
                // SVG cards are always rendered at the large height; only the width follows
                // narrow.
                image = NewCanvas(w * ratio, kLargeH * ratio);
                image.setDevicePixelRatio(ratio);
                QPainter p(&image);
                PrepareHighQuality(p);
                renderer->render(&p, id, QRectF(0, 0, w, kLargeH));
            }
        }
        cards_.insert(key, image);
        return image;
    }

  private:
    QSvgRenderer* Renderer(const QString& folder) {
        if (auto it = renderers_.find(folder); it != renderers_.end()) return it->second.get();
        const QDir dir(SvgDeckRoot() + "/" + folder);
        // The first SVG or compressed SVG file in name order is taken as the deck.
        const QStringList files = dir.entryList({"*.svgz", "*.svg"}, QDir::Files, QDir::Name);
        std::unique_ptr<QSvgRenderer> r;
        if (!files.isEmpty()) {
            r = std::make_unique<QSvgRenderer>(dir.filePath(files.first()));
            if (!r->isValid()) r.reset();
        }
        QSvgRenderer* raw = r.get();
        // A null entry is stored when there is no file or it fails to parse, so the folder is not
        // scanned again.
        renderers_[folder] = std::move(r);
        return raw;
    }

    QMutex mutex_;
    // Renderers are owned per folder for the singleton's lifetime; cards_ holds every rendered
    // face by key.
    std::map<QString, std::unique_ptr<QSvgRenderer>> renderers_;
    QHash<QString, QImage> cards_;
};

} // namespace

QImage DeckFace(const DeckLook& look, int suit, int rank, bool large, bool narrow, int ratio) {
    if (!look.svgFolder.isEmpty()) {
        // Small faces are cut from a ratio-1 rendering, so the ratio only reaches large SVG cards.
        const QImage card = SvgDecks::Instance().Card(look.svgFolder, suit, rank, narrow, large ? ratio : 1);
        if (!card.isNull()) {
            if (large) return card;
            // The small slot is opaque and sits inside the table's own outline:
            // the card's printed border falls just outside it.
            QImage small = NewOpaqueCanvas(kSmallW, kSmallH, Qt::white);
            QPainter p(&small);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // The card is scaled two units larger in each direction and drawn at -1,-1, which
            // trims one unit from each side.
            const QImage scaled =
                card.scaled(kSmallW + 2, kSmallH + 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            p.drawImage(-1, -1, scaled);
            p.end();
            return small;
        }
    }
    // Reached when the look has no SVG folder or the SVG card came back null.
    return PaintedFace(look.painted, suit, rank, large, narrow, ratio);
}

QImage DeckSuitIcon(const DeckLook& look, int suit) {
    QImage image = NewCanvas(20, 20);
    QPainter p(&image);
    PrepareHighQuality(p);
    PaintedStyle s = look.painted;
    // With an SVG deck the icon always uses solid pips, whatever the painted style says.
    if (!look.svgFolder.isEmpty()) s.pips = PipStyle::Solid;
    // The 17-unit symbol sits 1.5 in from each edge of the 20 x 20 icon.
    Symbol(p, s, suit, QRectF(1.5, 1.5, 17, 17), false);
    p.end();
    return image;
}

} // namespace quor::modulegen
