#pragma once
// The table backgrounds of JexBackG03.dll and the themed pictures of
// JexCGraph1.dll.

#include <QImage>
#include <QSize>
#include <QString>

namespace quor::modulegen {

// Picture 1..10 in colour 0..6; 760 x 500, or 1520 x 1000 when large.
QImage TableBackground(int picture, int colour, bool large);

// The lilac ground of the themed menu, table and dialogs.
QImage ThemedGround(QSize size, int seed);

} // namespace quor::modulegen
