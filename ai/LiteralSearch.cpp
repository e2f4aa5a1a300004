/*
 * Searches every play from a trick position to the end of the deal, or to a depth limit, over
 * slot-array hands, and returns the deal value each of the root player's slots leads to.
 * LiteralRootPosition copies the position and takes the depth limit and the pruning and table
 * switches from SwitchesOf. SearchNode applies the depth cut, the following and leading pruning,
 * the claim test and the position table, then calls PlaySlot for each card left. PlaySlot plays
 * the card, rotates hands and piles to the next mover, and recurses. Values travel as a pair of
 * views, the odd sides' and the even sides', and each node picks the card that leaves the other
 * side least.
 */
#include "ai/LiteralSearch.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "ai/QuickEstimate.h"
#include "ai/SearchSwitches.h"
#include "core/CardSets.h"
#include "core/DealScore.h"

namespace quor {

namespace {

constexpr char kSuits[4] = {kSpades, kClubs, kDiamonds, kHearts};

// One stored trick start: the four hands' keys, the side to move and the views found. A hit needs
// all four keys and the side to match.
struct TableEntry {
    std::array<std::int64_t, 4> keys;
    int side = 0;
    SearchViews views;
};

struct LiteralContext {
    // Levels 3..12 by the number of cards in each hand; the lists start empty
    // for every search.
    std::array<std::vector<TableEntry>, kTableLastLevel + 1> levels;
    // Counts every SearchNode call, including those cut off at once by the depth limit, a claim or
    // a table hit.
    std::int64_t nodes = 0;
};

using Marks = OneBased<bool, 13>;
using SlotValues = OneBased<int, 13>;

// Odd side codes (1, 3) take the value as their view and even ones its negation. For example, side
// 2 with value 300 gives odd -300, even 300.
SearchViews ViewsOf(int side, int value) {
    return side % 2 == 1 ? SearchViews{value, -value} : SearchViews{-value, value};
}

// Side codes run 1..4: 0 becomes 4, -1 becomes 3, ...
int WrapSide(int side) {
    // For example, side 1 with winner 3 gives -2, and (-2 + 7) % 4 + 1 = 2. This holds for any
    // side down to -6.
    return (side + 7) % 4 + 1;
}

bool IsTrump(char suit, char trump) {
    // At no-trump nothing counts as a trump, so this returns false for every suit.
    return trump != kNoTrump && suit == trump;
}

bool HasCard(const SearchHand& hand, int slot) {
    return !hand.codes[slot].IsNone();
}

int CardCount(const SearchHand& hand) {
    int n = 0;
    for (int slot = 1; slot <= 13; ++slot) n += HasCard(hand, slot) ? 1 : 0;
    return n;
}

// The slot of the lowest card of a suit, or of the lowest card of it above a rank; 0 if none.
int LowestSlotOfSuit(const SearchHand& hand, char suit, int above = 0) {
    // Ranks compare as numbers. Any character that is not a suit, such as kNoTrump, gives 0.
    int best = 0;
    for (int slot = 1; slot <= 13; ++slot)
        if (hand.codes[slot].suit == suit && IsSuitChar(suit) && hand.ranks[slot] > above &&
            (best == 0 || hand.ranks[slot] < hand.ranks[best]))
            best = slot;
    return best;
}

int HighestSlotOfSuit(const SearchHand& hand, char suit) {
    int best = 0;
    for (int slot = 1; slot <= 13; ++slot)
        if (hand.codes[slot].suit == suit && IsSuitChar(suit) &&
            (best == 0 || hand.ranks[slot] > hand.ranks[best]))
            best = slot;
    return best;
}

// An empty hand passes. At no-trump only an empty hand passes.
bool AllTrumps(const SearchHand& hand, char trump) {
    for (int slot = 1; slot <= 13; ++slot)
        if (HasCard(hand, slot) && !IsTrump(hand.codes[slot].suit, trump)) return false;
    return true;
}

// The n-th highest rank (n >= 1) of a suit the hand holds at least n cards of.
int NthHighestRank(const SearchHand& hand, char suit, int n) {
    // The caller must make sure the hand holds at least n cards of the suit, because ranks[n - 1]
    // is read directly. For example, holding ace, ten and four, n = 2 gives the ten's rank.
    std::vector<int> ranks;
    for (int slot = 1; slot <= 13; ++slot)
        if (hand.codes[slot].suit == suit) ranks.push_back(hand.ranks[slot]);
    std::sort(ranks.begin(), ranks.end(), std::greater<int>());
    return ranks[n - 1];
}

// marks[0] is never touched. A slot of 0 would clear every mark, so the callers pass only a slot
// they know holds a card.
void KeepOnly(Marks& marks, int slot) {
    for (int i = 1; i <= 13; ++i)
        if (i != slot) marks[i] = false;
}

// Encodes the empty slots in base 13, each empty slot adding (slot - 1) times the next power. For
// example, empty slots 2 and 5 give 1 * 1 + 4 * 13 = 53.
std::int64_t HandKey(const SearchHand& hand) {
    std::int64_t key = 0;
    std::int64_t power = 1;
    for (int slot = 1; slot <= 13; ++slot)
        if (!HasCard(hand, slot)) {
            key += (slot - 1) * power;
            power *= 13;
        }
    return key;
}

// Odd side codes (1, 3) own oddTricks and even codes own evenTricks.
int MyTricks(const LiteralPosition& pos) {
    return pos.side % 2 == 1 ? pos.oddTricks : pos.evenTricks;
}
int OtherTricks(const LiteralPosition& pos) {
    return pos.side % 2 == 1 ? pos.evenTricks : pos.oddTricks;
}

// The deal's points with the own pile as pile 1, seen from the side to move.
int EndValue(const LiteralPosition& pos) {
    // The mover's tricks are passed first, and the third argument is 1 for odd sides and 2 for
    // even ones.
    return DealScore(pos.ownPile, pos.otherPile, pos.side % 2 == 1 ? 1 : 2, pos.contract, MyTricks(pos),
                     OtherTricks(pos))
        .result;
}

// Trick position 1..4 of the winner of a complete trick.
int WinningPosition(const LiteralPosition& pos) {
    // Only trumps are looked at first, and ranks are above 0, so best stays 0 only when no trump
    // was played. In that case the highest card of the led suit wins.
    int best = 0;
    int winner = 1;
    for (int i = 1; i <= 4; ++i)
        if (pos.trick[i].suit == pos.trump && pos.trickRanks[i] > best) {
            best = pos.trickRanks[i];
            winner = i;
        }
    if (best == 0)
        for (int i = 1; i <= 4; ++i)
            if (pos.trick[i].suit == pos.trick[1].suit && pos.trickRanks[i] > best) {
                best = pos.trickRanks[i];
                winner = i;
            }
    return winner;
}

// Pruning of the cards I may follow with (flag H, position 2..4).
void ApplyFollowingRules(const LiteralPosition& pos, Marks& follow) {
    // This only clears marks and never sets one. hands[1] and hands[2] are the next two players
    // after me. T and TT are the trick's top led-suit rank and top trump (0 if none). M and MT are
    // my highest led-suit card and my highest trump.
    const SearchHand& me = pos.hands[0];
    const SearchHand& p1 = pos.hands[1];
    const SearchHand& p2 = pos.hands[2];
    const char led = pos.trick[1].suit;
    const char trump = pos.trump;
    const int T = TrickTopOfLedSuit(pos.trick, pos.trickRanks);
    const int TT = trump == kNoTrump ? 0 : TrickTopOfSuit(pos.trick, pos.trickRanks, trump);
    const int M = HighestRankOfSuit(me.codes, me.ranks, led);
    const int MT = trump == kNoTrump ? 0 : HighestRankOfSuit(me.codes, me.ranks, trump);
    const bool ledIsTrump = IsTrump(led, trump);

    if (HandHasSuit(me.codes, led)) {
        const int lowest = LowestSlotOfSuit(me, led);
        // F1: I cannot beat the trick, or it is ruffed already.
        if (M < T || (!ledIsTrump && TT > 0)) KeepOnly(follow, lowest);
        // F2, with F3 and F4 as its sub-items.
        if (M >= T && (ledIsTrump || TT == 0) && pos.depth != 1) {
            // Overtaken means a later player's lowest card of the led suit is above my highest.
            const bool overtaken = (pos.position == 3 && LowestRankOfSuit(p1.codes, p1.ranks, led) > M) ||
                                   (pos.position == 2 && (LowestRankOfSuit(p1.codes, p1.ranks, led) > M ||
                                                          LowestRankOfSuit(p2.codes, p2.ranks, led) > M));
            if (overtaken) {
                KeepOnly(follow, lowest);
            } else {
                // Otherwise, among my led-suit cards below T only the first found by slot stays.
                // Cards at or above T all stay.
                bool first = true;
                for (int slot = 1; slot <= 13; ++slot)
                    if (me.codes[slot].suit == led && me.ranks[slot] < T) {
                        if (!first) follow[slot] = false;
                        first = false;
                    }
            }
            // Third in hand, when my partner's lead is still top and the last player must follow
            // below T, the trick is ours, so only my lowest is kept.
            if (pos.position == 3 && pos.trickRanks[1] == T && HandHasSuit(p1.codes, led) &&
                HighestRankOfSuit(p1.codes, p1.ranks, led) < T)
                KeepOnly(follow, lowest);
            // Fourth in hand, when my partner's card at position 2 is top of the led suit, only my
            // lowest is kept.
            if (pos.position == 4 && pos.trick[2].suit == led && pos.trickRanks[2] == T)
                KeepOnly(follow, lowest);
        }
        return;
    }

    // V1: no trump counts as a plain suit here, so every suit at no-trump.
    for (char suit : kSuits) {
        if (IsTrump(suit, trump)) continue;
        bool first = true;
        for (int slot = 1; slot <= 13; ++slot)
            if (me.codes[slot].suit == suit) {
                if (!first) follow[slot] = false;
                first = false;
            }
    }
    const bool holdTrumps = trump != kNoTrump && HandHasSuit(me.codes, trump);
    // V2: my trumps cannot beat the ruff.
    if (TT > 0 && MT < TT) {
        if (AllTrumps(me, trump)) {
            for (int slot = 1; slot <= 13; ++slot)
                if (HasCard(me, slot)) {
                    KeepOnly(follow, slot);
                    break;
                }
        } else {
            for (int slot = 1; slot <= 13; ++slot)
                if (IsTrump(me.codes[slot].suit, trump)) follow[slot] = false;
        }
        return;
    }
    // V3
    if (pos.position == 2 && pos.depth != 1 && !ledIsTrump && HandHasSuit(p1.codes, led) &&
        HandHasSuit(p2.codes, led) && holdTrumps && trump != kNoTrump)
        KeepOnly(follow, LowestSlotOfSuit(me, trump));
    // V4
    if (pos.position == 3 && pos.depth != 1 && !ledIsTrump && !IsTrump(pos.trick[2].suit, trump) &&
        HandHasSuit(p1.codes, led) && holdTrumps && trump != kNoTrump)
        KeepOnly(follow, LowestSlotOfSuit(me, trump));
    // V5
    if (pos.position == 4) {
        const bool partnerHolds = (TT == 0 && pos.trick[2].suit == led && pos.trickRanks[2] == T) ||
                                  (TT > 0 && IsTrump(pos.trick[2].suit, trump) && pos.trickRanks[2] == TT);
        if (partnerHolds && !AllTrumps(me, trump)) {
            for (int slot = 1; slot <= 13; ++slot)
                if (IsTrump(me.codes[slot].suit, trump)) follow[slot] = false;
        } else if (MT > TT && holdTrumps && trump != kNoTrump) {
            KeepOnly(follow, LowestSlotOfSuit(me, trump, TT));
        }
    }
}

// My side holds the top cards everywhere (and the most trumps): it takes every trick.
bool Claimable(const LiteralPosition& pos) {
    // Checks each suit against each other hand, partner included. With n the smaller of the two
    // holdings, my n-th highest must not be below that hand's highest. For example, with me
    // holding A K 5 against J 9, n = 2 and K beats J, so this pair passes.
    const SearchHand& me = pos.hands[0];
    if (pos.trump != kNoTrump) {
        const int mine = CountOfSuit(me.codes, pos.trump);
        for (int x = 1; x <= 3; ++x)
            if (CountOfSuit(pos.hands[x].codes, pos.trump) > mine) return false;
    }
    for (char suit : kSuits)
        for (int x = 1; x <= 3; ++x) {
            const int n = std::min(CountOfSuit(me.codes, suit), CountOfSuit(pos.hands[x].codes, suit));
            if (n > 0 &&
                NthHighestRank(me, suit, n) < HighestRankOfSuit(pos.hands[x].codes, pos.hands[x].ranks, suit))
                return false;
        }
    return true;
}

int ClaimValue(LiteralPosition pos) {
    for (const SearchHand& hand : pos.hands)
        for (int slot = 1; slot <= 13; ++slot)
            if (HasCard(hand, slot)) AppendToList(pos.ownPile, hand.codes[slot]);
    (pos.side % 2 == 1 ? pos.oddTricks : pos.evenTricks) += CardCount(pos.hands[0]);
    return EndValue(pos);
}

bool Legal(const LiteralPosition& pos, int slot) {
    if (pos.position == 1) return true;
    const char led = pos.trick[1].suit;
    return pos.hands[0].codes[slot].suit == led || !HandHasSuit(pos.hands[0].codes, led);
}

SearchViews SearchNode(LiteralPosition pos, LiteralContext& ctx, SlotValues* rootRow);

// Plays the card in my slot and searches on; the views of that card.
SearchViews PlaySlot(const LiteralPosition& pos, int slot, LiteralContext& ctx) {
    // The position is copied by value, so nothing has to be undone after the recursive call.
    LiteralPosition played = pos;
    played.trick[pos.position] = pos.hands[0].codes[slot];
    played.trickRanks[pos.position] = pos.hands[0].ranks[slot];
    played.hands[0].codes[slot] = kNoCard;
    played.hands[0].ranks[slot] = kEmptyRank;
    played.depth = pos.depth + 1;

    // Not yet the fourth card, so the next player becomes hands[0]. The side code steps down by
    // one, wrapped, and the piles swap because the next player is on the other side.
    if (pos.position + 1 <= 4) {
        LiteralPosition next = played;
        next.hands = {played.hands[1], played.hands[2], played.hands[3], played.hands[0]};
        next.side = WrapSide(pos.side - 1);
        next.position = pos.position + 1;
        next.ownPile = played.otherPile;
        next.otherPile = played.ownPile;
        return SearchNode(next, ctx, nullptr);
    }

    // The fourth card: P1 led, so trick position w was played by P(w mod 4).
    const int winner = WinningPosition(played) % 4;
    CardList& winnerPile = winner % 2 == 0 ? played.ownPile : played.otherPile;
    for (int i = 1; i <= 4; ++i) AppendToList(winnerPile, played.trick[i]);
    const int winnerSide = WrapSide(pos.side - winner);
    (winnerSide % 2 == 1 ? played.oddTricks : played.evenTricks) += 1;
    // My hand is empty after this trick, so the deal is over and is valued from pos.side's view.
    if (CardCount(played.hands[0]) == 0) return ViewsOf(pos.side, EndValue(played));

    LiteralPosition next = played;
    // The winner leads next, so the hands rotate to start at its index. The piles swap when it
    // sits at an odd index, which is the other side.
    for (int i = 0; i < 4; ++i) next.hands[i] = played.hands[(winner + i) % 4];
    next.side = winnerSide;
    next.position = 1;
    next.trick.Fill(kNoCard);
    next.trickRanks.Fill(kEmptyRank);
    if (winner % 2 == 1) std::swap(next.ownPile, next.otherPile);
    return SearchNode(next, ctx, nullptr);
}

SearchViews SearchNode(LiteralPosition pos, LiteralContext& ctx, SlotValues* rootRow) {
    ++ctx.nodes;
    const SearchHand& me = pos.hands[0];
    // The root is depth 1 and PlaySlot adds one per card. The depth limit therefore cuts only at a
    // trick start, once that many cards have been played.
    const bool root = pos.depth == 1;

    // 1. Depth limit.
    if (pos.depth >= pos.depthLimit && pos.position == 1) return ViewsOf(pos.side, QuickEstimate(pos));

    // 2. Start values and marks.
    SlotValues oddViews;
    // Slots that are not searched keep kSlotNotSearched. The marks start all true, and the rules
    // only clear them.
    SlotValues evenViews;
    oddViews.Fill(kSlotNotSearched);
    evenViews.Fill(kSlotNotSearched);
    Marks follow;
    Marks lead;
    follow.Fill(true);
    lead.Fill(true);

    // 3. Following rules.
    if (pos.flagH && pos.position >= 2) ApplyFollowingRules(pos, follow);

    // 4. Claim test.
    if (pos.flagH && pos.position == 1 && !root && Claimable(pos)) return ViewsOf(pos.side, ClaimValue(pos));

    // 5. Leading rule: only the lowest and the highest card of each suit.
    if (pos.flagH && pos.position == 1 && !root)
        for (char suit : kSuits) {
            const int low = LowestSlotOfSuit(me, suit);
            const int high = HighestSlotOfSuit(me, suit);
            for (int slot = 1; slot <= 13; ++slot)
                if (me.codes[slot].suit == suit && slot != low && slot != high) lead[slot] = false;
        }

    // 6. Forced card at the root, counted over the legal cards.
    if (root) {
        // Counts legal cards only, ignoring pruning. With one legal card the row marks it
        // kSlotForced and nothing is searched.
        int legal = 0;
        int only = 0;
        for (int slot = 1; slot <= 13; ++slot)
            if (HasCard(me, slot) && Legal(pos, slot)) {
                ++legal;
                only = slot;
            }
        if (legal == 1) {
            rootRow->Fill(kSlotNotSearched);
            (*rootRow)[only] = kSlotForced;
            return {};
        }
    }

    // 7. Position table.
    const int cards = CardCount(me);
    // The table is used only at trick starts away from the root, with 3 to kTableLastLevel cards
    // in my hand. The list is chosen by that count.
    const bool useTable = pos.flagT && pos.position == 1 && !root && cards >= 3 && cards <= kTableLastLevel;
    std::array<std::int64_t, 4> keys{};
    if (useTable) {
        // On a hit the stored views are returned at once, with no further nodes counted.
        for (int p = 0; p < 4; ++p) keys[p] = HandKey(pos.hands[p]);
        for (const TableEntry& entry : ctx.levels[cards])
            if (entry.keys == keys && entry.side == pos.side) return entry.views;
    }

    // 8. Moves, from the last slot down.
    Marks searched;
    searched.Fill(false);
    // Slots are tried from 13 down. This order decides which positions enter each capped table
    // list first, and so it fixes the node counts.
    for (int slot = 13; slot >= 1; --slot) {
        if (!HasCard(me, slot)) continue;
        // When leading only the lead marks decide. When following, a card needs its follow mark
        // and must be legal.
        if (pos.position == 1 ? !lead[slot] : !(follow[slot] && Legal(pos, slot))) continue;
        const SearchViews views = PlaySlot(pos, slot, ctx);
        oddViews[slot] = views.odd;
        evenViews[slot] = views.even;
        searched[slot] = true;
    }

    // 9. Choice.
    const bool oddSide = pos.side % 2 == 1;
    // At the root the mover's full row of views is returned in place of a choice.
    if (root) {
        *rootRow = oddSide ? oddViews : evenViews;
        return {};
    }
    const SlotValues& otherView = oddSide ? evenViews : oddViews;
    // Picks the searched card that gives the other side the least. Ties go to the lowest slot, and
    // values at or above kSearchIgnoredFrom are skipped.
    int best = 0;
    for (int slot = 1; slot <= 13; ++slot)
        if (searched[slot] && otherView[slot] < kSearchIgnoredFrom &&
            (best == 0 || otherView[slot] < otherView[best]))
            best = slot;
    if (best == 0) {
        // Every searched card lets the other side score 95000 or more (a
        // hopeless grand slam): take the first searched slot.
        for (int slot = 1; slot <= 13 && best == 0; ++slot)
            if (searched[slot]) best = slot;
    }
    // This result is stored only while the level's list holds fewer than kTableLevelCap entries.
    // Once a list is full, new positions at that level are searched every time.
    const SearchViews result{oddViews[best], evenViews[best]};

    // 10. Store.
    if (useTable && ctx.levels[cards].size() < static_cast<std::size_t>(kTableLevelCap))
        ctx.levels[cards].push_back(TableEntry{keys, pos.side, result});
    return result;
}

} // namespace

LiteralPosition LiteralRootPosition(const SearchPosition& pos) {
    LiteralPosition root;
    // SearchPosition's hands[1..4] become hands[0..3], so hands[0] is the player to move.
    for (int p = 0; p < 4; ++p) root.hands[p] = pos.hands[p + 1];
    root.trick = pos.trick;
    root.trickRanks = pos.trickRanks;
    root.position = pos.position;
    root.ownPile = pos.ownPile;
    root.otherPile = pos.otherPile;
    root.oddTricks = pos.oddTricks;
    root.evenTricks = pos.evenTricks;
    root.side = pos.side;
    root.depth = 1;
    root.trump = pos.trump;
    root.contract = pos.contract;
    // The depth limit and both switches depend on the trick number and the trick position.
    const SearchSwitches switches = SwitchesOf(pos.trickNo, pos.position);
    root.depthLimit = switches.depthLimit;
    root.flagH = switches.pruning;
    root.flagT = switches.table;
    return root;
}

SearchResult LiteralSearchRoot(const SearchPosition& pos) {
    // A fresh context on each call, so the table lists never carry over between searches.
    LiteralContext ctx;
    SearchResult result;
    // Filled first, because both the forced-card case and the full search write the row through
    // the pointer.
    result.row.Fill(kSlotNotSearched);
    SearchNode(LiteralRootPosition(pos), ctx, &result.row);
    result.nodes = ctx.nodes;
    return result;
}

} // namespace quor
