#include "ai/FastSearch.h"

#include <climits>

#include "ai/SearchSwitches.h"

namespace quor {

namespace {

// Side codes run 1..4: 0 becomes 4, -1 becomes 3, ...
int WrapSide(int side) {
    return (side + 7) % 4 + 1;
}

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
    trumpBits_ = trump_ != kNoSuit ? SuitBits(trump_) : 0;
    holder_.fill(0);
    rules_ = ScoreRules(pos.contract, pos.trump == kNoTrump);
    rootSlot_.fill(0);
    for (int seat = 0; seat < 4; ++seat) {
        const SearchHand& hand = pos.hands[seat + 1];
        hands_[seat] = 0;
        for (int slot = 1; slot <= 13; ++slot) {
            const int bit = bitOf(hand.codes[slot], hand.ranks[slot]);
            if (bit < 0) continue;
            hands_[seat] |= CardSet{1} << bit;
            holder_[bit] = static_cast<std::uint8_t>(seat);
            if (seat == 0) rootSlot_[bit] = slot;
        }
        cardsLeft_[seat] = CountOf(hands_[seat]);
        declaring_[seat] = WrapSide(pos.side - seat) % 2 == 1;
    }
    // Even hands: the players who already played to the root's trick, the
    // last position - 1 seats, hold one card less than the others.
    handsEven_ = true;
    for (int seat = 1; seat < 4; ++seat) {
        const bool played = seat >= 5 - pos.position;
        handsEven_ = handsEven_ && cardsLeft_[seat] == cardsLeft_[0] - (played ? 1 : 0);
    }
    rootTrick_ = Trick{};
    for (int i = 1; i < pos.position && i <= 4; ++i) {
        const int bit = bitOf(pos.trick[i], pos.trickRanks[i]);
        if (bit < 0) continue;
        rootTrick_ = rootTrick_.With(i, bit);
        holder_[bit] = static_cast<std::uint8_t>((i - pos.position) & 3); // the seats before the root player
    }

    const auto pileOf = [&](const CardList& list) {
        CardSet cards = 0;
        for (const CardCode& c : list)
            if (const int bit = bitOf(c, RankValue(c)); bit >= 0) cards |= CardSet{1} << bit;
        return cards;
    };
    const CardSet own = pileOf(pos.ownPile);
    const CardSet other = pileOf(pos.otherPile);
    tally_ = {declaring_[0] ? own : other, declaring_[0] ? other : own, pos.oddTricks, pos.evenTricks};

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
    const int value = PlayOutEstimate(0, tally_);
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
    const CardSet played = trick.Cards();
    const int T = HighestRank(SuitOf(played, led));
    const int TT = trump_ != kNoSuit ? HighestRank(SuitOf(played, trump_)) : 0;
    const bool ledIsTrump = led == trump_;
    const SuitMask mine = SuitOf(hand, led);

    if (mine) {
        const int M = HighestRank(mine);
        const CardSet lowest = InSuit(LowestBit(mine), led);
        // F1; its condition is the opposite of F2's first two, so nothing else applies.
        if (M < T || (!ledIsTrump && TT > 0)) return lowest;
        if (!inner) return hand;
        // F2 with F3 and F4.
        const SuitMask p1 = SuitOf(hands_[(mover + 1) & 3], led);
        if constexpr (position == 3) {
            if (LowestRank(p1) > M) return lowest;
            if (trick.RankAt(1) == T && p1 && HighestRank(p1) < T) return lowest;
        } else if constexpr (position == 2) {
            if (LowestRank(p1) > M || LowestRank(SuitOf(hands_[(mover + 2) & 3], led)) > M) return lowest;
        } else {
            if (trick.SuitAt(2) == led && trick.RankAt(2) == T) return lowest;
        }
        // Of my cards below the trick's top only the lowest.
        const SuitMask below = mine & RanksBelow(T);
        return hand & ~InSuit(static_cast<SuitMask>(below & ~LowestBit(below)), led);
    }

    // V1: only the lowest card of each plain suit.
    if (trump_ == kNoSuit) return LowestOfEachSuit(hand); // V2 to V5 are about trumps
    CardSet allowed = LowestOfEachSuit(hand) & ~SuitBits(trump_);
    const SuitMask trumps = SuitOf(hand, trump_);
    allowed |= hand & SuitBits(trump_);
    const int MT = HighestRank(trumps);
    const bool allTrumps = (hand & ~SuitBits(trump_)) == 0;
    const CardSet lowestTrump = InSuit(LowestBit(trumps), trump_);
    if (TT > 0 && MT < TT) // V2
        return allTrumps ? allowed & lowestTrump : allowed & ~SuitBits(trump_);
    if constexpr (position == 2) { // V3
        if (inner && !ledIsTrump && trumps && SuitOf(hands_[(mover + 1) & 3], led) &&
            SuitOf(hands_[(mover + 2) & 3], led))
            allowed &= lowestTrump;
    } else if constexpr (position == 3) { // V4
        if (inner && !ledIsTrump && trick.SuitAt(2) != trump_ && trumps &&
            SuitOf(hands_[(mover + 1) & 3], led))
            allowed &= lowestTrump;
    } else { // V5
        const bool partnerHolds = (TT == 0 && trick.SuitAt(2) == led && trick.RankAt(2) == T) ||
                                  (TT > 0 && trick.SuitAt(2) == trump_ && trick.RankAt(2) == TT);
        if (partnerHolds && !allTrumps)
            allowed &= ~SuitBits(trump_);
        else if (MT > TT && trumps)
            allowed &= InSuit(LowestBit(trumps & RanksAbove(TT)), trump_);
    }
    return allowed;
}

bool FastSearch::Claimable(int mover) const {
    const CardSet me = hands_[mover];
    const CardSet others = hands_[(mover + 1) & 3] | hands_[(mover + 2) & 3] | hands_[(mover + 3) & 3];
    // First the quick part: my top card of each suit I hold must beat theirs
    // (of two disjoint rank sets the one with the top card is the larger).
    for (int s = 0; s < 4; ++s)
        if (SuitOf(me, s) && SuitOf(others, s) > SuitOf(me, s)) return false;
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
    // The mover's side takes every card left, one trick per card in its hand.
    return tally_.With(Held(), declaring_[mover], cardsLeft_[mover]).Value(rules_);
}

int FastSearch::PlayOutEstimate(int mover, const Tally& tally) {
    // A plain suit is played out while every hand holds it, the trump suit
    // while any hand does. In each suit's lane, bit 15 marks a hand that
    // holds the suit (a lane is at most 0x3FFE, so nothing carries over).
    constexpr CardSet kLaneTops = 0x8000800080008000ull;
    constexpr CardSet kLaneFill = 0x7FFF7FFF7FFF7FFFull;
    const auto holds = [](CardSet hand) { return (hand + kLaneFill) & kLaneTops; };
    const CardSet trumpTop = trump_ != kNoSuit ? InSuit(0x8000, trump_) : 0;
    const CardSet everyHandHolds = holds(hands_[0]) & holds(hands_[1]) & holds(hands_[2]) & holds(hands_[3]);
    CardSet played = (everyHandHolds & ~trumpTop) | (holds(Held()) & trumpTop);

    CardSet toEvenSeats = 0; // seats 0 and 2 are one side, 1 and 3 the other
    CardSet toOddSeats = 0;
    int evenSeatTricks = 0;
    int oddSeatTricks = 0;
    for (; played; played &= played - 1) {
        const int s = static_cast<int>(std::countr_zero(played)) >> 4;
        const SuitPlayOutResult r = playOut_.Run(SuitOf(hands_[0], s), SuitOf(hands_[1], s),
                                                 SuitOf(hands_[2], s), SuitOf(hands_[3], s), s == trump_);
        toEvenSeats |= InSuit(r.toEvenSeats, s);
        toOddSeats |= InSuit(r.toOddSeats, s);
        evenSeatTricks += r.evenSeatTricks;
        oddSeatTricks += r.oddSeatTricks;
    }
    const bool evenDeclare = declaring_[0];
    Tally t{tally.declaringPile | (evenDeclare ? toEvenSeats : toOddSeats),
            tally.defendingPile | (evenDeclare ? toOddSeats : toEvenSeats),
            tally.declaringTricks + (evenDeclare ? evenSeatTricks : oddSeatTricks),
            tally.defendingTricks + (evenDeclare ? oddSeatTricks : evenSeatTricks)};

    // The tricks nobody has yet are shared, the odd one to the side to move.
    const int undecided = 13 - (t.declaringTricks + t.defendingTricks);
    const int more = undecided / 2 + (undecided % 2 != 0 ? 1 : 0);
    const int fewer = undecided / 2;
    const bool moverDeclares = declaring_[mover];
    t.declaringTricks += moverDeclares ? more : fewer;
    t.defendingTricks += moverDeclares ? fewer : more;
    return t.Value(rules_);
}

int FastSearch::LastTrickStartValue(int leader, CardSet leaderCard, CardSet cards, const Tally& tally) {
    // One card each, led by the leader: the highest trump takes it, else the
    // highest card of the led suit. With one card each the claim test passes
    // exactly when the leader's card wins, and its value is then the same:
    // the node claims instead of playing the trick out.
    const int winner = holder_[TopCard(cards, static_cast<int>(std::countr_zero(leaderCard)) >> 4)];
    if (!(pruning_ && winner == leader)) nodes_ += 3;
    return tally.With(cards, declaring_[winner]).Value(rules_);
}

int FastSearch::LastTrickValue(int position, const Trick& trick) {
    // Everyone has one card left and no rule can take it away: the rest of
    // the trick is forced. The players after the mover still count as
    // visited, one node each, as the search would visit them. Those who
    // played to the trick hold nothing any more.
    const CardSet cards = trick.Cards() | Held();
    const int winner = holder_[TopCard(cards, trick.Led())];
    nodes_ += 4 - position;
    return tally_.With(cards, declaring_[winner]).Value(rules_);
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
        return LowestOfEachSuit(hand) | HighestOfEachSuit(hand);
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

inline int FastSearch::NextTrick(int leader, int depth) {
    // The node of the next trick's start: valued at once at the depth limit
    // and when one card each is left; searched otherwise.
    if (depth >= depthLimit_) {
        ++nodes_;
        return PlayOutEstimate(leader, tally_);
    }
    if (cardsLeft_[leader] == 1) {
        ++nodes_;
        return LastTrickStartValue(leader, hands_[leader], Held(), tally_);
    }
    return SearchNode<1>(leader, depth, Trick{});
}

inline int FastSearch::AfterTrick(int mover, int depth, const Trick& trick) {
    const CardSet cards = trick.Cards();
    const int winner = holder_[TopCard(cards, trick.Led())];
    const Tally saved = tally_;
    tally_ = tally_.With(cards, declaring_[winner]);
    const int value = cardsLeft_[mover] == 0 ? tally_.Value(rules_) : NextTrick(winner, depth + 1);
    tally_ = saved;
    return value;
}

template <int Position> int FastSearch::SearchNode(int mover, int depth, Trick trick) {
    const int cards = cardsLeft_[mover];
    if (TwoCardsLeft(cards, depth + 5 - Position)) {
        sweepCards_ = trick.Cards() | Held();
        sweepKnown_ = {false, false};
        return SearchTwoCards<Position>(mover, trick);
    }
    ++nodes_;
    CardSet moves;
    std::uint64_t key = 0;
    bool useTable = false;
    if constexpr (Position == 1) {
        // The depth limit and the last trick are seen to before (NextTrick).
        if (pruning_ && Claimable(mover)) return ClaimValue(mover);
        moves = Allowed<1>(mover, true, trick);
        useTable = tableOn_ && cards >= kTableFirstLevel && cards <= kTableLastLevel;
        if (useTable) {
            key = KeyOf(mover);
            int stored = 0;
            if (table_.Find(cards, key, stored)) return stored;
        }
    } else {
        if (cards == 1) return LastTrickValue(Position, trick);
        // The rules never take away a single legal card.
        moves = LegalCards(hands_[mover], trick);
        if (moves & (moves - 1)) moves &= Allowed<Position>(mover, true, trick);
    }

    Choice choice(declaring_[mover]);
    if constexpr (Position < 4) {
        while (moves) {
            // From the last slot down: the highest bit is the card in the last slot.
            const int bit = HighestBitIndex(moves);
            const CardSet card = CardSet{1} << bit;
            moves ^= card;
            hands_[mover] ^= card;
            --cardsLeft_[mover];
            choice.Add(SearchNode<Position + 1>((mover + 1) & 3, depth + 1, trick.With(Position, bit)));
            hands_[mover] ^= card;
            ++cardsLeft_[mover];
        }
    } else {
        // The trick is complete and the deal goes on (the mover had two cards
        // or more). At the depth limit the next trick's start is valued here
        // in place.
        const bool estimate = depth + 1 >= depthLimit_;
        while (moves) {
            const int bit = HighestBitIndex(moves);
            const CardSet card = CardSet{1} << bit;
            moves ^= card;
            const CardSet taken = trick.Cards() | card;
            const int winner = holder_[TopCard(taken, trick.Led())];
            const bool declaring = declaring_[winner];
            hands_[mover] ^= card;
            int value;
            if (estimate) {
                ++nodes_;
                value = PlayOutEstimate(winner, tally_.With(taken, declaring));
            } else {
                --cardsLeft_[mover];
                const Tally saved = tally_;
                tally_ = saved.With(taken, declaring);
                value = SearchNode<1>(winner, depth + 1, Trick{});
                tally_ = saved;
                ++cardsLeft_[mover];
            }
            hands_[mover] ^= card;
            choice.Add(value);
        }
    }
    const int value = choice.Value();
    if (useTable) table_.Store(cards, key, value);
    return value;
}

template <int Position> int FastSearch::SearchTwoCards(int mover, Trick trick) {
    static_assert(kTableFirstLevel > 2, "the position table takes no trick start of two cards");
    ++nodes_;
    CardSet moves;
    if constexpr (Position == 1) {
        if (pruning_ && Claimable(mover)) return ClaimValue(mover);
        // Each of two cards is the lowest or the highest of its suit: the
        // lead rule keeps both.
        moves = hands_[mover];
    } else {
        moves = LegalCards(hands_[mover], trick);
        if (moves & (moves - 1)) moves &= Allowed<Position>(mover, true, trick);
    }
    Choice choice(declaring_[mover]);
    while (moves) {
        const int bit = HighestBitIndex(moves);
        const CardSet card = CardSet{1} << bit;
        moves ^= card;
        if constexpr (Position < 4) {
            hands_[mover] ^= card;
            choice.Add(SearchTwoCards<Position + 1>((mover + 1) & 3, trick.With(Position, bit)));
            hands_[mover] ^= card;
        } else {
            // One card each is left: the last trick's start, one node, valued
            // at once. It claims exactly when its leader's card wins (see
            // LastTrickStartValue).
            const CardSet taken = trick.Cards() | card;
            const int winner = holder_[TopCard(taken, trick.Led())];
            const CardSet mine = hands_[mover] ^ card;
            const CardSet last =
                hands_[(mover + 1) & 3] | hands_[(mover + 2) & 3] | hands_[(mover + 3) & 3] | mine;
            const CardSet leaderCard = winner == mover ? mine : hands_[winner];
            const int lastWinner =
                holder_[TopCard(last, static_cast<int>(std::countr_zero(leaderCard)) >> 4)];
            nodes_ += pruning_ && lastWinner == winner ? 1 : 4;
            const bool declaring = declaring_[winner];
            const bool lastDeclaring = declaring_[lastWinner];
            choice.Add(declaring == lastDeclaring
                           ? SweepValue(declaring)
                           : tally_.With(taken, declaring).With(last, lastDeclaring).Value(rules_));
        }
    }
    return choice.Value();
}

void FastSearch::SearchRoot(int position, Trick trick, OneBased<int, 13>& row) {
    ++nodes_;
    const CardSet hand = hands_[0];
    const CardSet legal = position == 1 ? hand : LegalCards(hand, trick);
    if (legal == 0) return; // nothing to play: every slot stays unsearched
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
        const Trick played = trick.With(position, bit);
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
