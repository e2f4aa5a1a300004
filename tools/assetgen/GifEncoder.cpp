/*
 * Encodes a list of equal-size frames as a GIF held in a QByteArray using giflib. EncodeGif first
 * converts every frame to ARGB32 and counts the opaque colours of all frames together. MedianCut
 * then reduces those counts to one global palette, keeping one index free when any pixel is
 * transparent. Mapper gives each pixel its nearest palette entry, with a cache. giflib writes the
 * screen descriptor, an optional looping extension, and then a graphics control extension and rows
 * for each frame through WriteToArray. The giflib handle and the colour map are released on both
 * success and failure.
 */
#include "tools/assetgen/GifEncoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace quor::assetgen {

namespace {

// One distinct opaque colour and the number of pixels, across all frames, that have it.
struct WeightedColour {
    std::array<int, 3> rgb;
    long long count;
};

struct Box {
    // Half-open range [begin, end). A split only sorts inside its own range, so the boxes always
    // partition the colour vector.
    std::size_t begin, end; // range in the colour list
};

int ChannelRange(const std::vector<WeightedColour>& colours, const Box& box, int channel) {
    int lo = 255, hi = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        lo = std::min(lo, colours[i].rgb[channel]);
        hi = std::max(hi, colours[i].rgb[channel]);
    }
    return hi - lo;
}

// Median cut over the weighted colours: split the box with the widest
// channel at the weighted median until the palette is full.
std::vector<QRgb> MedianCut(std::vector<WeightedColour> colours, std::size_t maxColours) {
    std::vector<Box> boxes;
    if (!colours.empty()) boxes.push_back({0, colours.size()});
    // Each pass splits the box whose widest channel range is largest. It stops when the palette is
    // full or every box holds a single colour (bestBox stays -1). Boxes with fewer than two
    // colours are never chosen.
    while (boxes.size() < maxColours) {
        int bestBox = -1, bestChannel = 0, bestRange = 0;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            if (boxes[b].end - boxes[b].begin < 2) continue;
            for (int ch = 0; ch < 3; ++ch) {
                const int range = ChannelRange(colours, boxes[b], ch);
                if (range > bestRange) {
                    bestRange = range;
                    bestBox = int(b);
                    bestChannel = ch;
                }
            }
        }
        if (bestBox < 0) break;
        Box& box = boxes[std::size_t(bestBox)];
        const auto first = colours.begin() + std::ptrdiff_t(box.begin);
        const auto last = colours.begin() + std::ptrdiff_t(box.end);
        std::sort(first, last, [bestChannel](const WeightedColour& a, const WeightedColour& b) {
            if (a.rgb[bestChannel] != b.rgb[bestChannel]) return a.rgb[bestChannel] < b.rgb[bestChannel];
            // Ties on the chosen channel are broken by the whole rgb array. Since histogram
            // colours are distinct, the order is total and the result does not depend on how
            // std::sort handles ties.
            return a.rgb < b.rgb;
        });
        long long total = 0;
        for (auto it = first; it != last; ++it) total += it->count;
        long long running = 0;
        // The split is the first index at which the running count reaches half the total. The loop
        // bound keeps it between begin+1 and end-1, so both halves are non-empty. Counts 1, 1, 8
        // give a total of 10; the loop ends with split 2, leaving the heavy colour alone in the
        // upper box.
        std::size_t split = box.begin + 1;
        for (std::size_t i = box.begin; i < box.end - 1; ++i) {
            running += colours[i].count;
            split = i + 1;
            if (running * 2 >= total) break;
        }
        const Box upper{split, box.end};
        // box is a reference into boxes. It is updated before push_back, which may reallocate the
        // vector and invalidate the reference.
        box.end = split;
        boxes.push_back(upper);
    }
    std::vector<QRgb> palette;
    for (const Box& box : boxes) {
        long long sum[3] = {0, 0, 0}, weight = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            for (int ch = 0; ch < 3; ++ch) sum[ch] += colours[i].rgb[ch] * colours[i].count;
            weight += colours[i].count;
        }
        // Each entry is the count-weighted mean of its box, rounded by adding weight/2. Colours 10
        // with count 1 and 20 with count 3 give (10 + 60 + 2) / 4 = 18. weight is at least 1
        // because every histogram count is.
        palette.push_back(qRgb(int((sum[0] + weight / 2) / weight), int((sum[1] + weight / 2) / weight),
                               int((sum[2] + weight / 2) / weight)));
    }
    return palette;
}

class Mapper {
  public:
    explicit Mapper(const std::vector<QRgb>& palette) : palette_(palette) {}
    GifByteType IndexOf(QRgb colour) {
        // Alpha is forced to 255 so the cache and the distance use RGB only.
        const QRgb key = colour | 0xFF000000u;
        const auto it = cache_.find(key);
        if (it != cache_.end()) return it->second;
        int best = 0;
        long long bestDistance = -1;
        for (std::size_t i = 0; i < palette_.size(); ++i) {
            const long long dr = qRed(key) - qRed(palette_[i]);
            const long long dg = qGreen(key) - qGreen(palette_[i]);
            const long long db = qBlue(key) - qBlue(palette_[i]);
            // Squared distance weights green 4, red 3 and blue 2. On ties the strict < keeps the
            // lower index.
            const long long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (bestDistance < 0 || d < bestDistance) {
                bestDistance = d;
                best = int(i);
            }
        }
        cache_.emplace(key, GifByteType(best));
        return GifByteType(best);
    }

  private:
    // Holds a reference, so the palette must outlive the Mapper. In EncodeGif it is a local that
    // does.
    const std::vector<QRgb>& palette_;
    std::unordered_map<QRgb, GifByteType> cache_;
};

// giflib output callback. UserData is the QByteArray given to EGifOpen. Returning length reports
// that every byte was written.
int WriteToArray(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<QByteArray*>(gif->UserData);
    out->append(reinterpret_cast<const char*>(data), length);
    return length;
}

void Check(int result, const char* what) {
    if (result != GIF_OK) throw std::runtime_error(std::string("GIF encoding failed at ") + what);
}

} // namespace

QByteArray EncodeGif(const GifAnimation& animation) {
    const int w = animation.size.width(), h = animation.size.height();
    std::vector<QImage> frames;
    bool anyTransparent = false;
    std::map<QRgb, long long> histogram;
    for (const GifFrame& frame : animation.frames) {
        // Frames are checked before any giflib work starts, so a wrong size throws without
        // allocating anything.
        if (frame.image.size() != animation.size) throw std::runtime_error("GIF frame of the wrong size");
        QImage image = frame.image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < h; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                // Pixels under half alpha only mark the animation as transparent and stay out of
                // the histogram.
                if (qAlpha(line[x]) < 128)
                    anyTransparent = true;
                else
                    ++histogram[line[x] | 0xFF000000u];
            }
        }
        frames.push_back(std::move(image));
    }
    std::vector<WeightedColour> colours;
    colours.reserve(histogram.size());
    for (const auto& [rgb, count] : histogram)
        colours.push_back({{qRed(rgb), qGreen(rgb), qBlue(rgb)}, count});
    // With transparency, one slot is kept back, and the transparent index is palette.size(), which
    // is at most 255.
    const std::size_t maxColours = anyTransparent ? 255 : 256;
    std::vector<QRgb> palette = MedianCut(std::move(colours), maxColours);
    // With no frames or only transparent pixels, the histogram is empty. A black entry keeps the
    // palette non-empty, and the transparent index then becomes 1.
    if (palette.empty()) palette.push_back(qRgb(0, 0, 0));
    const int transparentIndex = anyTransparent ? int(palette.size()) : NO_TRANSPARENT_COLOR;

    ColorMapObject* map = GifMakeMapObject(256, nullptr);
    if (!map) throw std::runtime_error("GIF colour map allocation failed");
    // The colour map always has 256 entries; slots past the palette are black.
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < int(palette.size()) ? palette[std::size_t(i)] : qRgb(0, 0, 0);
        map->Colors[i] = GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }

    QByteArray out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, WriteToArray, &error);
    if (!gif) {
        GifFreeMapObject(map);
        throw std::runtime_error("GIF encoder could not start");
    }
    try {
        // Selects GIF89, which the graphics-control and application extensions belong to.
        EGifSetGifVersion(gif, true);
        // Colour resolution 8 and background index 0, with the global map.
        Check(EGifPutScreenDesc(gif, w, h, 8, 0, map), "screen");
        if (animation.loop) {
            // The NETSCAPE2.0 application block: sub-block id 1 and a little-endian loop count of
            // 0, meaning repeat forever.
            static const char netscape[] = "NETSCAPE2.0";
            const GifByteType loopForever[3] = {1, 0, 0};
            Check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE), "loop");
            Check(EGifPutExtensionBlock(gif, 11, netscape), "loop");
            Check(EGifPutExtensionBlock(gif, 3, loopForever), "loop");
            Check(EGifPutExtensionTrailer(gif), "loop");
        }
        Mapper mapper(palette);
        // One row buffer is reused for every line of every frame.
        std::vector<GifByteType> row(std::size_t(w), 0);
        for (std::size_t f = 0; f < frames.size(); ++f) {
            GraphicsControlBlock control{};
            // Transparent frames are whole pictures: clear before the next.
            control.DisposalMode = anyTransparent ? DISPOSE_BACKGROUND : DISPOSE_DO_NOT;
            control.UserInputFlag = false;
            control.DelayTime = animation.frames[f].delayCs;
            control.TransparentColor = transparentIndex;
            GifByteType extension[4];
            EGifGCBToExtension(&control, extension);
            Check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension), "frame control");
            // Every frame covers the whole canvas at (0, 0), is not interlaced, and uses the
            // global map.
            Check(EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr), "frame");
            for (int y = 0; y < h; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(frames[f].constScanLine(y));
                for (int x = 0; x < w; ++x)
                    row[std::size_t(x)] =
                        qAlpha(line[x]) < 128 ? GifByteType(transparentIndex) : mapper.IndexOf(line[x]);
                Check(EGifPutLine(gif, row.data(), w), "line");
            }
        }
    } catch (...) {
        // On any throw, the file is closed and the map freed before rethrowing. The close result
        // is ignored there, since the original exception is the one reported.
        EGifCloseFile(gif, &error);
        GifFreeMapObject(map);
        throw;
    }
    // Closing writes the GIF trailer through the callback, so out is only complete after this
    // returns GIF_OK.
    const int closed = EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    if (closed != GIF_OK) throw std::runtime_error("GIF encoder could not finish");
    return out;
}

} // namespace quor::assetgen
