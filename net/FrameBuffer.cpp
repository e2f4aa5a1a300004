#include "net/FrameBuffer.h"

#include <array>

namespace quor {
namespace {

constexpr std::size_t kNone = std::string::npos;
constexpr std::size_t kRest = std::string::npos - 1; // a chat line: the rest of what arrived
constexpr std::size_t kMoveFrame = 6;
constexpr std::size_t kDeck = 209;
constexpr std::size_t kHello = 19;
constexpr std::size_t kSeat = 26;
constexpr std::size_t kSeatUpdate = 25;
constexpr std::size_t kServerFrame = 50;

struct Prefix {
    std::string_view text;
    std::size_t length;
};

// A known start decides the length; a buffer that is still shorter than a
// start it begins with waits for more.
std::size_t LengthByPrefix(const std::string& buffer, const std::array<Prefix, 6>& known) {
    bool couldGrow = false;
    for (const Prefix& p : known) {
        if (p.text.empty()) continue;
        if (buffer.size() >= p.text.size()) {
            if (buffer.compare(0, p.text.size(), p.text) == 0) return p.length;
        } else if (p.text.compare(0, buffer.size(), buffer) == 0) {
            couldGrow = true;
        }
    }
    return couldGrow ? 0 : kNone;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One whole h-frame: "h", a known body, the sender's role digit.
bool IsMoveFrame(std::string_view f) {
    if (f.size() != kMoveFrame || f[0] != 'h' || f[5] < '1' || f[5] > '4') return false;
    const std::string_view body = f.substr(1, 4);
    if (body.starts_with("tg") || body.starts_with("hd")) return IsDigit(body[2]) && IsDigit(body[3]);
    return body == "show" || body == "clos" || body == "cloz" || body == "slit";
}

// True when `rest` is nothing but whole moves and "abort"s.
bool IsFrameRun(std::string_view rest) {
    while (!rest.empty()) {
        if (rest.starts_with("abort")) {
            rest.remove_prefix(5);
        } else if (rest.size() >= kMoveFrame && IsMoveFrame(rest.substr(0, kMoveFrame))) {
            rest.remove_prefix(kMoveFrame);
        } else {
            return false;
        }
    }
    return true;
}

// Where a chat line that arrived together with frames ends: the chat has no
// end of its own, so whole frames at its end are taken to be frames (a player
// would hardly type one), and the rest of the game is not swallowed by it.
std::size_t ChatLineLength(std::string_view buffer) {
    for (std::size_t p = 2; p < buffer.size(); ++p)
        if ((buffer[p] == 'h' || buffer[p] == 'a') && IsFrameRun(buffer.substr(p))) return p;
    return buffer.size();
}

} // namespace

bool FrameBuffer::Append(std::string_view bytes) {
    if (buffer_.size() + bytes.size() > kLimit) return false;
    buffer_.append(bytes);
    return true;
}

std::size_t FrameBuffer::FrontLength() const {
    if (buffer_.empty()) return 0;
    switch (source_) {
    case FrameSource::Server:
        return buffer_[0] == 'b' ? kDeck : kServerFrame;
    case FrameSource::ClientAtHost: {
        // "s" and the sender's role digit, then the text.
        static const std::array<Prefix, 6> known{
            {{"s", kRest}, {"abort", 5}, {"jex", kHello}, {"h", kMoveFrame}, {"", 0}, {"", 0}}};
        return LengthByPrefix(buffer_, known);
    }
    case FrameSource::HostAtClient: {
        static const std::array<Prefix, 6> known{{{"s", kRest},
                                                  {"abort", 5},
                                                  {"connect2", kSeat},
                                                  {"connect3", kSeatUpdate},
                                                  {"connect4", kSeatUpdate},
                                                  {"h", kMoveFrame}}};
        if (buffer_[0] == 'b') return kDeck;
        return LengthByPrefix(buffer_, known);
    }
    }
    return kNone;
}

std::optional<std::string> FrameBuffer::Next() {
    std::size_t length = FrontLength();
    if (length == kRest) {
        // A chat line: its role digit must have arrived.
        if (buffer_.size() < 2) return std::nullopt;
        length = ChatLineLength(buffer_);
    }
    if (length == kNone) {
        ++dropped_;
        buffer_.clear();
        return std::nullopt;
    }
    if (length == 0 || buffer_.size() < length) return std::nullopt;
    std::string message = buffer_.substr(0, length);
    buffer_.erase(0, length);
    return message;
}

} // namespace quor
