/*
 * Paints the frames of looping and one-shot GIF animations with QPainter. Every public function
 * hands Build a frame count, one delay for all frames, a loop flag and a lambda that receives the
 * painter and the frame index. Build gives each frame a fresh canvas, so the lambdas keep no state
 * between frames and derive all motion from the index. In the looping ones, the fan, the orbiting
 * suits, the bobbing cloud, the falling drops and the twinkling stars complete whole cycles over
 * the frame count, so the loop joins without a jump. Card pictures, suit glyphs, star paths and
 * fonts come from the shared card and paint helpers.
 */
#include "tools/assetgen/Animations.h"

#include "tools/assetgen/CardBacks.h"
#include "tools/assetgen/CardFaces.h"
#include "tools/assetgen/Paint.h"
#include "tools/assetgen/Suits.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <functional>
#include <numbers>

namespace quor::assetgen {

namespace {

constexpr double kPi = std::numbers::pi;

// Calls draw once per index 0..count-1, in order, each time on a new canvas of the given size with
// the high-quality painter set-up, and appends the frame with delayCs.
GifAnimation Build(QSize size, int count, int delayCs, bool loop,
                   const std::function<void(QPainter&, int)>& draw) {
    GifAnimation a;
    a.size = size;
    a.loop = loop;
    for (int f = 0; f < count; ++f) {
        QImage frame = NewCanvas(size.width(), size.height());
        QPainter p(&frame);
        PrepareHighQuality(p);
        draw(p, f);
        // The painter must finish before the frame is copied into the list, or the stored image
        // could miss the last drawing.
        p.end();
        a.frames.push_back({frame, delayCs});
    }
    return a;
}

// Ease in and out over t in [0, 1].
double Ease(double t) {
    // Cosine ease: t=0 gives 0, t=0.5 gives 0.5, t=1 gives 1. The clamp makes negative t give 0
    // and t above 1 give 1, which the delayed firework bursts rely on.
    return 0.5 - 0.5 * std::cos(std::clamp(t, 0.0, 1.0) * kPi);
}

// Leaves the painter with no pen and this colour as its brush, so callers must set the pen again
// before stroking anything more.
void Sparkle(QPainter& p, QPointF c, double r, QColor colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(StarPath(c, r, 0.25, 4));
}

// Keeps the aspect ratio and rounds the width to whole pixels, so 70 gives a card 70 px wide.
QImage ScaledCard(const QImage& card, double width) {
    return card.scaledToWidth(int(std::lround(width)), Qt::SmoothTransformation);
}

} // namespace

GifAnimation MenuFanAnimation() {
    const QImage cards[] = {LargeFace(Suit::Spades, 10), LargeFace(Suit::Clubs, kJack),
                            LargeFace(Suit::Diamonds, kQueen), LargeFace(Suit::Hearts, kKing),
                            LargeFace(Suit::Spades, kAce)};
    std::vector<QImage> small;
    for (const QImage& c : cards) small.push_back(ScaledCard(c, 70));
    // 0..9 opening, 10..13 held open, 14..21 closing, 22..23 closed.
    return Build(QSize(160, 200), 24, 9, true, [&](QPainter& p, int f) {
        // Frames 22 and 23 keep 0, so the hand is closed there. Closing example: f=14 gives
        // 1-Ease(0.125), about 0.96, and f=21 gives 1-Ease(1)=0.
        double open = 0;
        if (f < 10)
            open = Ease(f / 9.0);
        else if (f < 14)
            open = 1;
        else if (f < 22)
            open = 1 - Ease((f - 13) / 8.0);
        // The cards turn round a point low in the hand, so the open fan
        // fills the frame.
        const QPointF pivot(80, 192);
        for (int i = 0; i < 5; ++i) {
            p.save();
            p.translate(pivot);
            // Card i turns by (i-2)*11 degrees at full open, so the five cards sit at -22, -11, 0,
            // 11 and 22 degrees. When closed they all lie at 0 and stack into one card.
            p.rotate((i - 2) * 11 * open);
            // x -35 is half of the 70 px card width, so each card is centred on the pivot's
            // vertical line; its top lies 134 px above the pivot. Later cards are drawn over
            // earlier ones.
            p.drawImage(QPointF(-35, -134), small[std::size_t(i)]);
            p.restore();
        }
    });
}

GifAnimation MenuFlipAnimation() {
    const QImage back = ScaledCard(LargeBack(1), 80);
    const QImage face = ScaledCard(LargeFace(Suit::Hearts, kAce), 80);
    constexpr int count = 24;
    return Build(QSize(160, 200), count, 8, true, [&](QPainter& p, int f) {
        const QPointF c(80, 100);
        // Suits circling round the card.
        for (int i = 0; i < 4; ++i) {
            // The four suits are a quarter turn apart and complete one orbit in 24 frames, on an
            // ellipse 62 px wide and 80 px tall in radius.
            const double a = 2 * kPi * (f / double(count) + i / 4.0);
            const QPointF at(c.x() + 62 * std::cos(a), c.y() + 80 * std::sin(a));
            // The size runs from 14 to 22 px. It is largest where sin(a) is 1, which in Qt's
            // downward y is the bottom of the orbit.
            const double side = 18 + 4 * std::sin(a);
            QRadialGradient halo(at, side);
            halo.setColorAt(0, QColor(255, 255, 255, 200));
            halo.setColorAt(1, QColor(255, 255, 255, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(halo);
            // The disc's radius is 0.8 of the gradient radius, so its edge stays faintly white
            // instead of fading fully out.
            p.drawEllipse(at, side * 0.8, side * 0.8);
            DrawSuit(p, kSuits[std::size_t(i)], QRectF(at.x() - side / 2, at.y() - side / 2, side, side));
        }
        // The card turns once per loop: width follows |cos|, the face shows
        // while the front is towards us.
        const double angle = 2 * kPi * f / count;
        const double sx = std::cos(angle);
        // Face for angle below a quarter turn or from three quarters on, back otherwise. With 24
        // frames, frames 0..5 and 18..23 show the face and frames 6..17 show the back; at f=6 the
        // sum is exactly pi, so the back is chosen.
        const QImage& side = std::abs(std::fmod(angle + kPi / 2, 2 * kPi)) < kPi ? face : back;
        p.save();
        p.translate(c);
        // At f=6 and f=18 the cosine is 0. The 0.04 floor draws a thin sliver there rather than a
        // zero-width scale.
        p.scale(std::max(0.04, std::abs(sx)), 1.0);
        p.drawImage(QPointF(-side.width() / 2.0, -side.height() / 2.0), side);
        p.restore();
    });
}

namespace {

// Draws a gold cup whose foot rests at base, scaled by k. Unscaled, it spans from y=-96 at the
// bowl rim down to y=-2 at the foot. The horizontal dark-light-gold-dark gradient shades both the
// bowl and the handle strokes like a rounded surface.
void Cup(QPainter& p, QPointF base, double k) {
    const QColor light(0xFF, 0xF2, 0xA8), gold(0xE8, 0xB0, 0x28), dark(0x8A, 0x5A, 0x08);
    p.save();
    p.translate(base);
    p.scale(k, k);
    QLinearGradient g(-30, 0, 30, 0);
    g.setColorAt(0, dark);
    g.setColorAt(0.35, light);
    g.setColorAt(0.6, gold);
    g.setColorAt(1, dark);
    p.setPen(QPen(QColor(0x5A, 0x38, 0x04), 1.2));
    p.setBrush(Qt::NoBrush);
    QPen handlePen(g, 5);
    p.setPen(handlePen);
    // Qt arc angles are in sixteenths of a degree. The left handle sweeps 180 degrees from the top
    // through the left side, and the right one from -90 to +90 through the right side.
    p.drawArc(QRectF(-40, -88, 22, 30), 90 * 16, 180 * 16);
    p.drawArc(QRectF(18, -88, 22, 30), -90 * 16, 180 * 16);
    p.setPen(QPen(QColor(0x5A, 0x38, 0x04), 1.2));
    p.setBrush(g);
    QPainterPath bowl;
    bowl.moveTo(-30, -96);
    bowl.lineTo(30, -96);
    bowl.cubicTo(30, -62, 16, -48, 5, -44);
    bowl.lineTo(5, -24);
    bowl.lineTo(-5, -24);
    bowl.lineTo(-5, -44);
    bowl.cubicTo(-16, -48, -30, -62, -30, -96);
    bowl.closeSubpath();
    p.drawPath(bowl);
    p.drawRoundedRect(QRectF(-20, -24, 40, 9), 3, 3);
    p.drawRoundedRect(QRectF(-26, -15, 52, 13), 3, 3);
    QPainterPath one;
    one.addText(0, 0, PixelFont(kSerifFamily, 30, true), "1");
    // Centres the numeral's outline on (0,-72), on the face of the bowl.
    one.translate(QPointF(0, -72) - one.boundingRect().center());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8A, 0x1C, 0x10));
    p.drawPath(one);
    p.restore();
}

} // namespace

GifAnimation BestResultAnimation() {
    // Frames 0..14 the cup rises, 15..25 fireworks open above it; the last
    // frame is the one the dialog rests on.
    return Build(QSize(100, 200), 26, 8, false, [](QPainter& p, int f) {
        const double rise = Ease(std::min(1.0, f / 14.0));
        // The foot's y is 196+(1-rise)*110-rise*8. At f=0 it is 306, which puts the whole cup
        // below the 200 px frame. From f=14 on it is 188, so the scaled rim sits near y=102.
        Cup(p, QPointF(50, 200 - 4 + (1 - rise) * 110 - rise * 8), 0.9);
        if (f >= 12) {
            // t climbs from 0 at f=12 to 1 at f=22 and then holds. Frames 22..25 are therefore
            // identical and form the resting picture.
            const double t = std::min(1.0, (f - 12) / 10.0);
            const QColor colours[] = {QColor(0xFF, 0x40, 0x40), QColor(0x40, 0xA0, 0xFF),
                                      QColor(0xFF, 0xE0, 0x40)};
            const QPointF centres[] = {QPointF(30, 40), QPointF(72, 30), QPointF(52, 62)};
            for (int b = 0; b < 3; ++b) {
                // Each burst starts 0.15 later. At t=1 the third burst has Ease(0.7), about 0.79,
                // so it ends near radius 21.5 against 26 for the first.
                const double open = Ease(t - b * 0.15);
                const double r = 4 + 22 * open;
                // Trails from the centre, then a star at each tip.
                p.setPen(QPen(Shade(colours[b], 1.3), 1.6, Qt::SolidLine, Qt::RoundCap));
                for (int i = 0; i < 10; ++i) {
                    // Ten spokes 36 degrees apart, turned by b radians per burst so the three
                    // bursts do not line up.
                    const double a = i * kPi / 5 + b;
                    const QPointF dir(std::cos(a), std::sin(a));
                    p.drawLine(centres[b] + dir * (r * 0.45), centres[b] + dir * (r * 0.9));
                    Sparkle(p, centres[b] + dir * r, 4.5, colours[b]);
                }
            }
        }
    });
}

GifAnimation GoodResultAnimation() {
    // The medal swings on its ribbon with a dying swing and rests, upright,
    // on frame 24.
    return Build(QSize(100, 200), 25, 8, false, [](QPainter& p, int f) {
        const double damp = std::exp(-f / 7.0);
        // The swing starts at 28 degrees and decays by e every 7 frames; by f=23 it is well under
        // a degree. Frame 24 is forced to 0 so the rest is exactly upright.
        const double angle = f == 24 ? 0 : 28 * damp * std::cos(f * 0.75);
        p.save();
        // The pivot is the top of the ribbon, so the ribbon, star and disc all swing about it.
        p.translate(50, 14);
        p.rotate(angle);
        p.setPen(QPen(QColor(0x60, 0x08, 0x10), 1));
        p.setBrush(QColor(0xC0, 0x1C, 0x24));
        p.drawRect(QRectF(-9, 0, 18, 90));
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(-3, 0, 6, 90));
        QRadialGradient g(QPointF(-10, 100), 50);
        g.setColorAt(0, QColor(0xFF, 0xF6, 0xC0));
        g.setColorAt(1, QColor(0xD8, 0x98, 0x18));
        p.setPen(QPen(QColor(0x8A, 0x5A, 0x08), 1.5));
        p.setBrush(g);
        p.drawPath(StarPath(QPointF(0, 118), 40, 0.5));
        p.setBrush(QColor(0xC0, 0x1C, 0x24));
        p.drawEllipse(QPointF(0, 120), 14, 14);
        p.restore();
        // The sparkles are drawn after restore, so they stay still while the medal swings. Their
        // size cycles through 4, 5 and 6, with each one a frame out of step with the next.
        if (f >= 18) {
            for (int i = 0; i < 3; ++i)
                Sparkle(p, QPointF(18 + i * 30, 180 - (i % 2) * 20), 4 + ((f + i) % 3),
                        QColor(0xFF, 0xF0, 0x80));
        }
    });
}

GifAnimation PoorResultAnimation() {
    const QImage card = ScaledCard(LargeFace(Suit::Clubs, 2), 62);
    return Build(QSize(100, 200), 8, 10, true, [&](QPainter& p, int f) {
        // 19 plus half of the 62 px width centres the card on x=50.
        p.drawImage(QPointF(19, 104), card);
        // A grey cloud that bobs a little, and drops that fall in a loop.
        const double bob = std::sin(f * kPi / 4) * 1.5;
        p.setPen(QPen(QColor(0x50, 0x58, 0x64), 1.2));
        QLinearGradient g(0, 20, 0, 60);
        g.setColorAt(0, QColor(0xC8, 0xCC, 0xD4));
        g.setColorAt(1, QColor(0x80, 0x88, 0x94));
        p.setBrush(g);
        QPainterPath cloud;
        cloud.setFillRule(Qt::WindingFill);
        cloud.addEllipse(QPointF(32, 42 + bob), 20, 15);
        cloud.addEllipse(QPointF(54, 32 + bob), 24, 20);
        cloud.addEllipse(QPointF(74, 44 + bob), 18, 13);
        cloud.addRoundedRect(QRectF(16, 40 + bob, 72, 18), 9, 9);
        // simplified() merges the overlapping shapes into one outline, so the pen strokes only the
        // cloud's outer edge and not the seams between the puffs.
        p.drawPath(cloud.simplified());
        p.setPen(QPen(QColor(0x40, 0x80, 0xE0), 2.2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 6; ++i) {
            const double x = 24 + i * 11;
            // Each drop falls 10 px per frame, and its start is offset by 17 px per drop. Over the
            // 8 frames that is 80 px, the wrap length, so frame 8 would equal frame 0.
            const double y = 64 + std::fmod(f * 10.0 + i * 17, 80);
            p.drawLine(QPointF(x, y), QPointF(x - 2, y + 7));
        }
    });
}

GifAnimation TopTenAnimation() {
    return Build(QSize(240, 120), 16, 10, true, [](QPainter& p, int f) {
        QLinearGradient ribbon(0, 26, 0, 94);
        ribbon.setColorAt(0, QColor(0xE8, 0x50, 0x50));
        ribbon.setColorAt(0.5, QColor(0xB8, 0x18, 0x24));
        ribbon.setColorAt(1, QColor(0x7A, 0x0C, 0x14));
        p.setPen(QPen(QColor(0x50, 0x06, 0x0A), 1.2));
        p.setBrush(ribbon);
        p.drawRoundedRect(QRectF(8, 26, 224, 68), 12, 12);
        p.setPen(QPen(QColor(0xFF, 0xD8, 0x70, 200), 1.2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(13, 31, 214, 58), 9, 9);
        QPainterPath text;
        text.addText(0, 0, PixelFont(kSerifFamily, 54, true), "TOP 10");
        text.translate(QPointF(120, 60) - text.boundingRect().center());
        const QRectF box = text.boundingRect();
        // A shine that sweeps over the letters.
        QLinearGradient gold(box.left() - 60 + f * 22, 0, box.left() + f * 22, 0);
        // Both end stops are the same gold, so with the default pad spread the letters are plain
        // gold everywhere except inside the 60 px band. The band moves 22 px per frame.
        gold.setColorAt(0, QColor(0xF0, 0xB8, 0x30));
        gold.setColorAt(0.5, QColor(0xFF, 0xFA, 0xD8));
        gold.setColorAt(1, QColor(0xF0, 0xB8, 0x30));
        p.setPen(QPen(QColor(0x4A, 0x2A, 0x06), 2.4));
        // The first pass strokes only the outline, since the brush is still none. The gold fill
        // then covers the inner half of that stroke.
        p.drawPath(text);
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        p.drawPath(text);
        const QPointF stars[] = {QPointF(24, 18),  QPointF(70, 12),   QPointF(120, 16),
                                 QPointF(170, 10), QPointF(216, 18),  QPointF(40, 104),
                                 QPointF(96, 108), QPointF(150, 106), QPointF(204, 102)};
        for (int i = 0; i < 9; ++i) {
            // A 16-frame period matches the frame count. Negative phases are cut to 0, so each
            // star rests at size 4 for half the cycle and peaks at 7, with stars 5 frames apart.
            const double phase = std::sin((f + i * 5) * 2 * kPi / 16);
            Sparkle(p, stars[i], 4 + 3 * std::max(0.0, phase), QColor(0xFF, 0xE8, 0x80));
        }
    });
}

GifAnimation ClubAnimation(char club) {
    // Any character other than 'F' or 'B' gets the red field.
    const QColor field = club == 'F'   ? QColor(0x1E, 0x7A, 0x3A)
                         : club == 'B' ? QColor(0x1E, 0x4C, 0xA8)
                                       : QColor(0xA8, 0x1E, 0x28);
    return Build(QSize(60, 75), 12, 10, true, [field, club](QPainter& p, int f) {
        QPainterPath shield;
        shield.moveTo(4, 5);
        shield.lineTo(56, 5);
        shield.lineTo(56, 36);
        shield.cubicTo(56, 56, 40, 66, 30, 72);
        shield.cubicTo(20, 66, 4, 56, 4, 36);
        shield.closeSubpath();
        QLinearGradient g(0, 5, 0, 72);
        g.setColorAt(0, Shade(field, 1.4));
        g.setColorAt(1, Shade(field, 0.7));
        p.setPen(QPen(QColor(0xE8, 0xC0, 0x50), 3));
        p.setBrush(g);
        p.drawPath(shield);
        // The charge: a club, a crown or crossed cards.
        const QColor gold(0xF2, 0xCC, 0x50);
        // Any character other than 'F' or 'B' gets the crossed spade and heart cards.
        if (club == 'F') {
            DrawSuit(p, Suit::Clubs, QRectF(15, 16, 30, 30), QBrush(gold));
        } else if (club == 'B') {
            QPainterPath crown;
            crown.moveTo(14, 44);
            crown.lineTo(12, 20);
            crown.lineTo(22, 30);
            crown.lineTo(30, 14);
            crown.lineTo(38, 30);
            crown.lineTo(48, 20);
            crown.lineTo(46, 44);
            crown.closeSubpath();
            p.setPen(QPen(QColor(0x6A, 0x44, 0x08), 1));
            p.setBrush(gold);
            p.drawPath(crown);
        } else {
            for (int k = 0; k < 2; ++k) {
                p.save();
                p.translate(30, 32);
                p.rotate(k == 0 ? -18 : 18);
                p.setPen(QPen(QColor(0x40, 0x40, 0x48), 1));
                p.setBrush(Qt::white);
                p.drawRoundedRect(QRectF(-9, -13, 18, 26), 2.5, 2.5);
                DrawSuit(p, k == 0 ? Suit::Spades : Suit::Hearts, QRectF(-5, -5, 10, 10));
                p.restore();
            }
        }
        // A glint that crosses the shield once per loop.
        QPainterPath clip = shield;
        p.save();
        p.setClipPath(clip);
        // The glint band starts at -20..-4 on frame 0, left of the shield's edge at x=4. It moves
        // 9 px per frame and reaches 79..95 on frame 11, past the right edge at 56. The clip keeps
        // it on the shield, and it passes over the charge as well.
        const double x = -20 + f * 9;
        QLinearGradient glint(x, 0, x + 16, 0);
        glint.setColorAt(0, QColor(255, 255, 255, 0));
        glint.setColorAt(0.5, QColor(255, 255, 255, 150));
        glint.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glint);
        p.drawRect(QRectF(0, 0, 60, 75));
        p.restore();
    });
}

} // namespace quor::assetgen
