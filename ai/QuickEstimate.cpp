/*
 * Scores a literal position quickly by playing the hands out without search. Suits go in a fixed
 * order. While every hand holds a plain suit, or anyone holds the trump suit, one trick is played:
 * the holder of the highest card wins with it, every other holder gives its lowest card, and all
 * go to the winner's side's pile. Tricks still unplayed are split between the sides. DealScore
 * then turns the piles and trick counts into the result for the side to move.
 */
#include "ai/QuickEstimate.h"

#include "core/CardSets.h"
#include "core/DealScore.h"

namespace quor {

namespace {

// Suits in the order the play-out takes them.
constexpr char kPlayOutOrder[4] = {kSpades, kClubs, kDiamonds, kHearts};

int SlotOfRank(const SearchHand& hand, char suit, int rank) {
    for (int slot = 1; slot <= 13; ++slot)
        if (hand.codes[slot].suit == suit && hand.ranks[slot] == rank) return slot;
    return 0;
}

} // namespace

int QuickEstimate(const LiteralPosition& position) {
    std::array<SearchHand, 4> hands = position.hands;
    CardList ownPile = position.ownPile;
    CardList otherPile = position.otherPile;
    // Odd side codes are the declaring side, so the counts are turned round into mine and theirs.
    const bool oddSide = position.side % 2 == 1;
    int myTricks = oddSide ? position.oddTricks : position.evenTricks;
    int otherTricks = oddSide ? position.evenTricks : position.oddTricks;

    for (char suit : kPlayOutOrder) {
        // With no trump, no suit matches, so every suit stops at the first void.
        const bool trumpSuit = suit == position.trump;
        for (;;) {
            int holders = 0;
            for (const SearchHand& hand : hands) holders += HandHasSuit(hand.codes, suit) ? 1 : 0;
            // A plain suit stops once anyone is out of it (nobody ruffs here);
            // trumps run while anyone still holds one.
            if (trumpSuit ? holders == 0 : holders < 4) break;

            int winner = 0;
            int best = 0;
            for (int p = 0; p < 4; ++p) {
                const int high = HighestRankOfSuit(hands[p].codes, hands[p].ranks, suit);
                if (high > best) {
                    best = high;
                    winner = p;
                }
            }
            // Hands 0 and 2 are the side to move and its partner, so an even winner feeds ownPile.
            CardList& pile = winner % 2 == 0 ? ownPile : otherPile;
            for (int p = 0; p < 4; ++p) {
                if (!HandHasSuit(hands[p].codes, suit)) continue;
                const int rank = p == winner ? HighestRankOfSuit(hands[p].codes, hands[p].ranks, suit)
                                             : LowestRankOfSuit(hands[p].codes, hands[p].ranks, suit);
                // The rank came from this hand, so a slot is always found here.
                const int slot = SlotOfRank(hands[p], suit, rank);
                AppendToList(pile, hands[p].codes[slot]);
                hands[p].codes[slot] = kNoCard;
                hands[p].ranks[slot] = kEmptyRank;
            }
            (winner % 2 == 0 ? myTricks : otherTricks) += 1;
        }
    }

    // The tricks nobody has yet are shared, the odd one to the side to move.
    const int undecided = 13 - (myTricks + otherTricks);
    // With 9 tricks counted, the remaining 4 split 2 and 2. With 8 counted, the remaining 5 split
    // 3 to the side to move and 2 to the other.
    if (undecided % 2 == 0) {
        myTricks += undecided / 2;
        otherTricks += undecided / 2;
    } else {
        myTricks += undecided / 2 + 1;
        otherTricks += undecided / 2;
    }
    return DealScore(ownPile, otherPile, oddSide ? 1 : 2, position.contract, myTricks, otherTricks).result;
}

} // namespace quor
