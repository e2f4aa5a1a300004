#pragma once
// Where the pips of the number cards and the corner indices sit, as printed
// on real cards.

#include <QPainterPath>
#include <QRectF>
#include <vector>

namespace quor::assetgen {

struct Pip {
    double x; // 0 left column, 0.5 centre, 1 right column
    double y; // 0 top row .. 1 bottom row
};

// The pips of 2..10; nothing for another rank.
std::vector<Pip> PipPositions(int rank);

// The rank glyphs of a corner index scaled to `size` high, centred on cx with
// their top at `top`; a wide text such as "10" is squeezed to 1.05 `size`
// so that the column stays narrow.
QPainterPath PlaceIndex(const QPainterPath& glyphs, double cx, double top, double size);
// The small pip under a corner index.
QRectF IndexPipRect(double cx, double indexTop, double indexSize, double pipSide);

} // namespace quor::assetgen
