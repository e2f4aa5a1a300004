#pragma once
// The animated title: the game's name letter by letter in a turning ring of
// ten colours, framed, with four suit figures running round the frame.

#include <QImage>
#include <QString>
#include <array>

class QPainter;

namespace quor {

struct TitlePictures {
    QImage logo;
    std::array<QImage, 4> suitFigures; // 60 x 70 each
};

// Paints the 760 x 500 title for tick number `tick` (one tick per 20 ms).
void PaintTitle(QPainter& p, int tick, const QString& nameInCapitals, const QString& creditLine,
                const QString& dateLine, const TitlePictures& pictures);

// Where a suit figure that starts at corner `corner` (0..3) of the figures'
// rectangle stands after `tick` one-pixel steps round it.
QPoint SuitFigurePosition(int corner, int tick);

} // namespace quor
