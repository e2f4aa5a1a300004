#pragma once
// The figures of jacks, queens and kings: a crowned (or capped) bust,
// drawn twice head to head inside the court frame, as on printed cards.

#include "tools/assetgen/Suits.h"

#include <QPainter>
#include <QRectF>

namespace quor::assetgen {

// Draws the double-headed figure of rank J, Q or K into frame.
void DrawCourtFigure(QPainter& painter, Suit suit, int rank, const QRectF& frame);

} // namespace quor::assetgen
