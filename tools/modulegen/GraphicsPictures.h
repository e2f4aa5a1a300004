#pragma once
// The pictures of the themed design in JexCGraph1.dll.

#include "tools/assetgen/GifEncoder.h"

#include <QImage>
#include <QString>

namespace quor::modulegen {

QImage ThemedBackground();                      // "BGLilu"
QImage DialogBackground(const QString& dialog); // "GForm" + dialog
// The title of the dialog in the language of the code, over transparency;
// `second` is the overlay of the lower heading ("GForm" + dialog + "L").
QImage DialogOverlay(const QString& dialog, const QString& languageCode, bool second);
QImage DialogHeading(const QString& dialog, const QString& languageCode); // dialog + code, 48 high
QImage IconStrip(const QString& icon, int frames);                        // frames x 48 wide, 48 high
QImage TouchStrip();                                                      // "GTouch"
assetgen::GifAnimation ClubEmblem(const QString& name);                   // "GifF", "GifB", "GifG"

} // namespace quor::modulegen
