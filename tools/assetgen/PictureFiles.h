#pragma once
// Turns the entries of the picture table into file contents and writes
// them under OUTDIR/own/<type>/<Name>.<ext>.

#include "tools/assetgen/PictureTable.h"

#include <QByteArray>
#include <QString>

namespace quor::assetgen {

struct PictureFile {
    QString relativePath; // "own/<type>/<Name>.<ext>", relative to the output folder
    QString alias;        // "own/<type>/<Name>", the resource path under ":/"
    QByteArray bytes;
};

// Paints and encodes one entry: bitmaps as 24-bit BMP, PNG and cursor strips
// as PNG, JPEG at a fixed quality, GIFs through giflib. Throws
// std::runtime_error when the painted size differs from the table's.
PictureFile EncodePicture(const PictureEntry& entry);

// Writes the file; with onlyIfChanged, a file that already holds exactly
// these bytes is left alone (so a rebuild does not touch unchanged
// pictures). Throws std::runtime_error on failure.
void WritePictureFile(const QString& outDir, const PictureFile& file, bool onlyIfChanged = true);

} // namespace quor::assetgen
