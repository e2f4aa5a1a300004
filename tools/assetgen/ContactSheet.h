#pragma once
// Contact sheets for looking at the pictures: one page per group, every
// picture decoded back from its encoded bytes (so key colours, JPEG
// quality and GIF palettes show as the program will see them), on a
// chequered ground that shows transparency, with its name and size.

#include "tools/assetgen/PictureFiles.h"

#include <QImage>
#include <QString>
#include <map>
#include <vector>

namespace quor::assetgen {

// Pages by group name.
std::map<QString, QImage> ContactSheets(const std::vector<PictureEntry>& entries,
                                        const std::vector<PictureFile>& files);

} // namespace quor::assetgen
