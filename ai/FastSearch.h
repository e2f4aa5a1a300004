#pragma once
// The play search with the same rules, the same order of moves, the same
// position table behaviour and so the same results and node counts as the
// literal one, on card sets: a hand or a pile is one 64-bit word, the deal
// score is read off the piles' sets by table, and the position table is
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
    // The cards of the trick so far, one byte each in order of play (the
    // card's bit index, 16 * suit + rank; 0 where none) and as a set, passed
    // by value so that nothing has to be put back.
    class Trick {
      public:
        Trick() = default;
        Trick With(int pos, int bit) const {
            return Trick(bytes_ | static_cast<std::uint32_t>(bit) << (8 * pos - 8),
                         cards_ | CardSet{1} << bit);
        }
        int Bit(int pos) const { return static_cast<int>(bytes_ >> (8 * pos - 8)) & 0xFF; }
        int SuitAt(int pos) const { return Bit(pos) >> 4; }
        int RankAt(int pos) const { return Bit(pos) & 0xF; }
        int Led() const { return SuitAt(1); }
        // The cards played so far as a set.
        CardSet Cards() const { return cards_; }

      private:
        Trick(std::uint32_t bytes, CardSet cards) : bytes_(bytes), cards_(cards) {}
        std::uint32_t bytes_ = 0;
        CardSet cards_ = 0;
    };
    // The card that takes a trick of these cards: the highest trump, else the
    // highest card of the led suit. Trumps are suit 3, the top lane, so the
    // highest card of the led suit and the trumps together is the one.
    // Written as an unsigned bit width: the shortest sequence, and the winner
    // of every trick waits for it.
    unsigned TopCard(CardSet cards, int led) const {
        return static_cast<unsigned>(std::bit_width(cards & (SuitBits(led) | trumpBits_))) - 1u;
    }

    // The cards each side has taken and its tricks, the declaring side's first.
    struct Tally {
        CardSet declaringPile = 0;
        CardSet defendingPile = 0;
        int declaringTricks = 0;
        int defendingTricks = 0;
        // With more tricks of these cards, to the declaring side or not.
        Tally With(CardSet cards, bool declaring, int tricks = 1) const {
            return {declaringPile | (declaring ? cards : 0), defendingPile | (declaring ? 0 : cards),
                    declaringTricks + (declaring ? tricks : 0), defendingTricks + (declaring ? 0 : tricks)};
        }
        int Value(const ScoreRules& rules) const {
            return OddValue(rules, PileParts{declaringPile}, PileParts{defendingPile}, declaringTricks,
                            defendingTricks);
        }
    };

    void Load(const SearchPosition& pos);
    // Seats count from the root player (0) in playing order; values are the
    // declaring side's view throughout.
    void SearchRoot(int position, Trick trick, OneBased<int, 13>& row);
    template <int Position> int SearchNode(int mover, int depth, Trick trick);
    // The same search in the trick before the last, every hand holding two
    // cards at its start and the depth limit out of reach: nothing is kept
    // but the hands, and the last trick is valued in place.
    template <int Position> int SearchTwoCards(int mover, Trick trick);
    bool TwoCardsLeft(int cards, int depthOfLastStart) const {
        return cards == 2 && handsEven_ && depthOfLastStart < depthLimit_;
    }
    // Where one side takes both of the last two tricks the value is the same
    // whatever the cards played: worked out once for each side.
    int SweepValue(bool declaring) {
        const int side = declaring ? 0 : 1;
        if (!sweepKnown_[side]) {
            sweepValue_[side] = tally_.With(sweepCards_, declaring, 2).Value(rules_);
            sweepKnown_[side] = true;
        }
        return sweepValue_[side];
    }
    int AfterTrick(int mover, int depth, const Trick& trick); // after the mover played the fourth card
    int NextTrick(int leader, int depth);
    static CardSet LegalCards(CardSet hand, const Trick& trick);
    // The cards the pruning rules leave; "inner" is false at the root.
    template <int Position> CardSet Allowed(int mover, bool inner, const Trick& trick) const;
    template <int Position> CardSet FollowingAllowed(int mover, bool inner, const Trick& trick) const;
    bool Claimable(int mover) const;
    int ClaimValue(int mover) const;
    // The quick estimate of the trick start the mover leads, the hands as they are.
    int PlayOutEstimate(int mover, const Tally& tally);
    int LastTrickValue(int position, const Trick& trick); // position 2..4
    // The last trick's start: the leader holds leaderCard, cards are the four left.
    int LastTrickStartValue(int leader, CardSet leaderCard, CardSet cards, const Tally& tally);
    std::uint64_t KeyOf(int mover) const;
    CardSet Held() const { return hands_[0] | hands_[1] | hands_[2] | hands_[3]; }

    PositionTable table_;
    SuitPlayOut playOut_;
    ScoreRules rules_;
    std::array<CardSet, 4> hands_{};
    std::array<int, 4> cardsLeft_{};
    std::array<bool, 4> declaring_{};
    Trick rootTrick_;
    Tally tally_;
    int trump_ = kNoSuit;
    CardSet trumpBits_ = 0;                 // the trump suit's cards, none at no-trump
    std::array<std::uint8_t, 64> holder_{}; // seat that holds or held each card, by bit index
    int depthLimit_ = 0;
    bool pruning_ = false;
    bool tableOn_ = false;
    // The last two tricks' cards and the values of either side taking both.
    CardSet sweepCards_ = 0;
    std::array<int, 2> sweepValue_{};
    std::array<bool, 2> sweepKnown_{};
    bool handsEven_ = false;         // every hand holds as many cards as the trick so far allows
    std::array<int, 64> rootSlot_{}; // slot of each card of the root player by bit index
    std::int64_t nodes_ = 0;
};

} // namespace quor
