/*
 * Gives access to pictures compiled in as Qt resources under ":/own", registering the resource
 * data once on first use. Every accessor reaches EnsureResources, directly or through
 * OwnPicturePath, before any lookup. An absent picture gives an empty path, a null image, empty
 * bytes, an empty frame list or the arrow cursor. Cursor frames are cut from one strip image using
 * that image's text keys.
 */
#include "res/OwnPictures.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <mutex>

// Outside any namespace: the resource initialiser is a global function.
// Calling it also makes the linker keep the resource data of the static
// library in every program that uses these accessors.
static void InitOwnPictureResources() {
    Q_INIT_RESOURCE(own_pictures);
}

namespace quor {

namespace {

void EnsureResources() {
    static std::once_flag once;
    // call_once registers the resources exactly once, even when the first calls come from several
    // threads.
    std::call_once(once, InitOwnPictureResources);
}

constexpr int kCursorSide = 32;

} // namespace

QString OwnPicturePath(const QString& type, const QString& name) {
    EnsureResources();
    const QString path = ":/own/" + type + "/" + name;
    // Only a file counts; a directory or a missing path gives an empty string.
    return QFileInfo(path).isFile() ? path : QString();
}

QImage OwnPicture(const QString& type, const QString& name) {
    const QString path = OwnPicturePath(type, name);
    if (path.isEmpty()) return {};
    QImageReader reader(path);
    return reader.read();
}

QByteArray OwnPictureData(const QString& type, const QString& name) {
    const QString path = OwnPicturePath(type, name);
    if (path.isEmpty()) return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList OwnPictureNames() {
    EnsureResources();
    QStringList names;
    QDirIterator it(":/own", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // Each entry is the parent directory name followed by the file name, for example "png
        // Back".
        names << info.dir().dirName() + " " + info.fileName();
    }
    names.sort();
    return names;
}

OwnCursorFrames OwnAnimatedCursor(const QString& name) {
    OwnCursorFrames cursor;
    const QImage strip = OwnPicture("cursor", name);
    if (strip.isNull()) return cursor;
    // A missing or non-numeric "Frames" key reads as 0 and is raised to one frame.
    const int frames = std::max(1, strip.text("Frames").toInt());
    cursor.frameMs = strip.text("FrameMs").toInt();
    cursor.hotSpot = QPoint(strip.text("HotX").toInt(), strip.text("HotY").toInt());
    // Cutting stops at the strip's width. For example, four declared frames in a 96-pixel strip
    // give three frames.
    for (int i = 0; i < frames && (i + 1) * kCursorSide <= strip.width(); ++i)
        cursor.frames << strip.copy(i * kCursorSide, 0, kCursorSide, kCursorSide);
    return cursor;
}

QCursor OwnCursor(const QString& name, int frame) {
    // The strip is loaded and cut again on every call.
    const OwnCursorFrames cursor = OwnAnimatedCursor(name);
    if (cursor.frames.isEmpty()) return QCursor(Qt::ArrowCursor);
    // The frame number is clamped into range, so frame 9 of a three-frame cursor shows the last
    // frame.
    const QImage& image = cursor.frames[std::clamp(frame, 0, int(cursor.frames.size()) - 1)];
    return QCursor(QPixmap::fromImage(image), cursor.hotSpot.x(), cursor.hotSpot.y());
}

} // namespace quor
