#pragma once
// Pictures of the online lists and notices: the faces beside players'
// names, the mark of a new chat message, the news and chat notices.

#include "tools/assetgen/GifEncoder.h"

#include <QImage>

namespace quor::assetgen {

QImage PlayerFace(bool man); // 16 x 16
QImage NewMark();            // 30 x 14
QImage NoticeShelf();        // 240 x 90, the panel behind the news and chat icons
QImage NewsIcon();           // 72 x 72
QImage ChatIcon();           // 72 x 72
// A turning beacon, 32 x 32: blue for news, red for chat.
GifAnimation Siren(bool red);

} // namespace quor::assetgen
