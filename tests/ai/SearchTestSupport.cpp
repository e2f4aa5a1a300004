/*
 * Builds search positions from card text and checks them against a brute-force minimax.
 * MakePosition turns a PositionSpec into a SearchPosition with sorted hands and the cards already
 * on the trick. PlainMinimax copies that position into a Minimax whose seats count from the player
 * to move, then plays every legal root card out to the end of the deal. Minimax keeps hands,
 * piles, trick counts and the open trick as state that Play changes and then restores around each
 * recursive call, so every node sees the position exactly as its parent left it.
 */
#include "SearchTestSupport.h"

#include <algorithm>
#include <array>
#include <climits>

#include "core/CardSets.h"
#include "core/DealScore.h"

namespace quor::testing {

// The text must name a card CardFromUtf8 accepts, since the optional is dereferenced without a
// check.
CardCode Card(const char* utf8) {
    return *CardFromUtf8(utf8);
}

CardList Pile(std::initializer_list<const char*> cards) {
    CardList pile;
    // Clearing first leaves empty entries after the last card; cards keep the order they are given
    // in.
    ClearCardList(pile);
    for (const char* c : cards) AppendToList(pile, Card(c));
    return pile;
}

SearchPosition MakePosition(const PositionSpec& spec) {
    SearchPosition pos;
    // Spec hand p-1 goes to position hand p. Cards fill slots from 1 in the order written, with
    // ranks beside them, and SortHandSlots then reorders them for the trump; the zeroed tags array
    // is passed along and then dropped.
    for (int p = 1; p <= 4; ++p) {
        SearchHand& hand = pos.hands[p];
        hand.codes.Fill(kNoCard);
        hand.ranks.Fill(kEmptyRank);
        int slot = 1;
        for (const char* c : spec.hands[p - 1]) {
            hand.codes[slot] = Card(c);
            hand.ranks[slot] = static_cast<Byte>(RankValue(Card(c)));
            ++slot;
        }
        HandRankValues tags;
        tags.Fill(0);
        SortHandSlots(hand.codes, hand.ranks, tags, spec.trump);
    }
    pos.trick.Fill(kNoCard);
    pos.trickRanks.Fill(kEmptyRank);
    // Trick cards go to entries 1 onward, in playing order.
    for (std::size_t i = 0; i < spec.trick.size(); ++i) {
        pos.trick[i + 1] = Card(spec.trick[i]);
        pos.trickRanks[i + 1] = static_cast<Byte>(RankValue(Card(spec.trick[i])));
    }
    // The player to move plays right after the cards on the trick: an empty trick gives position 1
    // (the lead), and three cards give position 4.
    pos.position = static_cast<int>(spec.trick.size()) + 1;
    ClearCardList(pos.ownPile);
    ClearCardList(pos.otherPile);
    for (const char* c : spec.ownPile) AppendToList(pos.ownPile, Card(c));
    for (const char* c : spec.otherPile) AppendToList(pos.otherPile, Card(c));
    pos.oddTricks = spec.oddTricks;
    pos.evenTricks = spec.evenTricks;
    pos.side = spec.side;
    pos.trump = spec.trump;
    pos.contract = spec.contract;
    pos.trickNo = spec.trickNo;
    return pos;
}

namespace {

// Seats count from the root player in playing order. Side 0 declares.
struct Minimax {
    // Cards are kept in slot order, so an index here maps back to a hand slot through the card
    // itself.
    std::array<std::vector<CardCode>, 4> hands; // slot order
    // 0 marks the declaring side and 1 the defenders; PlainMinimax fills it in.
    std::array<int, 4> sideOfSeat{};
    // Taken cards and trick counts are indexed by side, using the same 0/1 as sideOfSeat.
    std::array<CardList, 2> piles;
    std::array<int, 2> tricks{};
    std::vector<std::pair<CardCode, int>> trick; // card and the seat that played it
    char trump = kNoTrump;
    int contract = 1;
    std::int64_t nodes = 0;
    // Counts nodes where every card left the other side 95000 or more.
    int hopeless = 0;

    // While a trick is open and the hand holds the led suit, only those cards are legal; when
    // leading or void, every card is. Indices come out in ascending slot order.
    std::vector<int> LegalIndices(int seat) const {
        std::vector<int> legal;
        const std::vector<CardCode>& hand = hands[seat];
        const bool follow = !trick.empty() && std::any_of(hand.begin(), hand.end(), [&](CardCode c) {
            return c.suit == trick.front().first.suit;
        });
        for (int i = 0; i < static_cast<int>(hand.size()); ++i)
            if (!follow || hand[i].suit == trick.front().first.suit) legal.push_back(i);
        return legal;
    }

    // The highest trump on the trick wins when the contract has a trump and one was played;
    // otherwise the highest card of the led suit wins.
    int WinnerSeat() const {
        int best = -1;
        int winner = 0;
        for (const auto& [card, seat] : trick)
            if (trump != kNoTrump && card.suit == trump && RankValue(card) > best) {
                best = RankValue(card);
                winner = seat;
            }
        if (best < 0)
            for (const auto& [card, seat] : trick)
                if (card.suit == trick.front().first.suit && RankValue(card) > best) {
                    best = RankValue(card);
                    winner = seat;
                }
        return winner;
    }

    // The declaring side's points minus the defenders'.
    int Play(int seat, int index) {
        // Removes the card and adds it to the trick. It either asks the next seat or, on the
        // fourth card, credits the trick to the winner's side, then scores the deal or lets the
        // winner lead. Every change is undone before returning, and the card goes back at the same
        // index, so the caller's legal indices stay valid.
        const CardCode card = hands[seat][index];
        hands[seat].erase(hands[seat].begin() + index);
        trick.emplace_back(card, seat);
        int value;
        if (trick.size() < 4) {
            value = Node((seat + 1) % 4);
        } else {
            // The full trick is saved so it can be put back after being cleared for the next lead.
            const auto saved = trick;
            const int winner = WinnerSeat();
            const int side = sideOfSeat[winner];
            const CardList savedPile = piles[side];
            for (const auto& played : trick) AppendToList(piles[side], played.first);
            ++tricks[side];
            trick.clear();
            // When the fourth card empties its player's hand, the deal is over. DealScore gets
            // side 0's pile as pile 1, marked as declaring, so the result is side 0's points minus
            // side 1's.
            value = hands[seat].empty()
                        ? DealScore(piles[0], piles[1], 1, contract, tricks[0], tricks[1]).result
                        : Node(winner);
            trick = saved;
            --tricks[side];
            piles[side] = savedPile;
        }
        trick.pop_back();
        hands[seat].insert(hands[seat].begin() + index, card);
        return value;
    }

    // Each node picks the card that leaves the other side the least, where other is the value
    // negated for a declaring mover. For example, a declarer seeing 300 and 500 gets -300 and -500
    // and keeps 500. Cards leaving the other side 95000 or more are passed over. Cards are tried
    // from the highest slot down, and ties go to the later card, so the lower slot wins on equal
    // values.
    int Node(int seat) {
        ++nodes;
        const bool declaring = sideOfSeat[seat] == 0;
        int bestOther = INT_MAX;
        int best = 0;
        int lowestSlotValue = 0;
        const std::vector<int> legal = LegalIndices(seat);
        for (auto it = legal.rbegin(); it != legal.rend(); ++it) {
            const int value = Play(seat, *it);
            const int other = declaring ? -value : value;
            if (other < 95000 && other <= bestOther) {
                bestOther = other;
                best = value;
            }
            // This is overwritten on each pass; because legal is walked backwards, it ends as the
            // value of the lowest legal slot, which a hopeless node returns.
            lowestSlotValue = value;
        }
        if (bestOther == INT_MAX) {
            ++hopeless;
            return lowestSlotValue;
        }
        return best;
    }
};

} // namespace

// At the root the player to move is seat 0, and the 95000 rule does not apply there. With one
// legal card the slot is only marked forced and nodes stays 1. Otherwise each legal card's value
// is written at its slot.
MinimaxResult PlainMinimax(const SearchPosition& pos) {
    Minimax m;
    m.trump = pos.trump;
    m.contract = pos.contract;
    for (int seat = 0; seat < 4; ++seat) {
        for (int slot = 1; slot <= 13; ++slot)
            if (!pos.hands[seat + 1].codes[slot].IsNone())
                m.hands[seat].push_back(pos.hands[seat + 1].codes[slot]);
        // For example, with side 1, seats 0 to 3 get codes 1, 4, 3 and 2, so seats 0 and 2
        // declare; with side 2, seat 0 gets code 2 and defends.
        const int code = (pos.side - seat + 7) % 4 + 1;
        m.sideOfSeat[seat] = code % 2 == 1 ? 0 : 1;
    }
    const int own = m.sideOfSeat[0];
    // ownPile belongs to the root's side, while oddTricks is counted for the declaring side at
    // index 0.
    m.piles[own] = pos.ownPile;
    m.piles[1 - own] = pos.otherPile;
    m.tricks = {pos.oddTricks, pos.evenTricks};
    // Played cards belong to the seats before the root: at position 4 they came from seats 1, 2
    // and 3, and at position 2 the single card came from seat 3.
    for (int i = 1; i < pos.position; ++i) m.trick.emplace_back(pos.trick[i], (4 - (pos.position - i)) % 4);

    MinimaxResult result;
    result.row.Fill(kSlotNotSearched);
    ++m.nodes;
    const std::vector<int> legal = m.LegalIndices(0);
    if (legal.size() == 1) {
        result.row[SlotOfCard(pos.hands[1].codes, m.hands[0][legal[0]])] = kSlotForced;
    } else {
        for (int index : legal) {
            const int value = m.Play(0, index);
            // Play returns the declaring side's points minus the defenders', so a defending root
            // negates them and the row reads from the view of the player to move.
            result.row[SlotOfCard(pos.hands[1].codes, m.hands[0][index])] = own == 0 ? value : -value;
        }
    }
    result.nodes = m.nodes;
    result.hopelessChoices = m.hopeless;
    return result;
}

} // namespace quor::testing
