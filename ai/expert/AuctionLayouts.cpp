/*
 * Reads back the cards each place has played by splitting the two side piles into tricks, then
 * scores a guessed layout of the two hidden hands by rebuilding their hands as dealt in replay_
 * and replaying the auction call by call, counting the hidden seats' calls that the classic
 * bidding would not make. Deal draws layouts and keeps the one with the fewest misfits. Misfits
 * does nothing unless the constructor could read the played cards. The HiddenCards passed in is
 * held by reference, so it must outlive the object.
 */
#include "ai/expert/AuctionLayouts.h"

#include "ai/BiddingDecision.h"
#include "core/Seats.h"

namespace quor {

namespace {

// The cards of a pile, in the order they were taken.
std::vector<CardCode> PileCards(const CardList& pile) {
    std::vector<CardCode> cards;
    for (const CardCode& c : pile)
        if (!c.IsNone()) cards.push_back(c);
    return cards;
}

// The position (0..3) of the card that takes the trick.
int TopPosition(const CardCode* trick, char trump) {
    // The first card leads. A card of the suit currently on top wins only by a higher rank, and
    // any other card wins only if it is a trump. So with a spade lead, a trump ♥2 and a later ♠A,
    // the ♥2 stays on top.
    int top = 0;
    for (int k = 1; k < 4; ++k) {
        const bool sameSuit = trick[k].suit == trick[top].suit;
        if (sameSuit ? RankValue(trick[k]) > RankValue(trick[top]) : trick[k].suit == trump) top = k;
    }
    return top;
}

// Splits the rest of the two piles into tricks, the next led by leader; a
// trick lies whole at the front of the pile of the side that took it.
bool SplitTricks(const std::array<std::vector<CardCode>, 3>& piles, std::array<std::size_t, 3> at, int leader,
                 char trump, int finalLeader, PlayedCards& played) {
    // The split succeeds only if the last trick's winner is the leader the game state records for
    // the current trick.
    if (at[1] == piles[1].size() && at[2] == piles[2].size()) return leader == finalLeader;
    for (int team = 1; team <= 2; ++team) {
        // A candidate trick is accepted only if its winner belongs to the side whose pile holds
        // it. Otherwise the other side's pile is tried, and a failed branch is undone by the pops
        // below.
        if (at[team] + 4 > piles[team].size()) continue;
        const CardCode* trick = piles[team].data() + at[team];
        const int winner = PlaceAfter(leader, TopPosition(trick, trump));
        if (TeamOf(winner) != team) continue;
        for (int k = 0; k < 4; ++k) played[PlaceAfter(leader, k)].push_back(trick[k]);
        std::array<std::size_t, 3> next = at;
        next[team] += 4;
        if (SplitTricks(piles, next, winner, trump, finalLeader, played)) return true;
        for (int k = 0; k < 4; ++k) played[PlaceAfter(leader, k)].pop_back();
    }
    return false;
}

} // namespace

std::optional<PlayedCards> PlayedCardsOf(const TGameState& g) {
    if (g.Declarer < 1 || g.Declarer > 4) return std::nullopt;
    const std::array<std::vector<CardCode>, 3> piles{std::vector<CardCode>{}, PileCards(g.TakenTricks[1]),
                                                     PileCards(g.TakenTricks[2])};
    if (piles[1].size() % 4 != 0 || piles[2].size() % 4 != 0) return std::nullopt;
    PlayedCards played;
    // The first trick of the play is led by the place after the declarer.
    if (!SplitTricks(piles, {0, 0, 0}, PlaceAfter(g.Declarer, 1), g.Trump, g.TrickLeader, played))
        return std::nullopt;
    // Cards of the unfinished trick, positions before TrickPos.
    for (int pos = 1; pos < g.TrickPos && pos <= 4; ++pos)
        played[PlaceAfter(g.TrickLeader, pos - 1)].push_back(g.TrickCards[pos]);
    return played;
}

AuctionLayouts::AuctionLayouts(const TGameState& g, const HiddenCards& hidden, int tries)
    : hidden_(hidden), trump_(g.Trump), triesLeft_(tries), replay_(g) {
    const std::optional<PlayedCards> played = PlayedCardsOf(g);
    if (!played) return;
    const int places[2] = {hidden.firstPlace, hidden.secondPlace};
    for (int k = 0; k < 2; ++k) {
        seats_[k] = g.SeatAtPlace[places[k]];
        played_[k] = (*played)[places[k]];
    }
    // Laps in order, seats in order within a lap: the order of the calls.
    for (int lap = 1; lap <= kLaps; ++lap)
        for (int seat = 1; seat <= 4; ++seat)
            if (const int code = g.Bids[seat][lap]; code != kNoCall) calls_.push_back({seat, lap, code});
    for (int seat = 1; seat <= 4; ++seat)
        for (int lap = 1; lap <= kLaps; ++lap) replay_.Bids[seat][lap] = kNoCall;
    checkable_ = true;
}

int AuctionLayouts::Misfits(const GuessedHands& guessed) {
    if (!checkable_) return 0;
    const SearchHand* now[2] = {&guessed.first, &guessed.second};
    for (int k = 0; k < 2; ++k) {
        // The hand as dealt: what it holds now and what it has played.
        HandCodes& codes = replay_.Hands[seats_[k]];
        HandRankValues& ranks = replay_.HandRanks[seats_[k]];
        int slot = 0;
        const auto put = [&](const CardCode& c) {
            if (c.IsNone() || slot >= 13) return;
            ++slot;
            codes[slot] = c;
            ranks[slot] = static_cast<Byte>(RankValue(c));
        };
        for (const CardCode& c : now[k]->codes) put(c);
        for (const CardCode& c : played_[k]) put(c);
        for (int s = slot + 1; s <= 13; ++s) codes[s] = kNoCard, ranks[s] = kEmptyRank;
    }
    int misfits = 0;
    for (const Call& call : calls_) {
        // Each decision sees only the calls made before it, because each call is written into
        // replay_ just after it is checked.
        if (call.seat == seats_[0] || call.seat == seats_[1])
            misfits += BiddingDecision(replay_, call.seat) != call.code ? 1 : 0;
        replay_.Bids[call.seat][call.lap] = call.code;
    }
    // The bids are cleared again, so the next call of Misfits starts from an empty auction.
    for (const Call& call : calls_) replay_.Bids[call.seat][call.lap] = kNoCall;
    return misfits;
}

GuessedHands AuctionLayouts::Deal(std::mt19937_64& random, int maxTries) {
    GuessedHands best = DealHidden(hidden_, trump_, random);
    if (!checkable_) return best;
    int bestMisfits = Misfits(best);
    // The budget triesLeft_ is shared across every call of Deal. A perfect fit stops the loop, and
    // ties keep the earlier layout.
    for (int tries = 1; tries < maxTries && bestMisfits > 0 && triesLeft_ > 0; ++tries, --triesLeft_) {
        GuessedHands next = DealHidden(hidden_, trump_, random);
        if (const int m = Misfits(next); m < bestMisfits) {
            best = next;
            bestMisfits = m;
        }
    }
    return best;
}

} // namespace quor
