#include "ai/FastSearch.h"

#include <climits>

#include "ai/SearchSwitches.h"

namespace quor {

namespace {

int WrapSide(int side) {
    return (side + 7) % 4 + 1;
} // 0 becomes 4, -1 becomes 3, ...

int HighestBitIndex(CardSet c) {
    return 63 - static_cast<int>(std::countl_zero(c));
}

} // namespace

void FastSearch::Load(const SearchPosition& pos) {
    std::array<int, 256> suitOf;
    suitOf.fill(kNoSuit);
    const std::array<char, 4> order = SuitOrder(pos.trump);
    for (int s = 0; s < 4; ++s) suitOf[static_cast<unsigned char>(order[s])] = s;
    const auto bitOf = [&suitOf](CardCode c, int rank) {
        const int s = suitOf[static_cast<unsigned char>(c.suit)];
        return s != kNoSuit && rank >= 1 && rank <= 13 ? 16 * s + rank : -1;
    };

    trump_ = pos.trump == kNoTrump ? kNoSuit : kTrumpSuit;
    rules_ = ScoreRules(pos.contract, pos.trump == kNoTrump);
    rootSlot_.fill(0);
    for (int seat = 0; seat < 4; ++seat) {
        const SearchHand& hand = pos.hands[seat + 1];
        hands_[seat] = 0;
        for (int slot = 1; slot <= 13; ++slot) {
            const int bit = bitOf(hand.codes[slot], hand.ranks[slot]);
            if (bit < 0) continue;
            hands_[seat] |= CardSet{1} << bit;
            if (seat == 0) rootSlot_[bit] = slot;
        }
        cardsLeft_[seat] = CountOf(hands_[seat]);
        declaring_[seat] = WrapSide(pos.side - seat) % 2 == 1;
    }
    rootTrick_ = Trick{};
    for (int i = 1; i < pos.position && i <= 4; ++i) {
        const int bit = bitOf(pos.trick[i], pos.trickRanks[i]);
        if (bit >= 0) rootTrick_ = WithCard(rootTrick_, i, bit);
    }

    const auto pileOf = [&](const CardList& list) {
        CardSet cards = 0;
        for (const CardCode& c : list)
            if (const int bit = bitOf(c, RankValue(c)); bit >= 0) cards |= CardSet{1} << bit;
        PileParts parts;
        parts.AddCards(cards, rules_);
        return parts;
    };
    const PileParts own = pileOf(pos.ownPile);
    const PileParts other = pileOf(pos.otherPile);
    piles_[0] = declaring_[0] ? own : other;
    piles_[1] = declaring_[0] ? other : own;
    tricks_ = {pos.oddTricks, pos.evenTricks};

    const SearchSwitches switches = SwitchesOf(pos.trickNo, pos.position);
    depthLimit_ = switches.depthLimit;
    pruning_ = switches.pruning;
    tableOn_ = switches.table;
}

SearchResult FastSearch::Root(const SearchPosition& pos) {
    Load(pos);
    table_.Reset();
    nodes_ = 0;
    SearchResult result;
    result.row.Fill(kSlotNotSearched);
    SearchRoot(pos.position, rootTrick_, result.row);
    result.nodes = nodes_;
    return result;
}

int FastSearch::QuickEstimate(const SearchPosition& pos) {
    Load(pos);
    const int value = QuickEstimateAt(0);
    return declaring_[0] ? value : -value;
}

std::uint64_t FastSearch::KeyOf(int mover) const {
    // The cards still held and who is to move say as much as the four hand
    // keys and the side code: each hand's cards are fixed for the search.
    const CardSet held = hands_[0] | hands_[1] | hands_[2] | hands_[3];
    std::uint64_t key = static_cast<std::uint64_t>(mover);
    for (int s = 0; s < 4; ++s) key = (key << 13) | (SuitOf(held, s) >> 1);
    return key;
}

template <int Position>
CardSet FastSearch::FollowingAllowed(int mover, bool inner, const Trick& trick) const {
    constexpr int position = Position;
    const CardSet hand = hands_[mover];
    const int led = trick.Led();
    const int T = trick.top;
    const int TT = trick.topTrump;
    const bool ledIsTrump = led == trump_;
    const SuitMask mine = SuitOf(hand, led);
    const SuitMask p1 = SuitOf(hands_[(mover + 1) & 3], led);
    const SuitMask p2 = SuitOf(hands_[(mover + 2) & 3], led);

    if (mine) {
        const int M = HighestRank(mine);
        const CardSet lowest = InSuit(LowestBit(mine), led);
        CardSet allowed = hand;
        if (M < T || (!ledIsTrump && TT > 0)) allowed &= lowest; // F1
        if (M >= T && (ledIsTrump || TT == 0) && inner) {        // F2
            const bool overtaken = (position == 3 && LowestRank(p1) > M) ||
                                   (position == 2 && (LowestRank(p1) > M || LowestRank(p2) > M));
            if (overtaken) {
                allowed &= lowest;
            } else {
                const SuitMask below = mine & RanksBelow(T);
                allowed &= ~InSuit(static_cast<SuitMask>(below & ~LowestBit(below)), led);
            }
            if (position == 3 && trick.RankAt(1) == T && p1 && HighestRank(p1) < T) allowed &= lowest; // F3
            if (position == 4 && trick.SuitAt(2) == led && trick.RankAt(2) == T) allowed &= lowest;    // F4
        }
        return allowed;
    }

    CardSet allowed = 0; // V1: only the lowest card of each plain suit
    for (int s = 0; s < 4; ++s)
        allowed |= s == trump_ ? (hand & SuitBits(s)) : InSuit(LowestBit(SuitOf(hand, s)), s);
    const SuitMask trumps = trump_ != kNoSuit ? SuitOf(hand, trump_) : SuitMask{0};
    const int MT = HighestRank(trumps);
    const bool allTrumps = trump_ != kNoSuit && (hand & ~SuitBits(trump_)) == 0;
    const CardSet lowestTrump = trump_ != kNoSuit ? InSuit(LowestBit(trumps), trump_) : 0;
    if (TT > 0 && MT < TT) // V2
        return allTrumps ? allowed & lowestTrump : allowed & ~SuitBits(trump_);
    if (position == 2 && inner && !ledIsTrump && p1 && p2 && trumps) allowed &= lowestTrump; // V3
    if (position == 3 && inner && !ledIsTrump && trick.SuitAt(2) != trump_ && p1 && trumps)
        allowed &= lowestTrump; // V4
    if (position == 4) {        // V5
        const bool partnerHolds = (TT == 0 && trick.SuitAt(2) == led && trick.RankAt(2) == T) ||
                                  (TT > 0 && trick.SuitAt(2) == trump_ && trick.RankAt(2) == TT);
        if (partnerHolds && !allTrumps) {
            if (trump_ != kNoSuit) allowed &= ~SuitBits(trump_);
        } else if (MT > TT && trumps) {
            allowed &= InSuit(LowestBit(trumps & RanksAbove(TT)), trump_);
        }
    }
    return allowed;
}

bool FastSearch::Claimable(int mover) const {
    const CardSet me = hands_[mover];
    if (trump_ != kNoSuit) {
        const int mine = CountOf(SuitOf(me, trump_));
        for (int k = 1; k <= 3; ++k)
            if (CountOf(SuitOf(hands_[(mover + k) & 3], trump_)) > mine) return false;
    }
    for (int s = 0; s < 4; ++s) {
        const SuitMask mineInSuit = SuitOf(me, s);
        if (!mineInSuit) continue;
        const int mine = CountOf(mineInSuit);
        for (int k = 1; k <= 3; ++k) {
            const SuitMask theirs = SuitOf(hands_[(mover + k) & 3], s);
            if (!theirs) continue;
            // My n-th highest is not below their highest when n of mine are not below it.
            const int n = mine < CountOf(theirs) ? mine : CountOf(theirs);
            if (CountOf(static_cast<SuitMask>(mineInSuit & ~RanksBelow(HighestRank(theirs)))) < n)
                return false;
        }
    }
    return true;
}

int FastSearch::ClaimValue(int mover) const {
    std::array<PileParts, 2> piles = piles_;
    std::array<int, 2> tricks = tricks_;
    const int mine = declaring_[mover] ? 0 : 1;
    piles[mine].AddCards(hands_[0] | hands_[1] | hands_[2] | hands_[3], rules_);
    tricks[mine] += cardsLeft_[mover];
    return Value(piles[0], piles[1], tricks[0], tricks[1]);
}

int FastSearch::QuickEstimateAt(int mover) {
    CardSet toEvenSeats = 0; // seats 0 and 2 are one side, 1 and 3 the other
    CardSet toOddSeats = 0;
    int evenSeatTricks = 0;
    int oddSeatTricks = 0;
    for (int s = 0; s < 4; ++s) {
        const SuitMask h0 = SuitOf(hands_[0], s), h1 = SuitOf(hands_[1], s), h2 = SuitOf(hands_[2], s),
                       h3 = SuitOf(hands_[3], s);
        const bool trumpSuit = s == trump_;
        if (trumpSuit ? (h0 | h1 | h2 | h3) == 0 : (h0 == 0 || h1 == 0 || h2 == 0 || h3 == 0)) continue;
        const SuitPlayOutResult r = playOut_.Run(h0, h1, h2, h3, trumpSuit);
        toEvenSeats |= InSuit(r.toEvenSeats, s);
        toOddSeats |= InSuit(r.toOddSeats, s);
        evenSeatTricks += r.evenSeatTricks;
        oddSeatTricks += r.oddSeatTricks;
    }
    std::array<PileParts, 2> piles = piles_;
    std::array<int, 2> tricks = tricks_;
    const int even = declaring_[0] ? 0 : 1;
    piles[even].AddCards(toEvenSeats, rules_);
    piles[1 - even].AddCards(toOddSeats, rules_);
    tricks[even] += evenSeatTricks;
    tricks[1 - even] += oddSeatTricks;

    // The tricks nobody has yet are shared, the odd one to the side to move.
    const int undecided = 13 - (tricks[0] + tricks[1]);
    const int mine = declaring_[mover] ? 0 : 1;
    tricks[mine] += undecided / 2 + (undecided % 2 != 0 ? 1 : 0);
    tricks[1 - mine] += undecided / 2;
    return Value(piles[0], piles[1], tricks[0], tricks[1]);
}

int FastSearch::LastTrickValue(int mover, int position, const Trick& trick) {
    // Everyone has one card left and no rule can take it away: the rest of
    // the trick is forced. The players after the mover are still visited,
    // one node each, as the search would.
    nodes_ += 4 - position;
    CardSet cards = 0;
    for (int pos = 1; pos < position; ++pos) cards |= CardSet{1} << trick.cards[pos - 1];
    for (int k = 0; k <= 4 - position; ++k) cards |= hands_[(mover + k) & 3];
    // The highest trump takes it, else the highest card of the led suit.
    const int led = position == 1 ? static_cast<int>(std::countr_zero(hands_[mover])) >> 4 : trick.Led();
    const CardSet trumps = trump_ != kNoSuit ? cards & SuitBits(trump_) : 0;
    const CardSet top = CardSet{1} << HighestBitIndex(trumps ? trumps : cards & SuitBits(led));
    int winner = mover; // the seat holding the top card, or the one that played it
    for (int k = 0; k <= 4 - position; ++k)
        if (hands_[(mover + k) & 3] & top) winner = (mover + k) & 3;
    for (int pos = 1; pos < position; ++pos)
        if (trick.cards[pos - 1] == std::countr_zero(top)) winner = (mover + pos - position) & 3;
    std::array<PileParts, 2> piles = piles_;
    std::array<int, 2> tricks = tricks_;
    const int side = declaring_[winner] ? 0 : 1;
    piles[side].AddCards(cards, rules_);
    ++tricks[side];
    return Value(piles[0], piles[1], tricks[0], tricks[1]);
}

CardSet FastSearch::LegalCards(CardSet hand, const Trick& trick) {
    const CardSet led = hand & SuitBits(trick.Led());
    return led ? led : hand;
}

template <int Position> CardSet FastSearch::Allowed(int mover, bool inner, const Trick& trick) const {
    const CardSet hand = hands_[mover];
    if (!pruning_) return hand;
    if constexpr (Position >= 2) {
        return FollowingAllowed<Position>(mover, inner, trick);
    } else {
        // Only the lowest and the highest card of each suit may lead.
        CardSet allowed = 0;
        for (int s = 0; s < 4; ++s) {
            const SuitMask m = SuitOf(hand, s);
            allowed |= InSuit(static_cast<SuitMask>(LowestBit(m) | HighestBit(m)), s);
        }
        return allowed;
    }
}

namespace {

// The card a node plays: the one that leaves the other side least, among
// equals the lowest slot (the last one tried).
class Choice {
  public:
    explicit Choice(bool declaring) : declaring_(declaring) {}
    void Add(int value) {
        const int other = declaring_ ? -value : value;
        if (other < kSearchIgnoredFrom && other <= bestOther_) {
            bestOther_ = other;
            best_ = value;
            found_ = true;
        }
        last_ = value;
    }
    // Every card lets the other side score 95000 or more (a hopeless grand
    // slam): the node takes its first searched slot, the lowest one.
    int Value() const { return found_ ? best_ : last_; }

  private:
    bool declaring_;
    bool found_ = false;
    int bestOther_ = INT_MAX;
    int best_ = 0;
    int last_ = 0;
};

} // namespace

int FastSearch::AfterTrick(int mover, int depth, const Trick& trick) {
    const int winner = (mover + trick.winner) & 3; // the mover played fourth, the next one led
    const int side = declaring_[winner] ? 0 : 1;
    const PileParts saved = piles_[side];
    piles_[side].AddCards(trick.Cards(), rules_);
    ++tricks_[side];
    const int value = cardsLeft_[mover] == 0 ? Value(piles_[0], piles_[1], tricks_[0], tricks_[1])
                                             : SearchNode<1>(winner, depth + 1, Trick{});
    --tricks_[side];
    piles_[side] = saved;
    return value;
}

template <int Position> int FastSearch::SearchNode(int mover, int depth, Trick trick) {
    ++nodes_;
    const int cards = cardsLeft_[mover];
    CardSet moves;
    std::uint64_t key = 0;
    bool useTable = false;
    if constexpr (Position == 1) {
        if (depth >= depthLimit_) return QuickEstimateAt(mover);
        if (pruning_ && Claimable(mover)) return ClaimValue(mover);
        if (cards == 1) return LastTrickValue(mover, Position, trick);
        moves = Allowed<1>(mover, true, trick);
        useTable = tableOn_ && cards >= kTableFirstLevel && cards <= kTableLastLevel;
        if (useTable) {
            key = KeyOf(mover);
            int stored = 0;
            if (table_.Find(cards, key, stored)) return stored;
        }
    } else {
        if (cards == 1) return LastTrickValue(mover, Position, trick);
        moves = LegalCards(hands_[mover], trick) & Allowed<Position>(mover, true, trick);
    }

    Choice choice(declaring_[mover]);
    while (moves) {
        // From the last slot down: the highest bit is the card in the last slot.
        const int bit = HighestBitIndex(moves);
        const CardSet card = CardSet{1} << bit;
        moves ^= card;
        hands_[mover] ^= card;
        --cardsLeft_[mover];
        const Trick played = WithCard(trick, Position, bit);
        int value;
        if constexpr (Position < 4)
            value = SearchNode<Position + 1>((mover + 1) & 3, depth + 1, played);
        else
            value = AfterTrick(mover, depth, played);
        hands_[mover] ^= card;
        ++cardsLeft_[mover];
        choice.Add(value);
    }
    const int value = choice.Value();
    if (useTable) table_.Store(cards, key, value);
    return value;
}

void FastSearch::SearchRoot(int position, Trick trick, OneBased<int, 13>& row) {
    ++nodes_;
    const CardSet hand = hands_[0];
    const CardSet legal = position == 1 ? hand : LegalCards(hand, trick);
    if ((legal & (legal - 1)) == 0) {
        row[rootSlot_[std::countr_zero(legal)]] = kSlotForced;
        return;
    }
    // The lead rule and the rules marked for inner nodes stay off at the root.
    CardSet moves = legal;
    switch (position) {
    case 2:
        moves &= Allowed<2>(0, false, trick);
        break;
    case 3:
        moves &= Allowed<3>(0, false, trick);
        break;
    case 4:
        moves &= Allowed<4>(0, false, trick);
        break;
    default:
        break;
    }
    while (moves) {
        const int bit = HighestBitIndex(moves);
        const CardSet card = CardSet{1} << bit;
        moves ^= card;
        hands_[0] ^= card;
        --cardsLeft_[0];
        const Trick played = WithCard(trick, position, bit);
        int value = 0;
        switch (position) {
        case 1:
            value = SearchNode<2>(1, 2, played);
            break;
        case 2:
            value = SearchNode<3>(1, 2, played);
            break;
        case 3:
            value = SearchNode<4>(1, 2, played);
            break;
        default:
            value = AfterTrick(0, 1, played);
            break;
        }
        hands_[0] ^= card;
        ++cardsLeft_[0];
        row[rootSlot_[bit]] = declaring_[0] ? value : -value;
    }
}

} // namespace quor
