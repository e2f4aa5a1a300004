#pragma once
// Writes animated GIF pictures with giflib. Colours are reduced to one
// palette shared by all frames (median cut, deterministic); pixels less
// than half opaque become the transparent index.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <vector>

namespace quor::assetgen {

struct GifFrame {
    QImage image;     // the frame, exactly the animation's size
    int delayCs = 10; // time shown, in hundredths of a second
};

struct GifAnimation {
    QSize size;
    std::vector<GifFrame> frames;
    bool loop = true; // false: the animation plays once and stays on its last frame
};

// The GIF file. Throws std::runtime_error when giflib fails or a frame has
// the wrong size.
QByteArray EncodeGif(const GifAnimation& animation);

} // namespace quor::assetgen
