/*
 * Turns card layout into geometry. PipPositions gives each number rank's pips as fractions of a
 * pip area. PlaceIndex fits the corner rank glyphs to a given height, and IndexPipRect puts the
 * small pip 0.22 index heights below that index.
 */
#include "tools/assetgen/PipLayout.h"

#include <QTransform>

namespace quor::assetgen {

// The caller stretches these fractions over its pip area. Ranks 7 and 8 add centre pips at
// quarters, 9 a middle pip at 0.5, and 10 pips at one sixth in from the top and bottom rows.
std::vector<Pip> PipPositions(int rank) {
    const double third = 1.0 / 3, sixth = 1.0 / 6;
    switch (rank) {
    case 2:
        return {{0.5, 0}, {0.5, 1}};
    case 3:
        return {{0.5, 0}, {0.5, 0.5}, {0.5, 1}};
    case 4:
        return {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    case 5:
        return {{0, 0}, {1, 0}, {0.5, 0.5}, {0, 1}, {1, 1}};
    case 6:
        return {{0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}};
    case 7:
        return {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}};
    case 8:
        return {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0.5, 0.75}, {0, 1}, {1, 1}};
    case 9:
        return {{0, 0},         {1, 0},         {0, third}, {1, third}, {0.5, 0.5},
                {0, 2 * third}, {1, 2 * third}, {0, 1},     {1, 1}};
    case 10:
        return {{0, 0},         {1, 0},         {0.5, sixth},     {0, third}, {1, third},
                {0, 2 * third}, {1, 2 * third}, {0.5, 1 - sixth}, {0, 1},     {1, 1}};
    default:
        return {};
    }
}

QPainterPath PlaceIndex(const QPainterPath& glyphs, double cx, double top, double size) {
    const QRectF box = glyphs.boundingRect();
    const double maxWidth = size * 1.05;
    // Example: a box 20 wide with size 10 gives maxWidth 10.5 and squeeze 0.525. Narrower text
    // keeps its own width, and only its height is scaled to size.
    const double squeeze = box.width() > maxWidth ? maxWidth / box.width() : 1.0;
    QTransform t;
    t.translate(cx, top);
    t.scale(squeeze, size / box.height());
    t.translate(-box.center().x(), -box.top());
    return t.map(glyphs);
}

QRectF IndexPipRect(double cx, double indexTop, double indexSize, double pipSide) {
    const double pipTop = indexTop + indexSize + indexSize * 0.22;
    return QRectF(cx - pipSide / 2, pipTop, pipSide, pipSide);
}

} // namespace quor::assetgen
