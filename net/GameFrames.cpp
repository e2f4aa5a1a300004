#include "net/GameFrames.h"

namespace quor {
namespace {

constexpr std::size_t kFrameLength = 6;
constexpr std::size_t kServerFrameLength = 50;

// The two-digit value of "htgNN?" and "hhdNN?", or -1.
int FrameValue(const std::string& frame) {
    const char a = frame[3], b = frame[4];
    if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
    return (a - '0') * 10 + (b - '0');
}

void ApplyFrame(Table& table, const std::string& frame, bool asHost) {
    const std::string body = frame.substr(1, 4);
    if (body.rfind("tg", 0) == 0) {
        const int code = FrameValue(frame);
        if (code >= 0) table.RemoteCall(code);
    } else if (body.rfind("hd", 0) == 0) {
        const int slot = FrameValue(frame);
        if (slot >= 0) table.RemoteCard(slot);
    } else if (asHost) {
        // Only the host opens and closes the auction, gathers and closes the summary.
    } else if (body == "show") {
        table.RemoteOpenAuction();
    } else if (body == "clos") {
        table.RemoteCloseAuction();
    } else if (body == "cloz") {
        table.RemoteCloseSummary();
    } else if (body == "slit") {
        table.RemoteGather();
    }
}

} // namespace

void HostReceiveFrames(Table& table, ITableLink& link, const std::string& text) {
    std::string rest = text;
    while (rest.size() >= kFrameLength && rest[0] == 'h') {
        const std::string frame = rest.substr(0, kFrameLength);
        link.RelayFrom(frame[5] - '0', frame);
        table.State().AuctionStage = 2;
        ApplyFrame(table, frame, true);
        rest.erase(0, kFrameLength);
    }
}

void ClientReceiveFrames(Table& table, const std::string& text) {
    if (!text.empty() && text[0] == 'b') {
        table.ReceiveDeck(text);
        return;
    }
    std::string rest = text;
    while (rest.size() >= kFrameLength && rest[0] == 'h') {
        ApplyFrame(table, rest.substr(0, kFrameLength), false);
        rest.erase(0, kFrameLength);
    }
}

void ServerTableReceiveFrames(Table& table, const std::string& text) {
    std::string rest = text;
    while (!rest.empty()) {
        if (rest[0] == 'b') {
            table.ReceiveServerDeck(rest);
            return;
        }
        if (rest[0] == 'h' && rest.size() >= kFrameLength)
            ApplyFrame(table, rest.substr(0, kFrameLength), false);
        if (rest.size() <= kServerFrameLength) return;
        rest.erase(0, kServerFrameLength);
    }
}

} // namespace quor
