/*
 * Turns picture-table entries into encoded file bytes and writes them to disk. EncodePicture
 * paints the entry, checks its size against the table and encodes it by type. WritePictureFile
 * then stores the bytes under the output folder and skips any file whose contents already match.
 * Failures are reported as std::runtime_error.
 */
#include "tools/assetgen/PictureFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace quor::assetgen {

namespace {

// Saves into an in-memory QBuffer over the returned array. A quality of -1 leaves the codec's
// default.
QByteArray Encode(const QImage& image, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, quality))
        throw std::runtime_error(std::string("cannot encode ") + format);
    return bytes;
}

QString Extension(const QString& type) {
    if (type == "bitmap") return "bmp";
    if (type == "jpeg") return "jpg";
    if (type == "gif") return "gif";
    // "png", "cursor" and any other type fall through to png.
    return "png";
}

} // namespace

PictureFile EncodePicture(const PictureEntry& entry) {
    PictureFile file;
    // For example, the png entry "GNew" gets the alias "own/png/GNew" and the path
    // "own/png/GNew.png".
    file.alias = "own/" + entry.type + "/" + entry.name;
    file.relativePath = file.alias + "." + Extension(entry.type);
    const std::string what = entry.type.toStdString() + " " + entry.name.toStdString();
    if (entry.type == "gif") {
        const GifAnimation animation = entry.animation();
        if (animation.size != entry.size) throw std::runtime_error("wrong size of " + what);
        file.bytes = EncodeGif(animation);
        return file;
    }
    const QImage image = entry.still();
    if (image.size() != entry.size) throw std::runtime_error("wrong size of " + what);
    if (entry.type == "bitmap")
        file.bytes = Encode(image.convertToFormat(QImage::Format_RGB888), "BMP");
    else if (entry.type == "jpeg")
        file.bytes = Encode(image.convertToFormat(QImage::Format_RGB32), "JPEG", 90);
    else
        file.bytes = Encode(image, "PNG");
    return file;
}

void WritePictureFile(const QString& outDir, const PictureFile& file, bool onlyIfChanged) {
    const QString path = QDir(outDir).filePath(file.relativePath);
    if (onlyIfChanged) {
        QFile existing(path);
        // If the file is missing or cannot be read, this check falls through and the file is
        // written.
        if (existing.open(QIODevice::ReadOnly) && existing.readAll() == file.bytes) return;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw std::runtime_error("cannot create folder for " + path.toStdString());
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(file.bytes) != file.bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace quor::assetgen
