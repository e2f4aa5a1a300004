#include "tools/cli/ResourceFile.h"

#include <cstdint>
#include <optional>
#include <set>

namespace quor::cli {

namespace {

class Reader {
  public:
    explicit Reader(const std::string& bytes) : b_(bytes) {}
    std::uint32_t U32(std::size_t at) const {
        Need(at, 4);
        return (std::uint32_t(Byte(at)) << 24) | (std::uint32_t(Byte(at + 1)) << 16) |
               (std::uint32_t(Byte(at + 2)) << 8) | std::uint32_t(Byte(at + 3));
    }
    std::uint16_t U16(std::size_t at) const {
        Need(at, 2);
        return std::uint16_t((Byte(at) << 8) | Byte(at + 1));
    }
    void Need(std::size_t at, std::size_t n) const {
        if (at > b_.size() || n > b_.size() - at) throw ResourceFileError("the resource file is damaged");
    }

  private:
    unsigned Byte(std::size_t at) const { return static_cast<unsigned char>(b_[at]); }
    const std::string& b_;
};

// UTF-16 to UTF-8 (the names of our resources are plain ASCII, but any text is read safely).
std::string Utf8(const std::u16string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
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

std::optional<std::vector<std::string>>& Registered() {
    static std::optional<std::vector<std::string>> names;
    return names;
}

} // namespace

std::vector<std::string> ResourceFilePaths(const std::string& bytes) {
    if (bytes.size() < 20 || bytes.compare(0, 4, "qres") != 0) throw ResourceFileError("not a resource file");
    const Reader r(bytes);
    const std::uint32_t version = r.U32(4);
    if (version < 1 || version > 3) throw ResourceFileError("unknown resource file version");
    const std::size_t tree = r.U32(8), names = r.U32(16);
    const std::size_t nodeSize = version >= 2 ? 22 : 14;

    auto nameOf = [&](std::size_t node) {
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
        if (!visited.insert(node).second) throw ResourceFileError("the resource file is damaged");
        const std::size_t at = tree + node * nodeSize;
        const std::uint16_t flags = r.U16(at + 4);
        const std::string name = node == 0 ? "" : nameOf(node);
        const std::string path = prefix.empty() ? name : prefix + "/" + name;
        if (flags & 0x02) {
            const std::uint32_t count = r.U32(at + 6), first = r.U32(at + 10);
            if (count > bytes.size() / nodeSize) throw ResourceFileError("the resource file is damaged");
            for (std::uint32_t i = count; i-- > 0;) stack.push_back({std::size_t(first) + i, path});
        } else {
            paths.push_back(path);
        }
    }
    return paths;
}

void RegisterOwnResourceNames(std::vector<std::string> lines) {
    Registered() = std::move(lines);
}

const std::vector<std::string>* OwnResourceNames() {
    return Registered() ? &*Registered() : nullptr;
}

} // namespace quor::cli
