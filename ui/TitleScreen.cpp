/*
 * Paints one frame of the title screen with the caller's painter: a black field, two grey frames,
 * a credit line shrunk to fit the inner frame, centred date and version lines, two logos, the name
 * in turning colours and four suit figures circling a rectangle. Nothing is kept between calls, so
 * the tick alone sets the colours and the figures' places.
 */
#include "ui/TitleScreen.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "ui/TitleLetters.h"

namespace quor {
namespace {

const QColor kRing[10] = {QColor(0x800000), QColor(0x0000FF), QColor(0xFFFF00), QColor(0x008000),
                          QColor(0xFF0000), QColor(0x000080), QColor(0xFF8040), QColor(0x00FFFF),
                          QColor(0x800080), QColor(0x00FF00)};

// Text placed by its top-left corner, as the window's text output places it.
void TextAt(QPainter& p, int x, int y, const QString& text) {
    p.drawText(x, y + QFontMetrics(p.font()).ascent(), text);
}

} // namespace

QPoint SuitFigurePosition(int corner, int tick) {
    // The rectangle (155, 68)-(550, 362): its perimeter walked clockwise.
    const int left = 155, top = 68, right = 550, bottom = 362;
    const int w = right - left, h = bottom - top;
    const int perimeter = 2 * (w + h);
    static constexpr int kCornerOffset[4] = {0, 1, 2, 3};
    const int starts[4] = {0, w, w + h, 2 * w + h};
    // Each corner starts at its own distance along the perimeter (w 395, h 294, perimeter 1378).
    // Corner 1 at tick 300 gives d = 695; taking off 395 for the top and 294 for the right leaves
    // 6, so the point is (544, 362).
    int d = (starts[kCornerOffset[corner & 3]] + tick) % perimeter;
    if (d < w) return {left + d, top};
    d -= w;
    if (d < h) return {right, top + d};
    d -= h;
    if (d < w) return {right - d, bottom};
    d -= w;
    return {left, bottom - d};
}

void PaintTitle(QPainter& p, int tick, const QString& nameInCapitals, const QString& creditLine,
                const QString& dateLine, const TitlePictures& pictures) {
    p.fillRect(0, 0, 760, 500, Qt::black);
    p.setPen(QPen(QColor(0x808080), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(130, 50, 500, 400);
    p.drawRect(230, 150, 300, 200);

    QFont comic("Comic Sans MS");
    // The credit line keeps inside the inner frame (it starts at 250, the frame ends at 530).
    comic.setPixelSize(24);
    // Shrinks one pixel at a time until the line fits in 270 pixels, stopping at 10 even if it is
    // still too wide.
    while (comic.pixelSize() > 10 && QFontMetrics(comic).horizontalAdvance(creditLine) > 270)
        comic.setPixelSize(comic.pixelSize() - 1);
    p.setFont(comic);
    p.setPen(QColor(0x0000FF));
    TextAt(p, 250, 240, creditLine);
    // The date line stands in the gap between the two logos, where they cannot cover it.
    QFont dateFont("Comic Sans MS");
    dateFont.setPixelSize(20);
    p.setFont(dateFont);
    p.setPen(QColor(0x008C8C));
    TextAt(p, 380 - QFontMetrics(dateFont).horizontalAdvance(dateLine) / 2, 282, dateLine);
    comic.setPixelSize(24);
    p.setFont(comic);
    p.setPen(QColor(0xC0C0C0));
    const QString version = QStringLiteral("V " QUOR_VERSION_TEXT);
    const int versionWidth = QFontMetrics(comic).horizontalAdvance(version);
    TextAt(p, 230 + (300 - versionWidth) / 2, 315, version);
    if (!pictures.logo.isNull()) {
        p.drawImage(250, 270, pictures.logo);
        p.drawImage(445, 270, pictures.logo);
    }

    QFont arial("Arial");
    arial.setPixelSize(44);
    arial.setBold(true);
    p.setFont(arial);
    const std::vector<TitleLetter> letters = TitleLetterPositions(nameInCapitals.toStdString());
    // The colours move one letter along every 10 ticks: at tick 25 the turn is 2, so letter 0
    // takes kRing[2] and letter 8 takes kRing[0].
    const int turn = tick / 10;
    for (std::size_t k = 0; k < letters.size(); ++k) {
        p.setPen(kRing[(k + turn) % 10]);
        TextAt(p, letters[k].x, 175, QString::fromStdString(letters[k].text));
    }

    // Drawn last, so the figures pass over the frames and the text.
    for (int i = 0; i < 4; ++i)
        if (!pictures.suitFigures[i].isNull())
            p.drawImage(SuitFigurePosition(i, tick), pictures.suitFigures[i]);
}

} // namespace quor
