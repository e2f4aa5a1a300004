/*
 * Turns a finished game state into a `DealRecord`, rebuilds the dealing deck from a record, and
 * checks a record against the rules. The state keeps only each side's pile of taken cards, so the
 * play order is recovered by backtracking. At each step `OrderTricks` picks the next unused trick
 * of either pile that the seats could have played and that the pile's own side wins.
 * `CheckDealRecord` replays the auction and the play independently and returns the points from
 * `DealScore`.
 */
#include "storage/DealRecord.h"

#include <algorithm>
#include <array>

#include "core/Seats.h"

namespace quor {

namespace {

using Trick = std::array<CardCode, 4>;

std::vector<Trick> TricksOfPile(const CardList& pile) {
    std::vector<CardCode> cards;
    for (const CardCode& c : pile)
        if (!c.IsNone()) cards.push_back(c);
    // Each pile holds each trick's four cards in play order from the leader, the same order
    // `CheckDealRecord` writes them in.
    if (cards.size() % 4) throw DealRecordError("a pile of taken cards is not whole tricks");
    std::vector<Trick> tricks;
    for (std::size_t i = 0; i < cards.size(); i += 4)
        tricks.push_back({cards[i], cards[i + 1], cards[i + 2], cards[i + 3]});
    return tricks;
}

bool Holds(const std::vector<CardCode>& hand, CardCode c) {
    return std::find(hand.begin(), hand.end(), c) != hand.end();
}

// The seat that takes the trick led by `leader`.
int WinnerOf(const Trick& t, int leader, char trump) {
    int best = 0;
    for (int k = 1; k < 4; ++k) {
        const CardCode a = t[k], b = t[best];
        // A card beats the best so far by being higher in the same suit, or by being trump against
        // another suit. For example, in a spade contract, after a led heart 5 and a heart king, a
        // spade 2 takes the trick. `PlaceAfter` turns the winning position back into a seat.
        const bool beats =
            a.suit == b.suit ? RankValue(a) > RankValue(b) : (trump != kNoTrump && a.suit == trump);
        if (beats) best = k;
    }
    return PlaceAfter(leader, best);
}

// The order of the tricks from the two piles: each trick in turn comes from
// the pile of the side that won it, led by the winner of the one before.
bool OrderTricks(const OneBased<std::vector<CardCode>, 4>& hands,
                 const std::array<std::vector<Trick>, 2>& piles, std::array<std::size_t, 2> next, int leader,
                 char trump, std::vector<CardCode>& play) {
    // Every trick of both piles is placed, so the order is complete.
    if (next[0] == piles[0].size() && next[1] == piles[1].size()) return true;
    for (int team = 1; team <= 2; ++team) {
        if (next[team - 1] == piles[team - 1].size()) continue;
        const Trick& t = piles[team - 1][next[team - 1]];
        bool fits = true;
        // Each card must be in the dealt hand of the seat that plays that position.
        for (int k = 0; k < 4 && fits; ++k) fits = Holds(hands[PlaceAfter(leader, k)], t[k]);
        const int winner = fits ? WinnerOf(t, leader, trump) : 0;
        if (!fits || TeamOf(winner) != team) continue;
        std::array<std::size_t, 2> after = next;
        ++after[team - 1];
        play.insert(play.end(), t.begin(), t.end());
        if (OrderTricks(hands, piles, after, winner, trump, play)) return true;
        // The trick is taken back out and the other side's pile is tried. Each trick has at most
        // two choices, one per pile.
        play.resize(play.size() - 4);
    }
    return false;
}

} // namespace

DealRecord RecordOfFinishedDeal(const TGameState& g, const DealScoreResult& booked) {
    if (g.Phase != kPhaseDealOver) throw DealRecordError("the deal is not over");
    DealRecord r;
    r.board = g.DealNo;
    // The deck's blocks of 13 go to South, North, West and East (as DeckOfRecord lays them).
    static constexpr int kSeatOfBlock[4] = {4, 2, 1, 3};
    for (int block = 0; block < 4; ++block)
        for (int slot = 1; slot <= 13; ++slot)
            r.hands[kSeatOfBlock[block]].push_back(g.DealtCards[block * 13 + slot]);
    // For example, board 5 gives dealer seat 2.
    r.dealer = g.DealNo % 4 + 1;
    for (int lap = 1; lap <= kLaps; ++lap)
        for (int seat = 1; seat <= 4; ++seat)
            if (g.Bids[seat][lap] != kNoCall) r.calls.push_back(g.Bids[seat][lap]);
    // The calls start at the dealer: the table of calls is written from West in each lap.
    r.contract = g.Contract;
    r.westEast = booked.side1;
    r.northSouth = booked.side2;
    // A passed-out deal keeps declarer 0 and has no play.
    if (!g.Contract) return r;
    r.declarer = g.SeatAtPlace[g.Declarer];
    r.declarerTricks = g.TricksWon[TeamOf(r.declarer)];
    const std::array<std::vector<Trick>, 2> piles = {TricksOfPile(g.TakenTricks[1]),
                                                     TricksOfPile(g.TakenTricks[2])};
    // The first lead comes from the seat after the declarer, and the contract's strain sets trump.
    if (!OrderTricks(r.hands, piles, {0, 0}, NextSeat(r.declarer), BidStrain(r.contract), r.play))
        throw DealRecordError("the taken tricks do not fit the hands as dealt");
    return r;
}

CardList DeckOfRecord(const DealRecord& record) {
    static constexpr int kSeatOfBlock[4] = {4, 2, 1, 3};
    CardList deck;
    deck.Fill(kNoCard);
    for (int block = 0; block < 4; ++block)
        for (int slot = 1; slot <= 13; ++slot) {
            const std::vector<CardCode>& hand = record.hands[kSeatOfBlock[block]];
            if (hand.size() != 13) throw DealRecordError("a hand does not hold 13 cards");
            deck[block * 13 + slot] = hand[slot - 1];
        }
    return deck;
}

DealScoreResult CheckDealRecord(const DealRecord& r) {
    // Indexed by deck number 1..52; a number out of range or seen twice is rejected.
    bool seen[53] = {};
    for (int seat = 1; seat <= 4; ++seat) {
        if (r.hands[seat].size() != 13) throw DealRecordError("a hand does not hold 13 cards");
        for (const CardCode& c : r.hands[seat]) {
            const int k = DeckNumberOf(c);
            if (k < 1 || k > 52 || seen[k]) throw DealRecordError("a card is missing or dealt twice");
            seen[k] = true;
        }
    }
    if (r.dealer < 1 || r.dealer > 4) throw DealRecordError("no dealer");

    // The auction: each call a pass or a bid above the highest, closed by three
    // passes after a bid or four at the start.
    int highest = 0, highestSeat = 0, passes = 0, seat = r.dealer;
    bool closed = false;
    std::vector<std::pair<int, int>> made;
    for (const int code : r.calls) {
        if (closed) throw DealRecordError("calls after the auction closed");
        if (code == kPass) {
            ++passes;
        } else if (IsBid(code) && code > highest) {
            highest = code, highestSeat = seat, passes = 0;
        } else {
            throw DealRecordError("call " + std::to_string(code) + " is not allowed");
        }
        made.emplace_back(seat, code);
        closed = (highest && passes == 3) || (!highest && passes == 4);
        seat = NextSeat(seat);
    }
    if (!closed) throw DealRecordError("the auction is not over");
    int declarer = 0;
    // The declarer is the first player of the winning side who bid the final strain. For example,
    // if North bid hearts first and South made the final heart bid, North declares.
    for (const auto& [caller, code] : made)
        if (!declarer && highest && IsBid(code) && TeamOf(caller) == TeamOf(highestSeat) &&
            BidStrain(code) == BidStrain(highest))
            declarer = caller;
    if (highest != r.contract || declarer != r.declarer)
        throw DealRecordError("the contract or the declarer does not follow from the auction");
    DealScoreResult points;
    if (!highest) {
        if (!r.play.empty()) throw DealRecordError("cards played without a contract");
        return points;
    }

    // The play.
    if (r.play.size() != 52) throw DealRecordError("the play is not 13 tricks");
    const char trump = BidStrain(highest);
    OneBased<std::vector<CardCode>, 4> hands = r.hands;
    OneBased<CardList, 2> piles;
    OneBased<int, 2> pileSize, tricks;
    for (int team = 1; team <= 2; ++team) piles[team].Fill(kNoCard), pileSize[team] = 0, tricks[team] = 0;
    int leader = NextSeat(declarer);
    for (int t = 0; t < 13; ++t) {
        Trick trick;
        for (int k = 0; k < 4; ++k) {
            const int p = PlaceAfter(leader, k);
            const CardCode c = r.play[4 * t + k];
            auto it = std::find(hands[p].begin(), hands[p].end(), c);
            if (it == hands[p].end()) throw DealRecordError("a card played is not in the hand of its seat");
            // A card off the led suit is refused while the seat still holds that suit among its
            // remaining cards.
            if (k > 0 && c.suit != trick[0].suit &&
                std::any_of(hands[p].begin(), hands[p].end(),
                            [&](CardCode h) { return h.suit == trick[0].suit; }))
                throw DealRecordError("a card played does not follow suit");
            hands[p].erase(it);
            trick[k] = c;
        }
        // The winner leads the next trick, and the trick goes into the winner's pile in play
        // order.
        leader = WinnerOf(trick, leader, trump);
        const int team = TeamOf(leader);
        ++tricks[team];
        for (const CardCode& c : trick) piles[team][++pileSize[team]] = c;
    }
    if (tricks[TeamOf(declarer)] != r.declarerTricks)
        throw DealRecordError("the result does not follow from the play");
    // The points come from the replayed piles, not from the record's own `westEast` and
    // `northSouth`.
    return DealScore(piles[1], piles[2], TeamOf(declarer), highest, tricks[1], tricks[2]);
}

} // namespace quor
