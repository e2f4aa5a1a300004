/*
 * Feeds received text to a Table as LinkMoves, with one reader per connection kind, each walking
 * fixed-length frames from the front. The host relays frames it cannot read, while the client and
 * server-table readers count and drop them and pass text starting with 'b' at a frame's start on
 * whole as a deck. MoveOfFrame maps each 6-byte h-frame body to a move kind.
 */
#include "net/GameFrames.h"

namespace quor {
namespace {

constexpr std::size_t kFrameLength = 6;
constexpr std::size_t kServerFrameLength = 50;

// The two-digit value of "htgNN?" and "hhdNN?", or -1.
int FrameValue(const std::string& frame) {
    // Reads body characters 2 and 3; for example "htg07" plus a role digit gives 7.
    const char a = frame[3], b = frame[4];
    if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
    return (a - '0') * 10 + (b - '0');
}

// The move an h-frame carries; nullopt for a frame that is not understood.
// Only the host opens and closes the auction, gathers and closes the summary,
// so at the host those frames are only passed on.
std::optional<LinkMove> MoveOfFrame(const std::string& frame, bool atHost) {
    const std::string body = frame.substr(1, 4);
    LinkMove move;
    if (body.rfind("tg", 0) == 0 || body.rfind("hd", 0) == 0) {
        move.value = FrameValue(frame);
        if (move.value < 0) return std::nullopt;
        move.kind = body[0] == 't' ? LinkMove::Kind::Call : LinkMove::Kind::Card;
        return move;
    }
    if (atHost) {
        move.kind = LinkMove::Kind::RelayOnly;
        return move;
    }
    if (body == "show")
        move.kind = LinkMove::Kind::OpenAuction;
    else if (body == "clos")
        move.kind = LinkMove::Kind::CloseAuction;
    else if (body == "cloz")
        move.kind = LinkMove::Kind::CloseSummary;
    else if (body == "slit")
        move.kind = LinkMove::Kind::Gather;
    else
        return std::nullopt;
    return move;
}

} // namespace

void HostReceiveFrames(Table& table, const std::string& text, int connectionRole) {
    std::string rest = text;
    // Stops at the first byte that is not 'h' or at a tail shorter than a frame; that remainder is
    // discarded without being counted.
    while (rest.size() >= kFrameLength && rest[0] == 'h') {
        const std::string frame = rest.substr(0, kFrameLength);
        LinkMove move = MoveOfFrame(frame, true).value_or(LinkMove::Of(LinkMove::Kind::RelayOnly));
        const int signedBy = frame[5] - '0';
        // When the connection's role is known, a frame signed by another role is only relayed, and
        // the move is attributed to the connection rather than to the signature.
        if (connectionRole != 0 && signedBy != connectionRole) move.kind = LinkMove::Kind::RelayOnly;
        move.fromClient = true;
        move.senderRole = connectionRole != 0 ? connectionRole : signedBy;
        move.frame = frame;
        table.Receive(std::move(move));
        rest.erase(0, kFrameLength);
    }
}

int ClientReceiveFrames(Table& table, const std::string& text) {
    if (!text.empty() && text[0] == 'b') {
        table.Receive(LinkMove::WithText(LinkMove::Kind::Deck, text));
        return 0;
    }
    int dropped = 0;
    std::string rest = text;
    while (rest.size() >= kFrameLength && rest[0] == 'h') {
        if (std::optional<LinkMove> move = MoveOfFrame(rest.substr(0, kFrameLength), false))
            table.Receive(std::move(*move));
        else
            ++dropped;
        rest.erase(0, kFrameLength);
    }
    return dropped;
}

int ServerTableReceiveFrames(Table& table, const std::string& text) {
    int dropped = 0;
    std::string rest = text;
    while (!rest.empty()) {
        if (rest[0] == 'b') {
            table.Receive(LinkMove::WithText(LinkMove::Kind::ServerDeck, rest));
            return dropped;
        }
        if (rest[0] == 'h' && rest.size() >= kFrameLength) {
            if (std::optional<LinkMove> move = MoveOfFrame(rest.substr(0, kFrameLength), false))
                table.Receive(std::move(*move));
            else
                ++dropped;
        }
        // Server frames are 50-byte blocks of which only the first six bytes are read as a move.
        // Example: 120 bytes are read at offsets 0, 50 and 100, the last one only if it starts
        // with 'h' and has six bytes.
        if (rest.size() <= kServerFrameLength) return dropped;
        rest.erase(0, kServerFrameLength);
    }
    return dropped;
}

} // namespace quor
