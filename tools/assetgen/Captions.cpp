/*
 * Paints the gold caption pictures of the main menu from a fixed table of texts keyed by language
 * code. Each public function takes a canvas from NewCanvas, prepares the painter and passes the
 * code's text to GoldText. GoldText shrinks the font until the text fits its rectangle, then
 * paints the shadow, the rim and the gradient fill. The game name also gets two pairs of suit
 * symbols, one on each side. A code that is not in the table falls back to the English texts.
 */
#include "tools/assetgen/Captions.h"

#include "tools/assetgen/Paint.h"
#include "tools/assetgen/Suits.h"

#include <QLinearGradient>
#include <map>

namespace quor::assetgen {

namespace {

struct CaptionTexts {
    QString gameName;
    QString localClub;
    QString networkClub;
};

const std::map<QString, CaptionTexts>& Texts() {
    static const std::map<QString, CaptionTexts> texts = {
        {"Eng", {"Quor", "The members of club", "Players of the network"}},
        {"Rus",
         {QString::fromUtf8("Квор"), QString::fromUtf8("Члены клуба"), QString::fromUtf8("Игроки сети")}},
        {"Deu", {"Quor", "Die Mitglieder des Klubs", "Spieler im Netzwerk"}},
        {"Fra", {"Quor", "Les membres du club", QString::fromUtf8("Joueurs du réseau")}},
        {"Spa", {"Quor", "Los miembros del club", "Jugadores de la red"}},
        {"Chi", {QString::fromUtf8("阔尔"), QString::fromUtf8("俱乐部成员"), QString::fromUtf8("网络玩家")}},
        {"Ita", {"Quor", "I membri del club", "Giocatori della rete"}},
        {"Cze", {"Quor", QString::fromUtf8("Členové klubu"), QString::fromUtf8("Hráči v síti")}},
    };
    return texts;
}

const CaptionTexts& TextsOf(const QString& code) {
    const auto it = Texts().find(code);
    // A code missing from the table, such as "Pol", gets the English texts instead of throwing;
    // "Eng" must stay in the table or at() throws.
    return it == Texts().end() ? Texts().at("Eng") : it->second;
}

QString FamilyFor(const QString& code, bool decorative) {
    // Chinese always gets the CJK family. For other codes, true (the game name) picks kSerifFamily
    // and false (the two headings) picks kDecorFamily.
    if (code == "Chi") return kCjkFamily;
    return decorative ? kSerifFamily : kDecorFamily;
}

// Gold letters with a dark rim and a soft shadow, fitted into rect.
void GoldText(QPainter& p, const QRectF& rect, const QString& text, const QString& family, bool italic,
              double maxSize) {
    double size = maxSize;
    QPainterPath path;
    // Shrinks one pixel size at a time from maxSize, so 32, 31, 30 and on, until the bounding box
    // fits both sides of rect. It stops at 8 even if the text is still too large, so very long
    // text can spill past rect.
    while (true) {
        path = QPainterPath();
        path.addText(0, 0, PixelFont(family, size, true, italic), text);
        const QRectF box = path.boundingRect();
        if ((box.width() <= rect.width() && box.height() <= rect.height()) || size <= 8) break;
        size -= 1;
    }
    path.translate(rect.center() - path.boundingRect().center());
    const QRectF box = path.boundingRect();
    // The pen is twice the rim because a stroke straddles the outline. Size 64 gives a rim of
    // about 4.57; size 20 falls to the 1.5 floor.
    const double rim = std::max(1.5, size / 14);
    p.save();
    // The offset shadow goes first, then the dark rim, then the fill. The fill covers the inner
    // half of the rim stroke, so only its outer half shows.
    p.translate(1.5, 2);
    p.setPen(QPen(QColor(0, 0, 0, 110), rim * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPath(path);
    p.restore();
    p.setPen(QPen(QColor(0x4A, 0x2A, 0x06), rim * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, QColor(0xFF, 0xF6, 0xC0));
    g.setColorAt(0.5, QColor(0xF2, 0xC0, 0x40));
    // The jump between 0.5 and 0.52 makes a sharp light-to-dark step across the middle of the
    // letters.
    g.setColorAt(0.52, QColor(0xD8, 0x98, 0x20));
    g.setColorAt(1, QColor(0xFF, 0xD8, 0x60));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
}

void SuitPair(QPainter& p, double x, double y, double side, Suit a, Suit b) {
    for (int i = 0; i < 2; ++i) {
        const QRectF r(x + i * side * 1.1, y, side, side);
        const Suit s = i == 0 ? a : b;
        QPainterPath path = SuitPath(s);
        QTransform t;
        t.translate(r.left(), r.top());
        // Moving to the rect's corner and scaling by side / 100 makes a path laid out on a
        // 100-unit square fill the side x side rect.
        t.scale(side / 100, side / 100);
        path = t.map(path);
        p.setPen(QPen(QColor(0xF8, 0xE0, 0x90), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(IsRed(s) ? QColor(0xD0, 0x18, 0x20) : QColor(0x18, 0x18, 0x20));
        p.drawPath(path);
    }
}

} // namespace

QStringList PictureLanguageCodes() {
    return {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"};
}

QImage GameNameCaption(const QString& code) {
    QImage image = NewCanvas(400, 70);
    QPainter p(&image);
    PrepareHighQuality(p);
    // The name between two pairs of suits.
    SuitPair(p, 16, 20, 26, Suit::Spades, Suit::Hearts);
    // With side 26 the left pair spans x 16 to 70.6 and the right pair 327 to 381.6, which leaves
    // the text rect from 80 to 320 clear.
    SuitPair(p, 327, 20, 26, Suit::Diamonds, Suit::Clubs);
    GoldText(p, QRectF(80, 2, 240, 66), TextsOf(code).gameName, FamilyFor(code, true), code != "Chi", 64);
    p.end();
    return image;
}

QImage LocalClubHeading(const QString& code) {
    QImage image = NewCanvas(350, 40);
    QPainter p(&image);
    PrepareHighQuality(p);
    GoldText(p, QRectF(6, 2, 338, 36), TextsOf(code).localClub, FamilyFor(code, false), false, 32);
    p.end();
    return image;
}

QImage NetworkClubHeading(const QString& code) {
    QImage image = NewCanvas(350, 40);
    QPainter p(&image);
    PrepareHighQuality(p);
    GoldText(p, QRectF(6, 2, 338, 36), TextsOf(code).networkClub, FamilyFor(code, false), false, 32);
    p.end();
    return image;
}

} // namespace quor::assetgen
