#include "ai/RandomPositions.h"

#include <random>

#include "core/CardSets.h"
#include "core/Seats.h"

namespace quor {

namespace {

// Uniform enough for picking test positions, and the same everywhere (the
// standard distributions are not).
int Below(std::mt19937_64& rng, int n) {
    return static_cast<int>(rng() % static_cast<std::uint64_t>(n));
}

struct Table {
    OneBased<HandCodes, 4> hands;
    OneBased<HandRankValues, 4> ranks;
    OneBased<CardCode, 4> trick;
    OneBased<Byte, 4> trickRanks;
    OneBased<CardList, 2> taken; // by team
    OneBased<int, 2> tricksWon;
    char trump = kNoTrump;
    int leader = 1;
};

void Resort(Table& t, int place) {
    HandRankValues tags;
    tags.Fill(0);
    SortHandSlots(t.hands[place], t.ranks[place], tags, t.trump);
}

// Plays a random legal card of a place to trick position pos.
void PlayRandomCard(Table& t, std::mt19937_64& rng, int place, int pos) {
    const HandCodes& hand = t.hands[place];
    const char led = pos == 1 ? kNoTrump : t.trick[1].suit;
    const bool mustFollow = pos > 1 && HandHasSuit(hand, led);
    int choices[13];
    int n = 0;
    for (int slot = 1; slot <= 13; ++slot)
        if (!hand[slot].IsNone() && (!mustFollow || hand[slot].suit == led)) choices[n++] = slot;
    const int slot = choices[Below(rng, n)];
    t.trick[pos] = hand[slot];
    t.trickRanks[pos] = t.ranks[place][slot];
    t.hands[place][slot] = kNoCard;
    t.ranks[place][slot] = kEmptyRank;
    Resort(t, place);
}

int WinnerOfTrick(const Table& t) {
    int best = 0;
    int winner = 1;
    for (int i = 1; i <= 4; ++i)
        if (t.trick[i].suit == t.trump && t.trickRanks[i] > best) {
            best = t.trickRanks[i];
            winner = i;
        }
    if (best == 0)
        for (int i = 1; i <= 4; ++i)
            if (t.trick[i].suit == t.trick[1].suit && t.trickRanks[i] > best) {
                best = t.trickRanks[i];
                winner = i;
            }
    return PlaceAfter(t.leader, winner - 1);
}

} // namespace

SearchPosition RandomSearchPosition(std::uint64_t seed, int trickNo, int position) {
    std::mt19937_64 rng(seed);
    Table t;
    int deck[52];
    for (int k = 0; k < 52; ++k) deck[k] = k + 1;
    for (int k = 51; k > 0; --k) std::swap(deck[k], deck[Below(rng, k + 1)]);

    const int contract = 1 + Below(rng, 35);
    const int declarer = 1 + Below(rng, 4);
    t.trump = TrumpOfContract(contract);
    for (int place = 1; place <= 4; ++place) {
        for (int slot = 1; slot <= 13; ++slot) {
            const CardCode c = CardOfDeckNumber(deck[(place - 1) * 13 + slot - 1]);
            t.hands[place][slot] = c;
            t.ranks[place][slot] = static_cast<Byte>(RankValue(c));
        }
        Resort(t, place);
    }
    for (CardList& pile : t.taken) ClearCardList(pile);
    t.tricksWon.Fill(0);

    t.leader = NextSeat(declarer);
    for (int trick = 1; trick < trickNo; ++trick) {
        for (int pos = 1; pos <= 4; ++pos) PlayRandomCard(t, rng, PlaceAfter(t.leader, pos - 1), pos);
        const int winner = WinnerOfTrick(t);
        for (int pos = 1; pos <= 4; ++pos) AppendToList(t.taken[TeamOf(winner)], t.trick[pos]);
        t.tricksWon[TeamOf(winner)] += 1;
        t.leader = winner;
    }
    t.trick.Fill(kNoCard);
    t.trickRanks.Fill(kEmptyRank);
    for (int pos = 1; pos < position; ++pos) PlayRandomCard(t, rng, PlaceAfter(t.leader, pos - 1), pos);

    const int p = PlaceAfter(t.leader, position - 1);
    const int ownTeam = TeamOf(p);
    const int declaringTeam = TeamOf(declarer);
    SearchPosition s;
    for (int i = 1; i <= 4; ++i) {
        const int place = PlaceAfter(p, i - 1);
        s.hands[i].codes = t.hands[place];
        s.hands[i].ranks = t.ranks[place];
    }
    s.trick = t.trick;
    s.trickRanks = t.trickRanks;
    s.position = position;
    s.ownPile = t.taken[ownTeam];
    s.otherPile = t.taken[3 - ownTeam];
    s.oddTricks = t.tricksWon[declaringTeam];
    s.evenTricks = t.tricksWon[3 - declaringTeam];
    s.side = ownTeam == declaringTeam ? 1 : 2;
    s.trump = t.trump;
    s.contract = contract;
    s.trickNo = trickNo;
    return s;
}

std::vector<BenchPosition> SearchBenchPositions() {
    // Early tricks cost the literal search the most; the later ones show the
    // table and the play to the end of the deal.
    struct Group {
        int trickNo;
        int position;
        int count;
    };
    static constexpr Group kGroups[] = {
        {1, 1, 2}, {1, 3, 2}, {4, 2, 2},  {7, 1, 2},  {7, 4, 2},  {8, 1, 2},  {8, 3, 2},
        {9, 1, 3}, {9, 2, 3}, {10, 2, 3}, {10, 4, 3}, {11, 1, 4}, {12, 3, 4},
    };
    std::vector<BenchPosition> positions;
    std::uint64_t seed = 20240601;
    for (const Group& g : kGroups)
        for (int i = 0; i < g.count; ++i)
            positions.push_back({g.trickNo, g.position, RandomSearchPosition(seed++, g.trickNo, g.position)});
    return positions;
}

} // namespace quor
