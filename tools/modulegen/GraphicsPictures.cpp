/*
 * Paints the themed dialog pictures: seeded backgrounds with a control sheet and gold frame, title
 * overlays and purple headings, animated 48-pixel icon strips, a ripple strip for touches and a
 * twelve-frame medal GIF. Dialog sizes come from ThemedDialogs through DialogOf. Title text comes
 * from the module phrase table: TitleRow picks the row and LanguageOfCode picks the language
 * column. TitleText fits that text to its box. Each strip puts its frames side by side, left to
 * right. Each frame is painted with a translated, clipped painter and a time t that starts at 0
 * and stays below 1.
 */
#include "tools/modulegen/GraphicsPictures.h"

#include "tools/assetgen/Paint.h"
#include "tools/assetgen/Suits.h"
#include "tools/modulegen/Backgrounds.h"
#include "tools/modulegen/PhraseFile.h"
#include "ui/ModuleNames.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <cstdint>
#include <map>

namespace quor::modulegen {

using namespace assetgen;

namespace {

// A linear search by exact name; an unknown name silently gets the first dialog's entry and size.
const ThemedDialog& DialogOf(const QString& name) {
    for (const ThemedDialog& d : ThemedDialogs())
        if (name == d.Name) return d;
    return ThemedDialogs().front();
}

// The phrase that titles each themed dialog.
RowKey TitleRow(const QString& dialog) {
    // Pass and Pw share one row. Thank and Adv use RowN(0), the row that DialogOverlay's lower
    // ribbon also uses for the game's name.
    static const std::map<QString, RowKey> kRows = {
        {"Opt", RowA(2)},    {"About", RowA(14)}, {"EndG", RowA(9)},   {"History", RowA(5)},
        {"Count", RowA(19)}, {"Stat", RowA(15)},  {"TopTen", RowA(3)}, {"Pass", RowA(134)},
        {"Pw", RowA(134)},   {"Speed", RowA(12)}, {"Thank", RowN(0)},  {"Adv", RowN(0)},
        {"Acc1", RowA(41)},  {"Chat", RowA(17)},  {"Radio", RowA(16)}, {"ServerW", RowB(20)},
        {"Tour", RowA(42)},  {"Wait", RowB(46)}};
    const auto it = kRows.find(dialog);
    // A dialog with no entry also falls back to RowN(0).
    return it == kRows.end() ? RowN(0) : it->second;
}

// Gives the index of code in PictureLanguageCodes, comparing through std::string; an unknown code
// maps to 0, the first language.
int LanguageOfCode(const QString& code) {
    const auto codes = PictureLanguageCodes();
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (code.toStdString() == codes[i]) return int(i);
    return 0;
}

QString Title(const QString& dialog, const QString& code) {
    // trimmed() strips surrounding whitespace from the phrase before TitleText fits its size.
    return QString::fromStdString(Phrase(ModulePhrases(), TitleRow(dialog), LanguageOfCode(code))).trimmed();
}

QString FamilyFor(const QString& code) {
    // Only the code "Chi" gets the CJK family; every other code uses the sans family.
    return code == "Chi" ? kCjkFamily : kSansFamily;
}

int Seed(const QString& s) {
    // Unsigned so that the hash wraps instead of overflowing; the low bits are the same.
    std::uint32_t h = 7;
    for (QChar c : s) h = h * 31 + c.unicode();
    // Worked example for "Opt": 7·31+79=296, 296·31+112=9288, 9288·31+116=288044, and 288044 &
    // 0xFFFF = 25900. The mask keeps the seed in 0..65535, so the int is never negative.
    return int(h & 0xFFFF);
}

void TitleText(QPainter& p, const QRectF& box, const QString& text, const QString& family) {
    // Bold size is fitted to 80% of the box height and the full box width. The outline is a tenth
    // of that size but never under 1.5: size 30 gives 3, size 12 gives 1.5.
    const double size = FitFontSize(text, family, true, box.height() * 0.8, box.width());
    QFont font = PixelFont(family, size, true);
    DrawOutlinedText(p, box, text, font, QColor(0xFF, 0xFF, 0x80), QColor(0xFF, 0xC8, 0x20),
                     QColor(0x30, 0x08, 0x50), std::max(1.5, size / 10));
}

// The glyph of each icon, drawn in a 48 x 48 box; `t` runs 0..1 over the strip.
void IconGlyph(QPainter& p, const QString& icon, double t) {
    const QPointF c(24, 24);
    const QColor gold(0xF8, 0xC8, 0x30), ink(0x30, 0x10, 0x50), white(0xFF, 0xFF, 0xFF);
    // A default outline pen for every glyph; some branches replace it.
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (icon == "GIcon48Opt") { // a turning gear
        p.save();
        p.translate(c);
        // The gear has 8 teeth, 45 degrees apart, and turns t·45 degrees. Across the strip it
        // advances exactly one tooth, so the last frame leads back into the first.
        p.rotate(t * 360 / 8);
        QPainterPath gear;
        for (int i = 0; i < 8; ++i) {
            QTransform r;
            r.rotate(i * 45);
            gear.addPolygon(
                r.map(QPolygonF({QPointF(-4, -17), QPointF(4, -17), QPointF(5, -10), QPointF(-5, -10)})));
        }
        gear.addEllipse(QPointF(0, 0), 12, 12);
        p.setBrush(QColor(0xC8, 0xC8, 0xE0));
        // simplified() merges the tooth polygons and the hub circle into one outline, so their
        // overlaps are not stroked.
        p.drawPath(gear.simplified());
        p.setBrush(ink);
        p.drawEllipse(QPointF(0, 0), 4, 4);
        p.restore();
    } else if (icon == "GIcon48WT" || icon == "GIcon48Tour") { // a cup with a sweeping shine
        QPainterPath cup;
        cup.moveTo(12, 9);
        cup.lineTo(36, 9);
        cup.cubicTo(36, 24, 30, 30, 24, 30);
        cup.cubicTo(18, 30, 12, 24, 12, 9);
        cup.addRect(21, 30, 6, 6);
        cup.addRoundedRect(14, 36, 20, 5, 2, 2);
        QLinearGradient g(0, 0, 48, 0);
        // The shine crosses 1.6 times per strip; for example, t=0.75 gives 1.2, then 0.2. Its side
        // stops are clamped to 0..1, the range QGradient stops accept.
        const double at = std::fmod(t * 1.6, 1.0);
        g.setColorAt(0, gold);
        g.setColorAt(std::max(0.0, at - 0.1), gold);
        g.setColorAt(at, white);
        g.setColorAt(std::min(1.0, at + 0.1), gold);
        g.setColorAt(1, gold);
        p.setBrush(g);
        p.drawPath(cup);
        if (icon == "GIcon48Tour") {
            p.setBrush(white);
            p.drawPath(StarPath(QPointF(24, 18), 6, 0.45));
        }
    } else if (icon == "GIcon48History") { // a book with turning page
        p.setBrush(QColor(0x90, 0x30, 0x20));
        p.drawRoundedRect(QRectF(7, 10, 34, 28), 3, 3);
        p.setBrush(white);
        p.drawRect(QRectF(10, 12, 13, 24));
        p.drawRect(QRectF(25, 12, 13, 24));
        // turn runs 1 → −1 → 1. A negative width reaches left of x=24, and normalized() makes it a
        // proper rectangle, so the page swings over the left page and back.
        const double turn = std::cos(t * 2 * M_PI);
        p.drawRect(QRectF(24, 12, 13 * turn, 24).normalized());
    } else if (icon == "GIcon48COunt") { // a pencil writing a line
        p.setBrush(white);
        p.drawRect(QRectF(8, 8, 30, 34));
        p.setPen(QPen(QColor(0x20, 0x40, 0xA0), 1.2));
        for (int row = 0; row < 4; ++row) {
            // Each of the four lines fills during one quarter of the strip. At t=0.6, rows 0 and 1
            // are full (22), row 2 is 0.4·22=8.8 long and row 3 is not drawn.
            const double len = std::clamp(t * 4 - row, 0.0, 1.0) * 22;
            if (len > 0) p.drawLine(QPointF(12, 15 + row * 7), QPointF(12 + len, 15 + row * 7));
        }
        // The pencil tip follows the end of the line being written; min keeps row at 3 or below.
        const int row = std::min(3, int(t * 4));
        const double x = 12 + std::clamp(t * 4 - row, 0.0, 1.0) * 22;
        p.save();
        p.translate(x, 15 + row * 7);
        p.rotate(-40);
        p.setPen(QPen(ink, 1));
        p.setBrush(gold);
        p.drawRect(QRectF(0, -20, 5, 18));
        p.setBrush(QColor(0xF0, 0xD0, 0xA0));
        p.drawPolygon(QPolygonF({QPointF(0, -2), QPointF(5, -2), QPointF(2.5, 2)}));
        p.restore();
    } else if (icon == "GIcon48Stat") { // growing bars
        const double heights[4] = {0.5, 0.8, 0.35, 1.0};
        for (int i = 0; i < 4; ++i) {
            // Each bar grows between 0.3 and 1.0 of its height, with its phase shifted by 0.2 per
            // bar. sin(πt) has period 1 in |·|, so the loop closes.
            const double grow = 0.3 + 0.7 * std::fabs(std::sin((t + i * 0.2) * M_PI));
            const double bh = 30 * heights[i] * grow;
            p.setBrush(QColor::fromHsv(40 + i * 60, 200, 240));
            p.drawRect(QRectF(8 + i * 8.5, 40 - bh, 7, bh));
        }
        p.drawLine(QPointF(6, 40), QPointF(44, 40));
    } else if (icon == "GIcon48Pass") { // a key
        p.save();
        p.translate(c);
        // The key swings ±15 degrees around −30 over one sine period.
        p.rotate(-30 + 15 * std::sin(t * 2 * M_PI));
        p.setBrush(gold);
        p.drawEllipse(QPointF(-10, 0), 8, 8);
        p.drawRect(QRectF(-3, -2.5, 22, 5));
        p.drawRect(QRectF(12, 2, 3, 6));
        p.drawRect(QRectF(17, 2, 3, 5));
        p.setBrush(ink);
        p.drawEllipse(QPointF(-10, 0), 3, 3);
        p.restore();
    } else if (icon == "GIcon48Speed") { // a card flying across
        // The card travels from x=−20 to x=48, entering and leaving outside the box; IconStrip's
        // clip hides the parts that overrun.
        const double x = -20 + t * 68;
        p.setPen(QPen(QColor(255, 255, 255, 160), 2));
        for (int k = 1; k < 4; ++k)
            p.drawLine(QPointF(x - 4 - k * 5, 16 + k * 5), QPointF(x - 12 - k * 5, 16 + k * 5));
        p.setPen(QPen(ink, 1.2));
        p.setBrush(white);
        p.drawRoundedRect(QRectF(x, 12, 18, 25), 2, 2);
        DrawSuit(p, Suit::Hearts, QRectF(x + 4, 18, 10, 10));
    } else if (icon == "GIcon48Thank") { // a beating heart
        // |sin(2πt)| beats twice per strip, scaling the heart between 0.8 and 1.0 of 34 pixels.
        const double k = 0.8 + 0.2 * std::fabs(std::sin(t * 2 * M_PI));
        const double side = 34 * k;
        DrawSuit(p, Suit::Hearts, QRectF(24 - side / 2, 25 - side / 2, side, side));
    } else if (icon == "GIcon48Adv") { // a star with rays
        p.save();
        p.translate(c);
        p.rotate(t * 72);
        p.setBrush(gold);
        p.drawPath(StarPath(QPointF(0, 0), 18, 0.45));
        p.restore();
    } else if (icon == "GIcon48Acc") { // a person with a turning ring
        p.setBrush(QColor(0x40, 0x90, 0xE0));
        p.drawEllipse(QPointF(24, 16), 7, 7);
        p.drawChord(QRectF(11, 24, 26, 26), 0, 180 * 16);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(gold, 2));
        // The ring narrows with |cos(πt)| to fake a turn; the +1 keeps it from collapsing to zero
        // width.
        p.drawEllipse(c, 20 * std::fabs(std::cos(t * M_PI)) + 1, 20);
    } else if (icon == "GIcon48Chat") { // a speech bubble with running dots
        p.setBrush(white);
        QPainterPath bubble;
        bubble.addRoundedRect(QRectF(5, 9, 38, 24), 8, 8);
        bubble.moveTo(14, 32);
        bubble.lineTo(12, 41);
        bubble.lineTo(22, 32);
        p.drawPath(bubble.simplified());
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i) {
            // int(t·3) lights dots 0, 1 and 2 in turn, one per third of the strip.
            const bool lit = int(t * 3) == i;
            p.setBrush(lit ? QColor(0xE0, 0x30, 0x60) : QColor(0xA0, 0xA0, 0xB0));
            p.drawEllipse(QPointF(15 + i * 9, 21), lit ? 3.5 : 2.8, lit ? 3.5 : 2.8);
        }
    } else { // the game's coin, turning
        // The coin's width scales with |cos(πt)|. The letter is skipped while the coin is too thin
        // (k ≤ 0.3) and is otherwise squashed by the same k.
        const double k = std::fabs(std::cos(t * M_PI));
        QRadialGradient g(QPointF(20, 18), 22);
        g.setColorAt(0, QColor(0xFF, 0xF0, 0xA0));
        g.setColorAt(1, QColor(0xC0, 0x88, 0x10));
        p.setBrush(g);
        p.drawEllipse(c, 18 * k + 1, 18);
        if (k > 0.3) {
            p.save();
            p.translate(c);
            p.scale(k, 1);
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawPath(CentredTextPath("Q", PixelFont(kSerifFamily, 26, true), 0, 9));
            p.restore();
        }
    }
}

} // namespace

QImage ThemedBackground() {
    // A fixed 760 × 500 size and seed 1, so every call paints the same ground.
    return ThemedGround(QSize(760, 500), 1);
}

QImage DialogBackground(const QString& dialog) {
    const ThemedDialog& d = DialogOf(dialog);
    // Seeding with the dialog name gives each dialog its own ground, and the same one on every
    // run.
    QImage image = ThemedGround(QSize(d.Width, d.Height), Seed(dialog));
    QPainter p(&image);
    PrepareHighQuality(p);
    // A pale sheet for the controls under the heading, and a gold frame.
    const QRectF sheet(12, 76, d.Width - 24, d.Height - 88);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.5));
    p.setBrush(QColor(255, 245, 255, 46));
    p.drawRoundedRect(sheet, 10, 10);
    p.setPen(QPen(QColor(0xE8, 0xC0, 0x50), 3));
    p.setBrush(Qt::NoBrush);
    // The 3-pixel line centred 2.5 pixels in reaches the image edge at 1; a fainter 1-pixel line
    // sits inside it.
    p.drawRoundedRect(QRectF(2.5, 2.5, d.Width - 5, d.Height - 5), 8, 8);
    p.setPen(QPen(QColor(0xE8, 0xC0, 0x50, 140), 1));
    p.drawRoundedRect(QRectF(7.5, 7.5, d.Width - 15, d.Height - 15), 6, 6);
    return image;
}

QImage DialogOverlay(const QString& dialog, const QString& code, bool second) {
    const ThemedDialog& d = DialogOf(dialog);
    // The lower ribbon picture is 40 pixels tall and the title picture 72.
    QImage image = NewCanvas(d.Width, second ? 40 : 72);
    QPainter p(&image);
    PrepareHighQuality(p);
    const QString family = FamilyFor(code);
    if (second) {
        // The lower ribbon: the game's name, small, at the right.
        TitleText(p, QRectF(d.Width * 0.45, 6, d.Width * 0.5, 28),
                  QString::fromStdString(Phrase(ModulePhrases(), RowN(0), LanguageOfCode(code))), family);
        return image;
    }
    // Centred across the width: the same picture heads the themed dialog
    // (icon at the left) and lies over the ribbon of the third style.
    TitleText(p, QRectF(90, 14, d.Width - 180, 44), Title(dialog, code), family);
    return image;
}

QImage DialogHeading(const QString& dialog, const QString& code) {
    const ThemedDialog& d = DialogOf(dialog);
    // This image is not cleared first, because the gradient fill below writes every pixel.
    QImage image(d.Width, 48, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    PrepareHighQuality(p);
    QLinearGradient g(0, 0, 0, 48);
    g.setColorAt(0, QColor(0x9A, 0x60, 0xE0));
    g.setColorAt(0.5, QColor(0x60, 0x10, 0xA8));
    g.setColorAt(1, QColor(0x40, 0x08, 0x78));
    p.fillRect(image.rect(), g);
    // Gold underline on the last three rows, 45 to 47.
    p.fillRect(QRectF(0, 45, d.Width, 3), QColor(0xE8, 0xC0, 0x50));
    TitleText(p, QRectF(16, 4, d.Width - 32, 38), Title(dialog, code), FamilyFor(code));
    return image;
}

QImage IconStrip(const QString& icon, int frames) {
    QImage strip = NewCanvas(48 * frames, 48);
    QPainter p(&strip);
    PrepareHighQuality(p);
    // t=k/frames never reaches 1, so the final frame leads into the first without repeating it.
    for (int k = 0; k < frames; ++k) {
        p.save();
        p.translate(48 * k, 0);
        // Clipping keeps overrunning glyphs, such as the flying card, out of the neighbouring
        // frames. save/restore resets the translation and clip on every pass.
        p.setClipRect(0, 0, 48, 48);
        // A soft glow under every glyph keeps it readable on the lilac ground.
        QRadialGradient glow(QPointF(24, 24), 24);
        glow.setColorAt(0, QColor(255, 255, 255, 90));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(24, 24), 24, 24);
        IconGlyph(p, icon, double(k) / frames);
        p.restore();
    }
    return strip;
}

QImage TouchStrip() {
    QImage strip = NewCanvas(kTouchSide * kTouchFrames, kTouchSide);
    QPainter p(&strip);
    PrepareHighQuality(p);
    for (int k = 0; k < kTouchFrames; ++k) {
        // t starts at 1/kTouchFrames and ends at 1, where the first ring has alpha 0 and a 1-pixel
        // pen. The second ring lags by 0.25 and is skipped while rt ≤ 0. At t=0.5: ring 0 has
        // radius 23, alpha 115 and width 4; ring 1 has radius 11.5, alpha 172 and width 5.5.
        const double t = double(k + 1) / kTouchFrames;
        const QPointF c(kTouchSide * k + kTouchSide / 2.0, kTouchSide / 2.0);
        for (int ring = 0; ring < 2; ++ring) {
            const double rt = t - ring * 0.25;
            if (rt <= 0) continue;
            QColor colour(0xFF, 0xE0, 0x60, int(230 * (1 - rt)));
            p.setPen(QPen(colour, 6 * (1 - rt) + 1));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, 46 * rt, 46 * rt);
        }
    }
    return strip;
}

GifAnimation ClubEmblem(const QString& name) {
    // F gold, B silver, G bronze: a medal with a turning shine.
    const QColor metal = name == "GifF"   ? QColor(0xF0, 0xC0, 0x30)
                         : name == "GifB" ? QColor(0xC8, 0xCC, 0xD8)
                                          : QColor(0xC0, 0x70, 0x30);
    GifAnimation anim;
    anim.size = QSize(100, 100);
    for (int k = 0; k < 12; ++k) {
        QImage frame = NewCanvas(100, 100);
        QPainter p(&frame);
        PrepareHighQuality(p);
        const double a = k / 12.0 * 2 * M_PI;
        // The highlight circles 20 pixels around the centre, making one full turn over the 12
        // frames.
        QRadialGradient g(QPointF(50 + 20 * std::cos(a), 50 + 20 * std::sin(a)), 60);
        g.setColorAt(0, Shade(metal, 1.5));
        g.setColorAt(1, Shade(metal, 0.7));
        p.setPen(QPen(Shade(metal, 0.5), 3));
        p.setBrush(g);
        p.drawEllipse(QPointF(50, 50), 44, 44);
        p.setPen(Qt::NoPen);
        p.setBrush(Shade(metal, 0.55));
        DrawSuit(p, Suit::Clubs, QRectF(28, 26, 44, 44), QBrush(Shade(metal, 0.45)));
        // Ends painting before the frame image is copied into the animation.
        p.end();
        anim.frames.push_back({frame, 8});
    }
    return anim;
}

} // namespace quor::modulegen
