#include "ai/expert/ExpertBidding.h"

#include <algorithm>
#include <random>

#include "ai/BiddingDecision.h"
#include "core/AuctionRules.h"
#include "core/Seats.h"

namespace quor {

namespace {

constexpr int kLayouts = 8;
constexpr int kTriesPerLayout = 60;
constexpr int kReachTricks = 1;
// A call other than the classic one must be worth this much more per layout:
// the layouts are few and the reach short, so small differences are noise.
constexpr int kMarginOverClassic = 1000;

using Deal = OneBased<std::vector<CardCode>, 4>;

// The calls so far in the order made.
std::vector<std::pair<int, int>> CallsMade(const TGameState& g) {
    std::vector<std::pair<int, int>> calls; // seat, code
    for (int lap = 1; lap <= kLaps; ++lap)
        for (int seat = 1; seat <= 4; ++seat)
            if (g.Bids[seat][lap] != kNoCall) calls.emplace_back(seat, g.Bids[seat][lap]);
    return calls;
}

int HighestBid(const std::vector<std::pair<int, int>>& calls) {
    int highest = 0;
    for (const auto& [seat, code] : calls)
        if (IsBid(code)) highest = std::max(highest, code);
    return highest;
}

// The hand's trick estimate in hundredths by the classic suit table.
int HandEstimate(const std::vector<CardCode>& hand) {
    int sum = 0;
    for (char suit : {kSpades, kClubs, kDiamonds, kHearts}) {
        bool honours[4] = {};
        int others = 0;
        for (const CardCode& c : hand) {
            if (c.suit != suit) continue;
            const int r = RankValue(c);
            if (r >= 10)
                honours[r - 10] = true; // jack, queen, king, ace
            else
                ++others;
        }
        sum += SuitEstimate(honours[3], honours[2], honours[1], honours[0], std::min(others, 9));
    }
    return sum;
}

int LengthOf(const std::vector<CardCode>& hand, char suit) {
    return static_cast<int>(
        std::count_if(hand.begin(), hand.end(), [suit](CardCode c) { return c.suit == suit; }));
}

// How far a layout is from the calls made by the other seats: a bid names a
// longest suit of a hand strong enough to open; a pass made before any bid
// comes from a hand too weak to open.
int Misfits(const Deal& deal, int seat, const std::vector<std::pair<int, int>>& calls) {
    int misfits = 0;
    bool bidBefore = false;
    OneBased<bool, 4> seen;
    seen.Fill(false);
    for (const auto& [caller, code] : calls) {
        if (caller != seat) {
            const std::vector<CardCode>& hand = deal[caller];
            if (IsBid(code)) {
                const char strain = BidStrain(code);
                if (!seen[caller] && HandEstimate(hand) < 380) ++misfits;
                if (strain != kNoTrump) {
                    int longest = 0;
                    for (char s : {kSpades, kClubs, kDiamonds, kHearts})
                        longest = std::max(longest, LengthOf(hand, s));
                    if (LengthOf(hand, strain) < longest) ++misfits;
                }
            } else if (code == kPass && !bidBefore && !seen[caller] && HandEstimate(hand) >= 380) {
                ++misfits;
            }
        }
        seen[caller] = true;
        bidBefore = bidBefore || IsBid(code);
    }
    return misfits;
}

Deal DealUnseen(const TGameState& g, int seat, std::mt19937_64& random) {
    bool mine[53] = {};
    Deal deal;
    for (const CardCode& c : g.Hands[seat])
        if (!c.IsNone()) {
            mine[DeckNumberOf(c)] = true;
            deal[seat].push_back(c);
        }
    std::vector<CardCode> unseen;
    for (int k = 1; k <= 52; ++k)
        if (!mine[k]) unseen.push_back(CardOfDeckNumber(k));
    std::shuffle(unseen.begin(), unseen.end(), random);
    std::size_t next = 0;
    for (int other = 1; other <= 4; ++other)
        if (other != seat)
            for (int i = 0; i < 13 && next < unseen.size(); ++i) deal[other].push_back(unseen[next++]);
    return deal;
}

// The seat of the side of `seat` (or of the other side) that named the strain first, or 0.
int FirstToName(const std::vector<std::pair<int, int>>& calls, int team, char strain) {
    for (const auto& [caller, code] : calls)
        if (IsBid(code) && TeamOf(caller) == team && BidStrain(code) == strain) return caller;
    return 0;
}

// The points of the contract for the team of `seat`, the hands played out by the search.
int ContractValue(const Deal& deal, int contract, int declarer, int seat, ExpertSearch& search) {
    const int leader = NextSeat(declarer);
    SearchPosition pos;
    const char trump = BidStrain(contract);
    for (int k = 0; k < 4; ++k) {
        SearchHand& hand = pos.hands[k + 1];
        hand.codes.Fill(kNoCard);
        hand.ranks.Fill(kEmptyRank);
        int slot = 1;
        for (const CardCode& c : deal[PlaceAfter(leader, k)]) {
            hand.codes[slot] = c;
            hand.ranks[slot] = static_cast<Byte>(RankValue(c));
            ++slot;
        }
    }
    pos.trick.Fill(kNoCard);
    pos.trickRanks.Fill(kEmptyRank);
    pos.ownPile.Fill(kNoCard);
    pos.otherPile.Fill(kNoCard);
    pos.side = 2; // the leader defends
    pos.trump = trump;
    pos.contract = contract;
    search.Clear();
    const SearchResult r = search.Root(pos, kReachTricks, 0); // only the best card needs its value
    int best = -ExpertSearch::kExactMargin;
    for (int slot = 1; slot <= 13; ++slot)
        if (r.row[slot] != kSlotNotSearched) best = std::max(best, r.row[slot]);
    // best is the defenders' view.
    return TeamOf(seat) == TeamOf(declarer) ? -best : best;
}

} // namespace

std::vector<int> CandidateCalls(const TGameState& g) {
    const int highest = HighestBid(CallsMade(g));
    std::vector<int> calls{kPass};
    // The suits only: the estimate past the reach knows too little of no-trump play.
    for (int strain = 0; strain < 4; ++strain)
        for (int level = 1; level <= 7; ++level) {
            const int code = BidCodeOf(level, strain);
            if (code > highest) {
                calls.push_back(code);
                break;
            }
        }
    return calls;
}

int ExpertBiddingDecision(const TGameState& g, int seat, std::uint64_t seed, ExpertSearch& search) {
    const std::vector<std::pair<int, int>> calls = CallsMade(g);
    const int highest = HighestBid(calls);
    const int classic = BiddingDecision(g, seat);
    std::vector<int> candidates = CandidateCalls(g);
    if (candidates.size() == 1) return kPass;

    std::mt19937_64 random(seed);
    std::vector<long long> totals(candidates.size(), 0);
    for (int layout = 0; layout < kLayouts; ++layout) {
        // The best fitting of a few deals: a perfect fit ends the search at once.
        Deal deal = DealUnseen(g, seat, random);
        int misfits = Misfits(deal, seat, calls);
        for (int t = 1; t < kTriesPerLayout && misfits > 0; ++t) {
            Deal other = DealUnseen(g, seat, random);
            const int m = Misfits(other, seat, calls);
            if (m < misfits) deal = std::move(other), misfits = m;
        }
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const int code = candidates[i];
            if (code == kPass) {
                // The contract that stands if the auction ends here; none is worth nothing.
                if (!highest) continue;
                int team = 0;
                for (const auto& [caller, c] : calls)
                    if (c == highest) team = TeamOf(caller);
                const int named = FirstToName(calls, team, BidStrain(highest));
                totals[i] += ContractValue(deal, highest, named, seat, search);
            } else {
                const int named = FirstToName(calls, TeamOf(seat), BidStrain(code));
                totals[i] += ContractValue(deal, code, named ? named : seat, seat, search);
            }
        }
    }
    // The best mean, when it beats the classic call's by the margin. The
    // estimate past the reach shares the open tricks evenly, which undervalues
    // every contract against the pass: the layouts may turn the classic call
    // into another bid, never into a pass.
    std::size_t best = 0, classicIndex = 0;
    bool anyBid = false;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (candidates[i] != kPass && (!anyBid || totals[i] > totals[best])) best = i, anyBid = true;
        if (candidates[i] == classic) classicIndex = i;
    }
    if (!anyBid) return classic;
    if (candidates[classicIndex] != classic) return classic; // a classic bid above the cheapest one
    if (totals[best] - totals[classicIndex] < static_cast<long long>(kMarginOverClassic) * kLayouts)
        return classic;
    return candidates[best];
}

} // namespace quor
