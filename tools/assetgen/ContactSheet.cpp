/*
 * Builds one contact-sheet image per picture group. Each entry's encoded bytes are decoded back
 * into frames and turned into a tile: animations become a row of sampled frames, cursors are
 * doubled and wide pictures are shrunk. Tiles are laid out left to right in rows that wrap at the
 * page width. A first pass places every tile and so learns the page height. A second pass paints a
 * chequer under each tile, then the tile, then a label beneath it.
 */
#include "tools/assetgen/ContactSheet.h"

#include "tools/assetgen/Paint.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>

namespace quor::assetgen {

namespace {

// Page width in pixels, the gap around and between tiles, and the height kept free below each tile
// for its label.
constexpr int kPageWidth = 1400;
constexpr int kGap = 10;
constexpr int kLabel = 16;

// Reads every frame the format offers. A format without animation stops after its first frame, and
// bytes that cannot be decoded give an empty list. The bytes are copied because QBuffer takes a
// pointer to a modifiable array, even for reading.
std::vector<QImage> Decode(const QByteArray& bytes) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    std::vector<QImage> frames;
    QImage frame;
    while (reader.read(&frame)) {
        frames.push_back(frame);
        if (!reader.supportsAnimation()) break;
    }
    return frames;
}

// The tile of one picture: animations show up to eight frames in a row,
// cursor strips are doubled, big pictures are reduced.
QImage Tile(const PictureEntry& entry, const PictureFile& file) {
    std::vector<QImage> frames = Decode(file.bytes);
    QImage shown;
    if (frames.size() > 1) {
        const std::size_t count = std::min<std::size_t>(frames.size(), 6);
        const int w = frames[0].width(), h = frames[0].height();
        shown = NewCanvas(int(count) * (w + 4), h);
        QPainter p(&shown);
        for (std::size_t i = 0; i < count; ++i) {
            // Samples frames spread evenly from first to last. With 10 frames and count 6, pick =
            // i*9/5 gives 0, 1, 3, 5, 7, 9.
            const std::size_t pick = i * (frames.size() - 1) / std::max<std::size_t>(1, count - 1);
            p.drawImage(int(i) * (w + 4), 0, frames[pick]);
        }
    } else if (!frames.empty()) {
        shown = frames[0];
        if (entry.type == "cursor")
            shown = shown.scaled(shown.size() * 2, Qt::KeepAspectRatio, Qt::FastTransformation);
    }
    // Animated strips may use the full page width less its two gaps (1380 px). Still pictures are
    // capped at 640 px and keep their aspect ratio when reduced.
    const int limit = frames.size() > 1 ? kPageWidth - 2 * kGap : 640;
    if (shown.width() > limit) shown = shown.scaledToWidth(limit, Qt::SmoothTransformation);
    return shown;
}

void Chequer(QPainter& p, const QRect& r) {
    p.save();
    p.setClipRect(r);
    // Alternates 8 px squares counted from the rectangle's corner; the clip keeps the last squares
    // from spilling past its edge.
    for (int y = r.top(); y < r.bottom(); y += 8)
        for (int x = r.left(); x < r.right(); x += 8)
            p.fillRect(QRect(x, y, 8, 8), ((x - r.left()) / 8 + (y - r.top()) / 8) % 2
                                              ? QColor(0x60, 0x60, 0x68)
                                              : QColor(0x78, 0x78, 0x80));
    p.restore();
}

} // namespace

std::map<QString, QImage> ContactSheets(const std::vector<PictureEntry>& entries,
                                        const std::vector<PictureFile>& files) {
    std::map<QString, std::vector<std::pair<QImage, QString>>> tiles;
    // entries and files are parallel: files[i] is the encoded form of entries[i], so files needs
    // at least as many items as entries. Labels read "type name WxH", taken from the entry's
    // declared size.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const PictureEntry& e = entries[i];
        tiles[e.group].push_back(
            {Tile(e, files[i]),
             QString("%1 %2 %3x%4").arg(e.type, e.name).arg(e.size.width()).arg(e.size.height())});
    }
    std::map<QString, QImage> pages;
    const QFont font = PixelFont(kSansFamily, 11);
    for (auto& [group, list] : tiles) {
        // Row layout: first pass for the height, second to draw.
        struct Placed {
            QRect rect;
            std::size_t index;
        };
        std::vector<Placed> placed;
        int x = kGap, y = kGap, rowHeight = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const QImage& img = list[i].first;
            // Tiles are at least 110 px wide so a short label has room. An undecodable picture
            // gives a null image and so only a label-sized slot.
            const int w = std::max(img.width(), 110), h = img.height() + kLabel;
            // Wraps to a new row when the tile would pass the right gap, but never before the
            // first tile of a row, so an oversize tile is still placed. Example: after two 640 px
            // tiles x is 1310, and a 110 px tile would end at 1420 > 1390, so it starts the next
            // row.
            if (x + w > kPageWidth - kGap && x > kGap) {
                x = kGap;
                y += rowHeight + kGap;
                rowHeight = 0;
            }
            placed.push_back({QRect(x, y, w, h), i});
            x += w + kGap;
            rowHeight = std::max(rowHeight, h);
        }
        // The height is the last row's top, plus its tallest tile, plus the bottom gap.
        QImage page(kPageWidth, y + rowHeight + kGap, QImage::Format_RGB32);
        page.fill(QColor(0x30, 0x30, 0x36));
        QPainter p(&page);
        p.setFont(font);
        for (const Placed& pl : placed) {
            const QImage& img = list[pl.index].first;
            const QRect pic(pl.rect.topLeft(), img.size());
            Chequer(p, pic);
            p.drawImage(pic.topLeft(), img);
            p.setPen(QColor(0xE0, 0xE0, 0xE0));
            // The label sits 2 px under the picture and may run into the gap after the tile.
            p.drawText(QRect(pl.rect.left(), pic.bottom() + 2, pl.rect.width() + kGap, kLabel - 2),
                       Qt::AlignLeft | Qt::AlignVCenter, list[pl.index].second);
        }
        p.end();
        pages[group] = page;
    }
    return pages;
}

} // namespace quor::assetgen
