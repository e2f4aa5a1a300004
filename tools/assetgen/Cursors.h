#pragma once
// The program's mouse cursors. A cursor is stored as a PNG strip of 32 x 32
// frames side by side; the PNG text keys "Frames", "FrameMs", "HotX" and
// "HotY" carry the frame count, the time per frame and the hot spot.

#include <QImage>
#include <QPoint>
#include <QString>

namespace quor::assetgen {

struct CursorStrip {
    QImage strip; // frames x 32 wide, 32 high
    int frames = 1;
    int frameMs = 0; // 0 for a still cursor
    QPoint hotSpot;
};

CursorStrip ArrowCursor(); // "CURARROW", still
CursorStrip HandCursor();  // "CURHAND", a tapping finger
CursorStrip WaitCursor();  // "CURWAIT", a turning hourglass
CursorStrip EditCursor();  // "CUREDIT", a text beam with a pulsing glow

// The strip with the text keys set, ready to be saved as PNG.
QImage CursorPicture(const CursorStrip& cursor);

} // namespace quor::assetgen
