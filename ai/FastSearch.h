#pragma once
// The play search with the same rules, the same order of moves, the same
// position table behaviour and so the same results and node counts as the
// literal one, on card sets: a hand or a pile is one 64-bit word, the deal
// score is kept in parts as cards join the piles, and the position table is
// hashed. Nothing is allocated while searching; one object per thread, reused
// for every sample.

#include <array>
#include <cstddef>
#include <cstdint>

#include "ai/CompactHands.h"
#include "ai/IncrementalScore.h"
#include "ai/PositionTable.h"
#include "ai/SearchPosition.h"
#include "ai/SuitPlayOut.h"

namespace quor {

class FastSearch {
  public:
    // Hands in the position must be sorted as SortHand sorts them for the trump.
    SearchResult Root(const SearchPosition& pos);
    // The quick estimate of a trick start (position 1), from the side to move.
    int QuickEstimate(const SearchPosition& pos);
    // The position table and the play-out memory, allocated once.
    static std::size_t MemoryBytes() { return PositionTable::MemoryBytes() + SuitPlayOut::MemoryBytes(); }

  private:
    // The trick so far, passed by value so that nothing has to be put back.
    struct Trick {
        std::array<std::uint8_t, 4> cards{}; // bit index (16 * suit + rank) of each card in order of play
        std::uint8_t top = 0;                // T: highest rank of the led suit
        std::uint8_t topTrump = 0;           // TT: highest trump, 0 if none
        std::uint8_t winner = 0;             // position of the card holding the trick
        int Led() const { return cards[0] >> 4; }
        int SuitAt(int pos) const { return cards[pos - 1] >> 4; }
        int RankAt(int pos) const { return cards[pos - 1] & 0xF; }
        CardSet Cards() const {
            return CardSet{1} << cards[0] | CardSet{1} << cards[1] | CardSet{1} << cards[2] |
                   CardSet{1} << cards[3];
        }
    };
    Trick WithCard(Trick trick, int pos, int bit) const {
        const int suit = bit >> 4;
        const auto rank = static_cast<std::uint8_t>(bit & 0xF);
        trick.cards[pos - 1] = static_cast<std::uint8_t>(bit);
        if (pos == 1) {
            trick.top = rank;
            trick.topTrump = suit == trump_ ? rank : 0;
            trick.winner = 1;
            return trick;
        }
        // The highest trump holds the trick, else the highest card of the led suit.
        const int led = trick.Led();
        if (suit == trump_ && rank > trick.topTrump) {
            trick.topTrump = rank;
            trick.winner = static_cast<std::uint8_t>(pos);
        } else if (trick.topTrump == 0 && suit == led && rank > trick.top) {
            trick.winner = static_cast<std::uint8_t>(pos);
        }
        if (suit == led && rank > trick.top) trick.top = rank;
        return trick;
    }

    void Load(const SearchPosition& pos);
    // Seats count from the root player (0) in playing order; values are the
    // declaring side's view throughout.
    void SearchRoot(int position, Trick trick, OneBased<int, 13>& row);
    template <int Position> int SearchNode(int mover, int depth, Trick trick);
    int AfterTrick(int mover, int depth, const Trick& trick); // after the mover played the fourth card
    static CardSet LegalCards(CardSet hand, const Trick& trick);
    // The cards the pruning rules leave; "inner" is false at the root.
    template <int Position> CardSet Allowed(int mover, bool inner, const Trick& trick) const;
    template <int Position> CardSet FollowingAllowed(int mover, bool inner, const Trick& trick) const;
    bool Claimable(int mover) const;
    int ClaimValue(int mover) const;
    int QuickEstimateAt(int mover);
    int LastTrickValue(int mover, int position, const Trick& trick);
    std::uint64_t KeyOf(int mover) const;
    int Value(const PileParts& declaring, const PileParts& defending, int declaringTricks,
              int defendingTricks) const {
        return OddValue(rules_, declaring, defending, declaringTricks, defendingTricks);
    }

    PositionTable table_;
    SuitPlayOut playOut_;
    ScoreRules rules_;
    std::array<CardSet, 4> hands_{};
    std::array<int, 4> cardsLeft_{};
    std::array<bool, 4> declaring_{};
    Trick rootTrick_;
    std::array<PileParts, 2> piles_{}; // [0] the declaring side's, [1] the defenders'
    std::array<int, 2> tricks_{};      // the same order
    int trump_ = kNoSuit;
    int depthLimit_ = 0;
    bool pruning_ = false;
    bool tableOn_ = false;
    std::array<int, 64> rootSlot_{}; // slot of each card of the root player by bit index
    std::int64_t nodes_ = 0;
};

} // namespace quor
