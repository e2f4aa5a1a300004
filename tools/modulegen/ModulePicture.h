#pragma once
// One picture of a companion module: its type, its name and how to paint it.

#include "tools/assetgen/GifEncoder.h"

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

namespace quor::modulegen {

struct ModulePicture {
    QString type; // "png", "jpeg" or "gif"
    QString name;
    std::function<QImage()> still;
    std::function<assetgen::GifAnimation()> animation; // gif only
};

using ModuleContent = std::vector<ModulePicture>;

// The pictures of each module file.
ModuleContent DeckModuleContent(const QString& module); // JexCards06A/B/C.dll (decks; B also the backs)
ModuleContent BackgroundModuleContent();                // JexBackG03.dll
ModuleContent GraphicsModuleContent();                  // JexCGraph1.dll

} // namespace quor::modulegen
