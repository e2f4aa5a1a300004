#include "ai/expert/ExpertSearch.h"

#include <algorithm>
#include <climits>

namespace quor {

namespace {

constexpr int kInfinity = INT_MAX / 2;
constexpr int kEndReach = 14;

std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

int SuitOfBit(int bit) {
    return bit >> 4;
}
int RankOfBit(int bit) {
    return bit & 15;
}
int HighestBitIndex(CardSet c) {
    return 63 - static_cast<int>(std::countl_zero(c));
}

} // namespace

ExpertSearch::ExpertSearch(int tableBits)
    : table_(new Entry[std::size_t{1} << tableBits]), entries_(std::size_t{1} << tableBits) {}

void ExpertSearch::Clear() {
    if (++stamp_ == 0) { // the stamps wrapped: clear for real once
        std::fill(table_.get(), table_.get() + entries_, Entry{});
        stamp_ = 1;
    }
}

bool ExpertSearch::Beats(int bit, int top, int trump) {
    if (SuitOfBit(bit) == SuitOfBit(top)) return RankOfBit(bit) > RankOfBit(top);
    return SuitOfBit(bit) == trump;
}

void ExpertSearch::Load(const SearchPosition& pos) {
    const std::array<char, 4> order = SuitOrder(pos.trump);
    const auto bitOf = [&order](CardCode c) {
        for (int s = 0; s < 4; ++s)
            if (order[s] == c.suit) {
                const int rank = RankValue(c);
                return rank >= 1 && rank <= 13 ? 16 * s + rank : -1;
            }
        return -1;
    };
    trump_ = pos.trump == kNoTrump ? kNoSuit : kTrumpSuit;
    rules_ = ScoreRules(pos.contract, pos.trump == kNoTrump);
    for (int seat = 0; seat < 4; ++seat) {
        hands_[seat] = 0;
        for (const CardCode& c : pos.hands[seat + 1].codes)
            if (const int bit = bitOf(c); bit >= 0) hands_[seat] |= CardSet{1} << bit;
        // Side codes count down from the mover: the mover's side code less seat, wrapped to 1..4.
        declaring_[seat] = ((pos.side - seat + 7) % 4 + 1) % 2 == 1;
    }
    const auto pileOf = [&](const CardList& list) {
        CardSet cards = 0;
        for (const CardCode& c : list)
            if (const int bit = bitOf(c); bit >= 0) cards |= CardSet{1} << bit;
        return cards;
    };
    const CardSet own = pileOf(pos.ownPile), other = pileOf(pos.otherPile);
    tally_ = {declaring_[0] ? own : other, declaring_[0] ? other : own, pos.oddTricks, pos.evenTricks};
}

int ExpertSearch::Value(const Tally& t) const {
    return OddValue(rules_, PileParts{t.declaringPile}, PileParts{t.defendingPile}, t.declaringTricks,
                    t.defendingTricks);
}

// The trick start past the reach: every side takes the tricks of its top cards
// that nobody can stop (in a suit contract only while the opponents hold no
// trump, or in trumps), the rest are shared, and each side is given the cards
// it holds. Rough, but it sees tricks, honours and crowns in the right hands.
int ExpertSearch::Estimate(int leader) const {
    const CardSet side[2] = {hands_[0] | hands_[2], hands_[1] | hands_[3]};
    const int left = CountOf(hands_[leader]);
    int sure[2] = {0, 0};
    for (int s = 0; s < 4; ++s) {
        const SuitMask all = static_cast<SuitMask>(SuitOf(side[0], s) | SuitOf(side[1], s));
        if (!all) continue;
        const int owner = (SuitOf(side[0], s) >> HighestRank(all)) & 1u ? 0 : 1;
        if (trump_ != kNoSuit && s != trump_ && SuitOf(side[1 - owner], trump_)) continue;
        // The owner's run: the cards still out above the other side's highest.
        const SuitMask theirs = SuitOf(side[1 - owner], s);
        const int run = CountOf(theirs ? static_cast<SuitMask>(all & RanksAbove(HighestRank(theirs))) : all);
        const int longest =
            std::max(CountOf(SuitOf(hands_[owner], s)), CountOf(SuitOf(hands_[owner + 2], s)));
        sure[owner] += std::min(run, longest);
    }
    // Seats 0 and 2 are one side, 1 and 3 the other.
    sure[0] = std::min(sure[0], left);
    sure[1] = std::min(sure[1], left - sure[0]);
    const int shared = left - sure[0] - sure[1];
    const int leaderSide = leader % 2;
    int tricks[2] = {sure[0] + shared / 2, sure[1] + shared / 2};
    tricks[leaderSide] += shared % 2;
    Tally t = tally_;
    for (int k = 0; k < 2; ++k) {
        const bool declaring = declaring_[k];
        (declaring ? t.declaringPile : t.defendingPile) |= side[k];
        (declaring ? t.declaringTricks : t.defendingTricks) += tricks[k];
    }
    return Value(t);
}

bool ExpertSearch::Relevant(int bit, bool exactCards) const {
    const int s = SuitOfBit(bit), r = RankOfBit(bit);
    if (r == 13) return true;
    if (s == trump_ && r >= 9) return true;
    // Far from the end a crown of six cards or more is too rare to tell the
    // nines and lower apart; near the end every card is told apart exactly.
    if (r <= 8 && !exactCards) return false;
    // A crown can still run down to this card unless both sides hold cards above it.
    const SuitMask above = RanksAbove(r);
    return !((SuitOf(tally_.declaringPile, s) & above) && (SuitOf(tally_.defendingPile, s) & above));
}

// The cards worth trying, best guesses first; returns their number.
int ExpertSearch::Moves(int mover, const TrickState& trick, int preferBit, std::array<int, 13>& bits) const {
    const CardSet hand = hands_[mover];
    CardSet legal = hand;
    if (trick.led != kNoSuit && (hand & SuitBits(trick.led))) legal = hand & SuitBits(trick.led);
    const CardSet live = hands_[0] | hands_[1] | hands_[2] | hands_[3] | trick.cards;
    const bool exactCards = CountOf(hand) <= kExactCardsFrom;

    struct Move {
        int bit;
        int order;
    };
    std::array<Move, 13> moves{};
    int n = 0;
    const bool partnerHolds = trick.topBit >= 0 && (trick.topSeat ^ mover) == 2;
    for (CardSet rest = legal; rest; rest &= rest - 1) {
        const int bit = static_cast<int>(std::countr_zero(rest));
        // The next lower card still in play: when it is mine too and neither
        // card can change the score, the two are the same move.
        const CardSet lower = live & SuitBits(SuitOfBit(bit)) & ((CardSet{1} << bit) - 1);
        if (lower) {
            const int below = HighestBitIndex(lower);
            if ((legal >> below & 1u) && !Relevant(bit, exactCards) && !Relevant(below, exactCards)) continue;
        }
        int order = 0;
        const int r = RankOfBit(bit);
        if (bit == preferBit) {
            order = 1000;
        } else if (trick.topBit < 0) { // leading: the top card of a suit first, then low cards
            const bool top = !(live & SuitBits(SuitOfBit(bit)) & ~((CardSet{2} << bit) - 1));
            order = top ? 500 + r : 100 - r;
        } else if (partnerHolds) {
            order = 100 - r - (SuitOfBit(bit) == trump_ ? 50 : 0);
        } else if (Beats(bit, trick.topBit, trump_)) {
            order = 300 - r - (SuitOfBit(bit) == trump_ ? 20 : 0); // the cheapest winner first
        } else {
            order = 100 - r;
        }
        moves[n++] = {bit, order};
    }
    // Insertion sort, stable: at most 13 moves.
    for (int i = 1; i < n; ++i) {
        const Move m = moves[i];
        int j = i;
        for (; j > 0 && moves[j - 1].order < m.order; --j) moves[j] = moves[j - 1];
        moves[j] = m;
    }
    for (int i = 0; i < n; ++i) bits[i] = moves[i].bit;
    return n;
}

std::uint64_t ExpertSearch::KeyOf(int leader) const {
    // What the rest of the deal's score can depend on besides the hands: the
    // tricks, the aces and trump honours of each side, and per suit only the
    // taken cards above the other side's highest, the rest can join no crown.
    std::uint64_t crowns[2] = {0, 0};
    for (int s = 0; s < 4; ++s) {
        const SuitMask d = SuitOf(tally_.declaringPile, s), f = SuitOf(tally_.defendingPile, s);
        crowns[0] |= std::uint64_t{static_cast<SuitMask>(d & RanksAbove(HighestRank(f)))} << (16 * s);
        crowns[1] |= std::uint64_t{static_cast<SuitMask>(f & RanksAbove(HighestRank(d)))} << (16 * s);
    }
    const PileParts d{tally_.declaringPile}, f{tally_.defendingPile};
    const std::uint64_t counts = static_cast<std::uint64_t>(tally_.declaringTricks) |
                                 static_cast<std::uint64_t>(d.Aces()) << 4 |
                                 static_cast<std::uint64_t>(f.Aces()) << 8 |
                                 static_cast<std::uint64_t>(trump_ != kNoSuit ? d.Honours() : 0) << 12 |
                                 static_cast<std::uint64_t>(trump_ != kNoSuit ? f.Honours() : 0) << 16 |
                                 static_cast<std::uint64_t>(leader) << 20;
    std::uint64_t key = Mix(counts);
    for (int seat = 0; seat < 4; ++seat) key = Mix(key ^ hands_[seat]);
    return Mix(Mix(key ^ crowns[0]) ^ crowns[1]);
}

int ExpertSearch::TrickStart(int leader, int alpha, int beta, int reach) {
    const int left = CountOf(hands_[leader]);
    if (left == 0) return Value(tally_);
    if (reach == 0 || nodes_ > budget_) return Estimate(leader);
    // The score only grows for a side with its tricks and cards: one side
    // taking everything left bounds the value.
    {
        const CardSet rest = hands_[0] | hands_[1] | hands_[2] | hands_[3];
        Tally all = tally_;
        all.declaringPile |= rest;
        all.declaringTricks += left;
        if (Value(all) <= alpha) return Value(all);
        all = tally_;
        all.defendingPile |= rest;
        all.defendingTricks += left;
        if (Value(all) >= beta) return Value(all);
    }
    if (left == 1) { // the last trick plays itself
        TrickState t;
        t.led = SuitOfBit(static_cast<int>(std::countr_zero(hands_[leader])));
        for (int k = 0; k < 4; ++k) {
            const int seat = (leader + k) & 3;
            const int bit = static_cast<int>(std::countr_zero(hands_[seat]));
            t.cards |= CardSet{1} << bit;
            if (t.topBit < 0 || Beats(bit, t.topBit, trump_)) t.topBit = bit, t.topSeat = seat;
        }
        Tally after = tally_;
        (declaring_[t.topSeat] ? after.declaringPile : after.defendingPile) |= t.cards;
        ++(declaring_[t.topSeat] ? after.declaringTricks : after.defendingTricks);
        return Value(after);
    }

    const int needed = reach >= left ? kEndReach : reach;
    const std::uint64_t key = KeyOf(leader);
    Entry& e = table_[key & (entries_ - 1)];
    int preferBit = -1;
    if (e.stamp == stamp_ && e.key == key) {
        preferBit = e.bestBit;
        if (e.reach >= needed) {
            if (e.lower >= beta) return e.lower;
            if (e.upper <= alpha) return e.upper;
            if (e.lower == e.upper) return e.lower;
            alpha = std::max(alpha, static_cast<int>(e.lower));
            beta = std::min(beta, static_cast<int>(e.upper));
        }
    }
    const int a0 = alpha, b0 = beta;
    int best = 0, bestBit = -1;
    const int value = [&] {
        // Search through the first card so that the best card of the leader is known.
        std::array<int, 13> bits;
        const int n = Moves(leader, TrickState{}, preferBit, bits);
        const bool maximise = declaring_[leader];
        best = maximise ? -kInfinity : kInfinity;
        for (int i = 0; i < n; ++i) {
            const int bit = bits[i];
            hands_[leader] &= ~(CardSet{1} << bit);
            TrickState t;
            t.cards = CardSet{1} << bit;
            t.led = SuitOfBit(bit);
            t.topBit = bit;
            t.topSeat = leader;
            const int v = Search((leader + 1) & 3, 2, t, alpha, beta, reach);
            hands_[leader] |= CardSet{1} << bit;
            if (maximise ? v > best : v < best) best = v, bestBit = bit;
            if (maximise)
                alpha = std::max(alpha, v);
            else
                beta = std::min(beta, v);
            if (alpha >= beta) break;
        }
        return best;
    }();
    if (nodes_ > budget_) return value; // cut short below: not a value to keep
    Entry stored;
    stored.key = key;
    stored.stamp = stamp_;
    stored.reach = static_cast<std::uint8_t>(needed);
    stored.bestBit = static_cast<std::uint8_t>(bestBit);
    stored.lower = value > a0 ? value : -kInfinity;
    stored.upper = value < b0 ? value : kInfinity;
    if (value > a0 && value < b0) stored.lower = stored.upper = value;
    e = stored;
    return value;
}

int ExpertSearch::Search(int mover, int position, TrickState trick, int alpha, int beta, int reach) {
    ++nodes_;
    std::array<int, 13> bits;
    const int n = Moves(mover, trick, -1, bits);
    const bool maximise = declaring_[mover];
    int best = maximise ? -kInfinity : kInfinity;
    for (int i = 0; i < n; ++i) {
        const int bit = bits[i];
        const CardSet card = CardSet{1} << bit;
        hands_[mover] &= ~card;
        TrickState t = trick;
        t.cards |= card;
        if (Beats(bit, t.topBit, trump_)) t.topBit = bit, t.topSeat = mover;
        int v;
        if (position < 4) {
            v = Search((mover + 1) & 3, position + 1, t, alpha, beta, reach);
        } else {
            const Tally before = tally_;
            const bool declaring = declaring_[t.topSeat];
            (declaring ? tally_.declaringPile : tally_.defendingPile) |= t.cards;
            ++(declaring ? tally_.declaringTricks : tally_.defendingTricks);
            v = TrickStart(t.topSeat, alpha, beta, reach - 1);
            tally_ = before;
        }
        hands_[mover] |= card;
        if (maximise ? v > best : v < best) best = v;
        if (maximise)
            alpha = std::max(alpha, v);
        else
            beta = std::min(beta, v);
        if (alpha >= beta) break;
    }
    return best;
}

SearchResult ExpertSearch::Root(const SearchPosition& pos, int reachTricks, int rootMargin,
                                std::int64_t nodeBudget) {
    Load(pos);
    nodes_ = 0;
    budget_ = nodeBudget;
    SearchResult result;
    result.row.Fill(kSlotNotSearched);

    TrickState trick;
    const std::array<char, 4> order = SuitOrder(pos.trump);
    const auto bitOf = [&order](CardCode c) {
        for (int s = 0; s < 4; ++s)
            if (order[s] == c.suit) return 16 * s + RankValue(c);
        return -1;
    };
    for (int i = 1; i < pos.position && i <= 4; ++i) {
        const int bit = bitOf(pos.trick[i]);
        if (bit < 0) continue;
        const int seat = (i - pos.position) & 3; // the seats before the mover
        trick.cards |= CardSet{1} << bit;
        if (trick.topBit < 0) trick.led = SuitOfBit(bit);
        if (trick.topBit < 0 || Beats(bit, trick.topBit, trump_)) trick.topBit = bit, trick.topSeat = seat;
    }
    CardSet legal = hands_[0];
    if (trick.led != kNoSuit && (legal & SuitBits(trick.led))) legal &= SuitBits(trick.led);
    const int sign = declaring_[0] ? 1 : -1;
    int bestSoFar = -kInfinity; // the mover's side's view
    for (int slot = 1; slot <= 13; ++slot) {
        const CardCode c = pos.hands[1].codes[slot];
        if (c.IsNone()) continue;
        const int bit = bitOf(c);
        if (bit < 0 || !(legal >> bit & 1u)) continue;
        // Every legal card gets its own exact value: the samples add them up.
        const CardSet card = CardSet{1} << bit;
        hands_[0] &= ~card;
        TrickState t = trick;
        t.cards |= card;
        if (t.topBit < 0) t.led = SuitOfBit(bit);
        if (t.topBit < 0 || Beats(bit, t.topBit, trump_)) t.topBit = bit, t.topSeat = 0;
        // A card worse than the best by more than the margin needs only a
        // bound: it cannot win the sum of the layouts anyway.
        const int floor = bestSoFar == -kInfinity ? -kInfinity : bestSoFar - rootMargin;
        const int alpha = declaring_[0] ? floor : -kInfinity;
        const int beta = declaring_[0] ? kInfinity : (floor == -kInfinity ? kInfinity : -floor);
        int v;
        if (pos.position < 4) {
            v = Search(1, pos.position + 1, t, alpha, beta, reachTricks + 1);
        } else {
            const Tally before = tally_;
            const bool declaring = declaring_[t.topSeat];
            (declaring ? tally_.declaringPile : tally_.defendingPile) |= t.cards;
            ++(declaring ? tally_.declaringTricks : tally_.defendingTricks);
            v = TrickStart(t.topSeat, alpha, beta, reachTricks);
            tally_ = before;
        }
        hands_[0] |= card;
        result.row[slot] = sign * v;
        bestSoFar = std::max(bestSoFar, sign * v);
    }
    result.nodes = nodes_;
    return result;
}

} // namespace quor
