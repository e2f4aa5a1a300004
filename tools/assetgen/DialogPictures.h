#pragma once
// Pictures of the plain dialogs: heading bars ("GCap" + width), ribbon
// headings ("GLenta" + width x height), the scroll of the result dialogs
// and the table backgrounds.

#include <QImage>

namespace quor::assetgen {

QImage HeadingBar(int width); // width x 64
QImage RibbonHeading(int width, int height);
QImage Scroll(); // 450 x 570

// The green baize of the table, with a fine woven texture and a soft
// vignette, at any size (760 x 500 and 1520 x 1000 are used).
QImage Baize(int width, int height);
// The quieter background of recorded games, 760 x 500.
QImage RecordingBackground();
// A blank transparent canvas for resampling, 200 x 200.
QImage BlankCanvas();

} // namespace quor::assetgen
