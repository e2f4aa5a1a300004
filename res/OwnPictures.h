#pragma once
// The program's own pictures, compiled in as Qt resources under
// ":/own/<type>/<Name>", type one of bitmap, png, jpeg, gif, cursor.
//
// Cursors are PNG strips of 32 x 32 frames side by side; the PNG text keys
// "Frames", "FrameMs", "HotX" and "HotY" give the frame count, the time per
// frame in milliseconds (0 for a still cursor) and the hot spot.

#include <QByteArray>
#include <QCursor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace quor {

// The picture, or a null image when there is none of that type and name.
// A GIF gives its first frame; a cursor its whole strip.
QImage OwnPicture(const QString& type, const QString& name);
// The resource path (for QMovie and QImageReader), or empty when absent.
QString OwnPicturePath(const QString& type, const QString& name);
// The stored bytes, or empty when absent.
QByteArray OwnPictureData(const QString& type, const QString& name);
// Every picture as "type name", sorted.
QStringList OwnPictureNames();

struct OwnCursorFrames {
    QList<QImage> frames; // 32 x 32 each; empty when the cursor is absent
    int frameMs = 0;      // 0 for a still cursor
    QPoint hotSpot;
};
OwnCursorFrames OwnAnimatedCursor(const QString& name);
// One frame of a cursor as a QCursor (needs a QGuiApplication); the arrow
// cursor when the name is unknown.
QCursor OwnCursor(const QString& name, int frame = 0);

} // namespace quor
