#pragma once
// The back sets 1..12 of JexCards06B.dll.

#include <QImage>

namespace quor::modulegen {

// Back 1..10 of a set; size 0 small (69 x 94, opaque), 1 full-width
// (146 x 198), 2 narrow (126 x 198), both with transparent corners.
// `ratio` 2 paints the larger sizes with twice the pixels ("@2x").
QImage ModuleBack(int backSet, int back, int size, int ratio = 1);

} // namespace quor::modulegen
