// quor-cli search: the play search at the root of one position, with a fresh
// position table, as the computer runs it for one sample.

#include <array>
#include <ostream>
#include <set>
#include <string>

#include "ai/FastSearch.h"
#include "core/CardSets.h"
#include "tools/cli/Commands.h"
#include "tools/cli/JsonIo.h"

namespace quor::cli {

namespace {

// Every card at most once in hands, trick and piles together.
void TakeCard(std::set<int>& seen, CardCode c, const std::string& where) {
    // One seen set spans hands, trick and piles. The error names the field where the card appears
    // a second time.
    if (!seen.insert(DeckNumberOf(c)).second) throw InputError(where + ": " + CardText(c) + " appears twice");
}

// Cards fill slots from 1 upward, and unused slots keep kNoCard and kEmptyRank. The slots are then
// sorted for the trump with zeroed tags, so the order of the input cards does not matter.
SearchHand HandField(const Json& hands, int p, char trump, std::set<int>& seen) {
    const std::string where = "hands[" + std::to_string(p) + "]";
    const Json& cards = hands[p];
    if (!cards.is_array()) throw InputError(where + " must be an array of cards");
    // This bound keeps slot at 13 or below.
    if (cards.size() > 13) throw InputError(where + " holds more than 13 cards");
    SearchHand hand;
    hand.codes.Fill(kNoCard);
    hand.ranks.Fill(kEmptyRank);
    int slot = 1;
    for (const Json& item : cards) {
        const CardCode c = CardValue(item, where.c_str(), false);
        TakeCard(seen, c, where);
        hand.codes[slot] = c;
        hand.ranks[slot] = static_cast<Byte>(RankValue(c));
        ++slot;
    }
    HandRankValues tags;
    tags.Fill(0);
    SortHandSlots(hand.codes, hand.ranks, tags, trump);
    return hand;
}

CardList PileField(const Json& input, const char* key, std::set<int>& seen) {
    CardList pile;
    ClearCardList(pile);
    for (const CardCode c : CardsField(input, key, 52, true)) {
        if (c.IsNone()) continue;
        TakeCard(seen, c, key);
        AppendToList(pile, c);
    }
    return pile;
}

// Counts every non-empty slot in the hand's codes.
int CardCount(const SearchHand& hand) {
    int n = 0;
    for (const CardCode& c : hand.codes) n += c.IsNone() ? 0 : 1;
    return n;
}

} // namespace

int RunSearch(const Args& args, std::istream& in, std::ostream& out, std::ostream&) {
    if (!args.empty()) throw InputError("takes no arguments");
    const Json input = ReadInput(in);
    SearchPosition pos;
    pos.trump = StrainField(input, "trump");
    pos.contract = IntField(input, "contract", 1, 35);
    pos.side = IntField(input, "side", 1, 4);
    pos.trickNo = IntField(input, "trick_no", 1, 13);
    pos.oddTricks = IntField(input, "odd_tricks", 0, 13);
    pos.evenTricks = IntField(input, "even_tricks", 0, 13);

    std::set<int> seen;
    const auto handsIt = input.find("hands");
    if (handsIt == input.end()) throw InputError("missing field \"hands\"");
    if (!handsIt->is_array() || handsIt->size() != 4)
        throw InputError("\"hands\" must hold four arrays of cards");
    // JSON hands[0..3] go to pos.hands[1..4]; hands[0] is the player to move.
    for (int p = 0; p < 4; ++p) pos.hands[p + 1] = HandField(*handsIt, p, pos.trump, seen);

    const std::vector<CardCode> trick = CardsField(input, "trick", 3, false);
    pos.trick.Fill(kNoCard);
    pos.trickRanks.Fill(kEmptyRank);
    for (std::size_t i = 0; i < trick.size(); ++i) {
        TakeCard(seen, trick[i], "trick");
        pos.trick[i + 1] = trick[i];
        pos.trickRanks[i + 1] = static_cast<Byte>(RankValue(trick[i]));
    }
    // The mover's place in the trick is the number of cards already played plus one, so two played
    // cards give position 3.
    pos.position = static_cast<int>(trick.size()) + 1;
    pos.ownPile = PileField(input, "own_pile", seen);
    pos.otherPile = PileField(input, "other_pile", seen);

    // The hands must fit the trick: those who played to it hold one card less.
    const int n = CardCount(pos.hands[1]);
    if (n == 0) throw InputError("hands[0]: the player to move holds no card");
    for (int p = 1; p <= 3; ++p) {
        // With k cards in the trick, hands[4-k] to hands[3] have played. For k = 2 that is
        // hands[2] and hands[3], each expected to hold n-1 cards.
        const bool played = p >= 4 - static_cast<int>(trick.size());
        const int expected = played ? n - 1 : n;
        const int held = CardCount(pos.hands[p + 1]);
        if (held != expected)
            throw InputError("hands[" + std::to_string(p) + "] holds " + std::to_string(held) + " cards, " +
                             std::to_string(expected) + " expected with " + std::to_string(n) +
                             " for the player to move and " + std::to_string(trick.size()) + " in the trick");
    }
    // With n cards in the mover's hand, 13-n tricks are complete. For n = 10, at most 3 tricks can
    // be split between the sides.
    if (pos.oddTricks + pos.evenTricks > 13 - n)
        throw InputError("odd_tricks and even_tricks add up to more than the " + std::to_string(13 - n) +
                         " tricks already played");
    // The current trick number is at most 14-n, so a full hand of 13 allows only trick 1.
    if (pos.trickNo > 14 - n)
        throw InputError("trick_no " + std::to_string(pos.trickNo) + " comes after the trick of " +
                         std::to_string(n) + " cards in hand (" + std::to_string(14 - n) + ")");

    FastSearch search;
    // A new FastSearch for each command, which gives the fresh position table.
    const SearchResult result = search.Root(pos);
    Json row = Json::array();
    // The 13 values follow the mover's hand slots in their sorted order.
    for (int slot = 1; slot <= 13; ++slot) row.push_back(result.row[slot]);
    WriteOutput(out, Json{{"row", row}, {"nodes", result.nodes}});
    return 0;
}

} // namespace quor::cli
