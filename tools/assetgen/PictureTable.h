#pragma once
// The one table of the program's own pictures: every resource name with its
// type, its size and the function that paints it. The generator writes
// exactly these, and nothing else.

#include "tools/assetgen/GifEncoder.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

namespace quor::assetgen {

struct PictureEntry {
    QString type;                            // "bitmap", "png", "jpeg", "gif" or "cursor"
    QString name;                            // the resource name, exactly as the program asks for it
    QSize size;                              // the stored picture's size (a strip's whole size)
    QString group;                           // where the contact sheet shows it
    std::function<QImage()> still;           // every type but gif
    std::function<GifAnimation()> animation; // gif
};

// Widths of the plain dialog headings ("GCap" + width) and sizes of the
// ribbon headings ("GLenta" + width + "x" + height).
std::vector<int> HeadingWidths();
std::vector<QSize> RibbonSizes();

std::vector<PictureEntry> OwnPictureTable();

} // namespace quor::assetgen
