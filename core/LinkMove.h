#pragma once
// A move or step that arrives from another copy of the table, already read
// from its frame.

#include <string>
#include <utility>

namespace quor {

struct LinkMove {
    enum class Kind {
        OpenAuction,  // "hshow"
        Call,         // "htg": value is the call
        CloseAuction, // "hclos"
        CloseSummary, // "hcloz"
        Card,         // "hhd": value is the slot of the place due
        Gather,       // "hslit"
        Deck,         // the host's deck: text
        ServerDeck,   // the tournament server's deck: text
        RelayOnly,    // a step only the host makes, arriving from a client
        Interrupted,  // the other copies are gone: value is Table::Interruption
        ServerEnded,  // the tournament server ended the match: value is Table::ServerEnd, text the seat
    };
    Kind kind = Kind::Call;
    int value = 0;
    std::string text;
    // At the host: a client's frame, relayed to the other clients when it is
    // applied, so that every copy sees the frames in the host's order.
    bool fromClient = false;
    int senderRole = 0;
    std::string frame;

    static LinkMove Of(Kind kind, int value = 0) {
        LinkMove move;
        move.kind = kind;
        move.value = value;
        return move;
    }
    static LinkMove WithText(Kind kind, std::string text) {
        LinkMove move;
        move.kind = kind;
        move.text = std::move(text);
        return move;
    }
};

} // namespace quor
