/*
 * Walks a compiled resource file without unpacking it, checking every offset a loader would
 * follow. Reader gives big-endian reads that throw ModuleFileError whenever they would leave the
 * buffer. ModuleFilePaths checks the header, walks the folder tree depth-first and decodes each
 * name from UTF-16. For each file node, CheckData bounds its data and any unpacked size it states.
 * ModuleFileIntact turns that exception into false.
 */
#include "storage/ModuleFile.h"

#include <cstdint>
#include <set>
#include <utility>

namespace quor {
namespace {

// Bits of a tree node's flags word: zlib-compressed data, a folder node, zstd-compressed data.
constexpr unsigned kFlagCompressed = 0x01;
constexpr unsigned kFlagDirectory = 0x02;
constexpr unsigned kFlagCompressedZstd = 0x04;

class Reader {
  public:
    explicit Reader(std::string_view bytes) : b_(bytes) {}
    // Big-endian: bytes 00 00 01 02 at `at` give 258.
    std::uint32_t U32(std::size_t at) const {
        Need(at, 4);
        return (std::uint32_t(Byte(at)) << 24) | (std::uint32_t(Byte(at + 1)) << 16) |
               (std::uint32_t(Byte(at + 2)) << 8) | std::uint32_t(Byte(at + 3));
    }
    std::uint16_t U16(std::size_t at) const {
        Need(at, 2);
        return std::uint16_t((Byte(at) << 8) | Byte(at + 1));
    }
    unsigned Byte(std::size_t at) const {
        Need(at, 1);
        return static_cast<unsigned char>(b_[at]);
    }
    void Need(std::size_t at, std::size_t n) const {
        // Comparing `n` with the room left after `at`, instead of adding `at + n`, cannot
        // overflow. With a 10-byte buffer, at = 8 and n = 4 fails because only 2 bytes remain.
        if (at > b_.size() || n > b_.size() - at) throw ModuleFileError("the resource file is damaged");
    }

  private:
    std::string_view b_;
};

// UTF-16 to UTF-8 (the names of our resources are plain ASCII, but any text is read safely).
std::string Utf8(const std::u16string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t c = text[i];
        // A high surrogate followed by a low one becomes one code point above 0xFFFF; an unpaired
        // surrogate is encoded as it stands, in three bytes.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        // For example, U+00E9 becomes C3 A9 and U+1F600 becomes F0 9F 98 80.
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The size a zstd frame says it unpacks to; the loader allocates that much at once.
std::uint64_t ZstdContentSize(const Reader& r, std::size_t at, std::size_t length) {
    const auto damaged = [] { return ModuleFileError("the resource file is damaged"); };
    if (length < 6 || r.U32(at) != 0x28B52FFDu) throw damaged(); // the magic, little-endian
    // In the frame header descriptor, the top two bits choose the content-size field's width, bit
    // 5 marks a single segment and the low two bits give the dictionary id's width.
    const unsigned descriptor = r.Byte(at + 4);
    const unsigned sizeFlag = descriptor >> 6;
    const bool singleSegment = descriptor & 0x20;
    static constexpr int kDictBytes[4] = {0, 1, 2, 4};
    // Skips the magic and the descriptor, then the window byte that only multi-segment frames
    // carry, then 0, 1, 2 or 4 dictionary id bytes.
    std::size_t p = at + 5 + (singleSegment ? 0 : 1) + kDictBytes[descriptor & 3];
    // Flag 0 states a one-byte size only in a single-segment frame; flags 1..3 give 2, 4 or 8
    // bytes.
    const int sizeBytes = sizeFlag == 0 ? (singleSegment ? 1 : 0) : 1 << sizeFlag;
    if (sizeBytes == 0 || p + sizeBytes > at + length) throw damaged(); // the size is not stated
    std::uint64_t size = 0;
    // The size field is little-endian, so bytes are taken from the highest down.
    for (int i = sizeBytes - 1; i >= 0; --i) size = size << 8 | r.Byte(p + i);
    // A two-byte size is stored less 256: bytes 10 00 give 16 + 256 = 272.
    return sizeBytes == 2 ? size + 256 : size;
}

void CheckData(const Reader& r, std::size_t dataArea, std::uint32_t offset, unsigned flags) {
    // Each data entry is a 4-byte length followed by that many bytes. The length is bounded by the
    // file before compression is looked at.
    const std::size_t at = dataArea + offset;
    const std::size_t length = r.U32(at);
    r.Need(at + 4, length);
    if (flags & kFlagCompressed) {
        // zlib data starts with the size it unpacks to.
        if (length < 4 || r.U32(at + 4) > kMaxModuleEntryBytes)
            throw ModuleFileError("the resource file is damaged");
    } else if (flags & kFlagCompressedZstd) {
        if (ZstdContentSize(r, at + 4, length) > kMaxModuleEntryBytes)
            throw ModuleFileError("the resource file is damaged");
    }
}

} // namespace

std::vector<std::string> ModuleFilePaths(std::string_view bytes) {
    // The header takes 20 bytes: the magic, the version, then the tree, data and names offsets at
    // 8, 12 and 16.
    if (bytes.size() < 20 || bytes.substr(0, 4) != "qres") throw ModuleFileError("not a resource file");
    if (bytes.size() > kMaxModuleBytes) throw ModuleFileError("the resource file is damaged");
    const Reader r(bytes);
    const std::uint32_t version = r.U32(4);
    if (version < 1 || version > 3) throw ModuleFileError("unknown resource file version");
    if (version >= 3) r.Need(20, 4); // the header's flags word
    const std::size_t tree = r.U32(8), data = r.U32(12), names = r.U32(16);
    // In each node the name offset sits at 0 and the flags at 4.
    const std::size_t nodeSize = version >= 2 ? 22 : 14;

    auto nameOf = [&](std::size_t node) {
        // A name entry is a 16-bit length, four bytes that are skipped, then that many UTF-16
        // units; the whole name is bounded before any unit is read.
        const std::size_t at = names + r.U32(tree + node * nodeSize);
        const std::uint16_t length = r.U16(at);
        r.Need(at + 6, std::size_t(length) * 2);
        std::u16string text;
        for (std::size_t i = 0; i < length; ++i) text += char16_t(r.U16(at + 6 + i * 2));
        return Utf8(text);
    };

    std::vector<std::string> paths;
    std::set<std::size_t> visited;
    // Depth-first from the root; every node is visited once, so a damaged
    // tree that points back into itself ends.
    std::vector<std::pair<std::size_t, std::string>> stack{{0, ""}};
    while (!stack.empty()) {
        const auto [node, prefix] = stack.back();
        stack.pop_back();
        // A node reached twice is refused rather than skipped, so two folders sharing a child also
        // fail.
        if (!visited.insert(node).second) throw ModuleFileError("the resource file is damaged");
        const std::size_t at = tree + node * nodeSize;
        r.Need(at, nodeSize);
        const std::uint16_t flags = r.U16(at + 4);
        // The root has no name, so its children's paths start without a slash: root, "img",
        // "a.png" give "img/a.png".
        const std::string name = node == 0 ? "" : nameOf(node);
        const std::string path = prefix.empty() ? name : prefix + "/" + name;
        if (flags & kFlagDirectory) {
            const std::uint32_t count = r.U32(at + 6), first = r.U32(at + 10);
            // Bounding count and first by the number of nodes the file could hold keeps their
            // products with nodeSize from overflowing before Need checks the child range.
            if (count > bytes.size() / nodeSize || first > bytes.size() / nodeSize)
                throw ModuleFileError("the resource file is damaged");
            r.Need(tree + std::size_t(first) * nodeSize, std::size_t(count) * nodeSize);
            // Children are pushed last first, so they are popped and listed in stored order.
            for (std::uint32_t i = count; i-- > 0;) stack.push_back({std::size_t(first) + i, path});
        } else {
            // Only file nodes give paths, with their data offset at 10; an empty folder adds
            // nothing.
            CheckData(r, data, r.U32(at + 10), flags);
            paths.push_back(path);
        }
    }
    return paths;
}

bool ModuleFileIntact(std::string_view bytes) {
    try {
        ModuleFilePaths(bytes);
        return true;
    } catch (const ModuleFileError&) {
        return false;
    }
}

} // namespace quor
