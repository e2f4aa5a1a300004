#pragma once
// The expert's search of one layout: alpha-beta over the whole deal score,
// with a transposition table of trick starts, move ordering and sequences of
// touching cards searched once when the score cannot tell them apart. Within
// its reach it searches to the end of the deal and its values are exact; past
// the reach a trick start is valued by a quick estimate.

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "ai/CompactHands.h"
#include "ai/IncrementalScore.h"
#include "ai/SearchPosition.h"

namespace quor {

class ExpertSearch {
  public:
    // tableBits: the table holds 2^tableBits entries.
    explicit ExpertSearch(int tableBits = 18);
    ExpertSearch(const ExpertSearch&) = delete;
    ExpertSearch& operator=(const ExpertSearch&) = delete;

    // The value of every legal card of P0 from the mover's side, by slot;
    // kSlotNotSearched for the others. reachTricks: the complete tricks
    // searched after the current one before the estimate takes over; the end
    // of the deal is searched exactly when it lies within reach. A card whose
    // value falls more than rootMargin below the best card's gets an upper
    // bound in place of its value (the default margin: every value exact).
    // The table is kept until Clear.
    static constexpr int kExactMargin = 1 << 28;
    // nodeBudget: past this many nodes every trick start is estimated and
    // nothing more is stored, so that a layout's cost is bounded while the
    // result stays the same for the same position.
    SearchResult Root(const SearchPosition& pos, int reachTricks = 13, int rootMargin = kExactMargin,
                      std::int64_t nodeBudget = INT64_MAX);
    void Clear();
    std::size_t MemoryBytes() const { return entries_ * sizeof(Entry); }

  private:
    struct Tally {
        CardSet declaringPile = 0, defendingPile = 0;
        int declaringTricks = 0, defendingTricks = 0;
    };
    struct TrickState {
        CardSet cards = 0;
        int led = kNoSuit;
        int topBit = -1; // the card that holds the trick
        int topSeat = 0;
    };
    struct Entry {
        std::uint64_t key = 0;
        std::int32_t lower = 0, upper = 0;
        std::uint8_t reach = 0; // tricks searched below the entry, 14 at the end of the deal
        std::uint8_t bestBit = 0;
        std::uint16_t stamp = 0;
    };

    void Load(const SearchPosition& pos);
    int Search(int mover, int position, TrickState trick, int alpha, int beta, int reach);
    int TrickStart(int leader, int alpha, int beta, int reach);
    int Value(const Tally& t) const;
    int Estimate(int leader) const;
    int Moves(int mover, const TrickState& trick, int preferBit, std::array<int, 13>& bits) const;
    bool Relevant(int bit, bool exactCards) const;
    std::uint64_t KeyOf(int leader) const;
    static bool Beats(int bit, int top, int trump);

    std::unique_ptr<Entry[]> table_;
    std::size_t entries_;
    std::uint16_t stamp_ = 1;
    ScoreRules rules_;
    std::array<CardSet, 4> hands_{};
    std::array<bool, 4> declaring_{};
    int trump_ = kNoSuit;
    Tally tally_;
    std::int64_t nodes_ = 0;
    std::int64_t budget_ = INT64_MAX;
    // Within this many tricks of the end every card counts on its own.
    static constexpr int kExactCardsFrom = 6;
};

} // namespace quor
