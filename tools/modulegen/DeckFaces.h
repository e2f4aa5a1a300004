#pragma once
// The card faces of the module decks: painted designs and rendered SVG decks.

#include "tools/modulegen/DeckStyles.h"

#include <QImage>

namespace quor::modulegen {

// Small faces fill the 69 x 94 slot (opaque); larger faces are 146 x 198
// (full-width decks) or 126 x 198 (narrow decks) with transparent corners.
inline constexpr int kSmallW = 69;
inline constexpr int kSmallH = 94;
inline constexpr int kLargeW = 146;
inline constexpr int kNarrowW = 126;
inline constexpr int kLargeH = 198;

// suit 0 hearts, 1 diamonds, 2 clubs, 3 spades; rank 2..14.
// `ratio` 2 paints the same face with twice the pixels in each direction (the
// "@2x" pictures of the larger faces, for screens of that device pixel ratio).
QImage DeckFace(const DeckLook& look, int suit, int rank, bool large, bool narrow, int ratio = 1);
// The 20 x 20 suit icon on transparency.
QImage DeckSuitIcon(const DeckLook& look, int suit);

} // namespace quor::modulegen
