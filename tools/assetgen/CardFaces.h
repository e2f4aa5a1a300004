#pragma once
// The faces of the classic deck: corner indices, the pips of 2..10 in their
// printed positions, the aces and (through CourtCards.h) the court cards.

#include "tools/assetgen/Suits.h"

#include <QImage>

namespace quor::assetgen {

// Small faces fill the 69 x 94 slot inside the outline that the table draws
// around them; they are opaque white and have no border of their own.
inline constexpr int kSmallFaceW = 69;
inline constexpr int kSmallFaceH = 94;
// Larger faces are the large card size itself (drawn unscaled there) with a
// rounded border and transparent corners.
inline constexpr int kLargeFaceW = 146;
inline constexpr int kLargeFaceH = 198;

// `ratio` 2 paints the same face with twice the pixels in each direction, for
// screens of that device pixel ratio (stored under the name + "@2x").
QImage SmallFace(Suit suit, int rank, int ratio = 1);
QImage LargeFace(Suit suit, int rank, int ratio = 1);

// The suit icons: 20 x 20 on the transparent key #C0C0C0, and a larger
// PNG with an alpha channel.
QImage SmallSuitIcon(Suit suit);
QImage LargeSuitIcon(Suit suit, int side);

} // namespace quor::assetgen
