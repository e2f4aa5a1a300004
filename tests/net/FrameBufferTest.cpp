// The receive buffer cuts what arrives into whole messages by their fixed
// lengths, whatever pieces TCP delivers; and the set-up messages' layouts.

#include <gtest/gtest.h>

#include "core/TableMessages.h"
#include "net/ChatLines.h"
#include "net/FrameBuffer.h"
#include "net/SeatMessages.h"
#include "net/ServerTableFrames.h"

namespace quor {
namespace {

// Builds a buffer for the given source, appends each read in turn and drains every whole message
// after each append, so messages come out in arrival order however the reads were cut; the drop
// count is reported only when a pointer is given.
std::vector<std::string> Feed(FrameSource source, const std::vector<std::string>& reads,
                              int* dropped = nullptr) {
    FrameBuffer buffer(source);
    std::vector<std::string> out;
    for (const std::string& read : reads) {
        // Each read here stays under the buffer's limit, so every append is expected to be
        // accepted.
        EXPECT_TRUE(buffer.Append(read));
        while (std::optional<std::string> m = buffer.Next()) out.push_back(*m);
    }
    if (dropped != nullptr) *dropped = buffer.Dropped();
    return out;
}

// Turns text into one-character reads, the finest split TCP could deliver.
std::vector<std::string> Bytes(const std::string& text) {
    std::vector<std::string> pieces;
    for (char c : text) pieces.emplace_back(1, c);
    return pieces;
}

// A deck message of 1 + 104 + 104 = 209 characters, the length the table tests expect of a deck.
std::string Deck() {
    std::string deck = "b";
    deck.append(104, 'x');
    deck.append(104, '1');
    return deck;
}

// Seven messages of different lengths, concatenated, must come back unchanged from one read, from
// single bytes and from each of the all.size() - 1 ways to cut them in two.
TEST(FrameBuffer, EveryMessageOfTheHostIsWholeWhetherSplitOrJoined) {
    RoleNames names;
    // Each name is four characters, with "Ann " padded to that width.
    names[1] = "Hoss", names[2] = "Ann ", names[3] = "PC  ", names[4] = "PC  ";
    const std::vector<std::string> messages = {
        SeatMessage(2, names), SeatUpdateMessage(2, names), Deck(), "hshow1", "htg381", "hhd031", "abort"};
    std::string all;
    for (const auto& m : messages) all += m;
    EXPECT_EQ(Feed(FrameSource::HostAtClient, {all}), messages);
    EXPECT_EQ(Feed(FrameSource::HostAtClient, Bytes(all)), messages);
    // Cut at every place in two.
    for (std::size_t cut = 1; cut < all.size(); ++cut)
        ASSERT_EQ(Feed(FrameSource::HostAtClient, {all.substr(0, cut), all.substr(cut)}), messages) << cut;
}

// The client's hello is longer than its six-character moves, so the buffer must tell them apart by
// their starts.
TEST(FrameBuffer, EveryMessageOfAClientIsWholeWhetherSplitOrJoined) {
    const std::vector<std::string> messages = {HelloMessage("Anna"), "htg052", "hhd132", "abort"};
    std::string all;
    for (const auto& m : messages) all += m;
    EXPECT_EQ(Feed(FrameSource::ClientAtHost, {all}), messages);
    EXPECT_EQ(Feed(FrameSource::ClientAtHost, Bytes(all)), messages);
}

TEST(FrameBuffer, AChatLineTakesTheRestOfWhatArrived) {
    // "htg0" has no whole move after it, so it stays inside the chat text rather than being cut
    // off.
    EXPECT_EQ(Feed(FrameSource::ClientAtHost, {"htg052s2hello htg0"}),
              (std::vector<std::string>{"htg052", "s2hello htg0"}));
    // Except whole moves sent right after it, which TCP joined to it.
    EXPECT_EQ(Feed(FrameSource::HostAtClient, {"s1hellohshow1"}),
              (std::vector<std::string>{"s1hello", "hshow1"}));
    // All three moves and "abort" are split off the chat line, leaving "s2hi there".
    EXPECT_EQ(Feed(FrameSource::ClientAtHost, {"s2hi therehtg052hhd132abort"}),
              (std::vector<std::string>{"s2hi there", "htg052", "hhd132", "abort"}));
    EXPECT_EQ(Feed(FrameSource::ClientAtHost, {"s2hi there"}), (std::vector<std::string>{"s2hi there"}));
    // Its sender digit must have come.
    EXPECT_EQ(Feed(FrameSource::HostAtClient, {"s", "1hi"}), (std::vector<std::string>{"s1hi"}));
}

// The server's chat and move both arrive as 50-character frames, and a 209-character deck among
// them is still cut at its own length.
TEST(FrameBuffer, TheServerSendsFramesOfFiftyAndTheDeck) {
    const std::string chat = ServerTableFrame("shello", 2);
    const std::string move = ServerTableFrame("htg383", 3);
    EXPECT_EQ(Feed(FrameSource::Server, {Deck() + chat + move}),
              (std::vector<std::string>{Deck(), chat, move}));
    EXPECT_EQ(Feed(FrameSource::Server, Bytes(chat + Deck())), (std::vector<std::string>{chat, Deck()}));
}

TEST(FrameBuffer, WhatFitsNoMessageIsDroppedAndCounted) {
    int dropped = 0;
    // Unknown starts lose what arrived with them; the next read starts afresh.
    EXPECT_EQ(Feed(FrameSource::HostAtClient, {"zzz", "hslit1", "connect9+", "htg051"}, &dropped),
              (std::vector<std::string>{"hslit1", "htg051"}));
    // "zzz" and "connect9+" are the two drops; "hslit1" and "htg051" arrive in later reads and
    // survive.
    EXPECT_EQ(dropped, 2);
    // A start that may still become a message waits.
    EXPECT_EQ(Feed(FrameSource::HostAtClient, {"con", "nect3+", std::string(16, ' ')}, &dropped).size(), 1u);
    EXPECT_EQ(Feed(FrameSource::ClientAtHost, {"ab", "ort"}), (std::vector<std::string>{"abort"}));
    FrameBuffer buffer(FrameSource::Server);
    // One byte past kLimit makes the append fail.
    EXPECT_FALSE(buffer.Append(std::string(FrameBuffer::kLimit + 1, 'h')));
}

TEST(SeatMessages, LayoutsAndChecks) {
    // The name is padded or cut to four characters: "Ann" gains a space, "Alexander" becomes
    // "Alex".
    EXPECT_EQ(HelloMessage("Ann"), "jex5825connect1Ann ");
    EXPECT_EQ(HelloMessage("Alexander"), "jex5825connect1Alex");
    EXPECT_EQ(HelloName("jex5825connect1Bob "), "Bob ");
    // Changing any digit or letter of the fixed prefix makes HelloName refuse the message.
    for (const char* wrong :
         {"jex5826connect1Bob ", "jex5725connect1Bob ", "jax5825connect1Bob ", "jex5825connect2Bob "})
        EXPECT_FALSE(HelloName(wrong)) << wrong;
    // The name travels in code page 1251: four Cyrillic letters are four bytes.
    EXPECT_EQ(WireName("Иван"), "\xC8\xE2\xE0\xED");
    EXPECT_EQ(DisplayName(WireName("Ян")), "Ян");

    RoleNames names;
    names[1] = "Hoss", names[2] = "Ann ", names[3] = "Bob ", names[4] = "PC  ";
    // A seat message carries the role digit after the "+"; the update for the same names has none.
    EXPECT_EQ(SeatMessage(3, names), "connect2+3HossAnn Bob PC  ");
    EXPECT_EQ(SeatUpdateMessage(2, names), "connect3+HossAnn Bob PC  ");
    const std::optional<SeatNews> seat = ParseSeatMessage("connect2+3HossAnn Bob PC  ");
    ASSERT_TRUE(seat);
    EXPECT_EQ(seat->role, 3);
    EXPECT_EQ(seat->lastClientIndex, 1);
    EXPECT_EQ(seat->names, names);
    const std::optional<SeatNews> update = ParseSeatMessage("connect4+HossAnn Bob Cat ");
    ASSERT_TRUE(update);
    // An update without a role digit parses as role 0.
    EXPECT_EQ(update->role, 0);
    EXPECT_EQ(update->lastClientIndex, 2);
    EXPECT_EQ(update->names[4], "Cat ");
    // A seat message holding only one name is refused.
    EXPECT_FALSE(ParseSeatMessage("connect2+3Hoss"));
}

TEST(SeatMessages, ChatLines) {
    EXPECT_EQ(ChatMessage(3, "hi"), "s3hi");
    const std::optional<ChatNews> chat = ParseChatMessage("s3\xCF\xF0\xE8");
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->sender, 3);
    EXPECT_EQ(chat->text, "При");
    // A sender of 9 or a non-digit sender is refused.
    EXPECT_FALSE(ParseChatMessage("s9hi"));
    EXPECT_FALSE(ParseChatMessage("sxhi"));
    // A server chat frame: the text up to the first "#", the seat in character 50.
    const std::string frame = "s" + std::string("nine char") + std::string(39, '#') + "2";
    ASSERT_EQ(frame.size(), 50u);
    const std::optional<ChatNews> server = ParseServerChat(frame);
    ASSERT_TRUE(server);
    EXPECT_EQ(server->sender, 2);
    EXPECT_EQ(server->text, "nine char");
    // 5 + 44 + 1 = 50: a short text is padded with "#" up to the seat digit.
    EXPECT_EQ(ServerTableFrame("bnext", 3), "bnext" + std::string(44, '#') + "3");
    // A text of 50 or more keeps its first 49 characters and the seat.
    EXPECT_EQ(ServerTableFrame(std::string(60, 'a'), 4), std::string(49, 'a') + "4");

    ChatLines lines;
    for (int i = 1; i <= 5; ++i) lines.Add(i % 4 + 1, "line " + std::to_string(i));
    EXPECT_EQ(lines.Lines()[0].text, "line 2");
    EXPECT_EQ(lines.Lines()[3].text, "line 5");
    EXPECT_EQ(lines.Lines()[3].sender, 2);
    EXPECT_EQ(ChatColourOf(3).g, 128);
}

} // namespace
} // namespace quor
