#pragma once
// The seven card backs of the days of the week: each its own colour and
// ornament inside a white margin.

#include <QImage>
#include <QString>

namespace quor::assetgen {

inline constexpr int kBackCount = 7;

// "Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr", "Ob06Su", "Ob07Su".
QString BackName(int back);

// Back 1..7: the 69 x 94 bitmap of the small size, or the large 146 x 198
// picture with rounded transparent corners.
// `ratio` as for the faces: the same back with ratio x the pixels.
QImage SmallBack(int back, int ratio = 1);
QImage LargeBack(int back, int ratio = 1);

} // namespace quor::assetgen
