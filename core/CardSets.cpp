/*
 * Answers questions about a 13-slot hand, a 4-card trick or a 52-entry card list by linear scans,
 * treating "##" codes and rank 99 as empty. SortHandSlots orders a hand by SuitOrder and rising
 * rank, moving code, rank and tag together, and packs the held cards to the front; SortHand stores
 * their count as CardsLeft.
 */
#include "core/CardSets.h"

#include <algorithm>

namespace quor {

bool HandHasCard(const HandCodes& hand, CardCode c) {
    return SlotOfCard(hand, c) != 0;
}

bool ListHasCard(const CardList& list, CardCode c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

bool HandHasSuit(const HandCodes& hand, char suit) {
    return CountOfSuit(hand, suit) > 0;
}

// Returns the first slot holding the code, or 0 when none does; HandHasCard relies on that 0.
int SlotOfCard(const HandCodes& hand, CardCode c) {
    for (int i = 1; i <= 13; ++i)
        if (hand[i] == c) return i;
    return 0;
}

int CountOfSuit(const HandCodes& hand, char suit) {
    // A "##" or other non-suit character counts 0, so empty slots never count as a suit.
    if (!IsSuitChar(suit)) return 0;
    int n = 0;
    for (const CardCode& c : hand) n += (c.suit == suit) ? 1 : 0;
    return n;
}

int HighestRankOfSuit(const HandCodes& hand, const HandRankValues& ranks, char suit) {
    int best = 0;
    for (int i = 1; i <= 13; ++i)
        if (hand[i].suit == suit && IsSuitChar(suit) && ranks[i] > best) best = ranks[i];
    return best;
}

int LowestRankOfSuit(const HandCodes& hand, const HandRankValues& ranks, char suit) {
    // 0 marks both "nothing found yet" and the answer when the suit is absent.
    int low = 0;
    for (int i = 1; i <= 13; ++i)
        if (hand[i].suit == suit && IsSuitChar(suit) && (low == 0 || ranks[i] < low)) low = ranks[i];
    return low;
}

CardCode HighestCardOfSuit(const HandCodes& hand, const HandRankValues& ranks, char suit) {
    CardCode best = kNoCard;
    int bestRank = 0;
    for (int i = 1; i <= 13; ++i)
        if (hand[i].suit == suit && IsSuitChar(suit) && ranks[i] > bestRank) {
            bestRank = ranks[i];
            best = hand[i];
        }
    return best;
}

int TrickTopOfLedSuit(const OneBased<CardCode, 4>& trick, const OneBased<Byte, 4>& ranks) {
    return TrickTopOfSuit(trick, ranks, trick[1].suit);
}

int TrickTopOfSuit(const OneBased<CardCode, 4>& trick, const OneBased<Byte, 4>& ranks, char suit) {
    int best = 0;
    // An empty first trick slot has suit '#', so TrickTopOfLedSuit gives 0 before a lead.
    if (!IsSuitChar(suit)) return 0;
    // Unplayed slots hold rank 99, which would beat every real rank, so they are skipped.
    for (int i = 1; i <= 4; ++i)
        if (trick[i].suit == suit && ranks[i] != kEmptyRank && ranks[i] > best) best = ranks[i];
    return best;
}

void AddToList(CardList& list, CardCode c) {
    if (!ListHasCard(list, c)) AppendToList(list, c);
}

void AppendToList(CardList& list, CardCode c) {
    // A list with no "##" entry left is full, and the code is then not written.
    for (CardCode& entry : list)
        if (entry.IsNone()) {
            entry = c;
            return;
        }
}

int ListCount(const CardList& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](CardCode c) { return !c.IsNone(); }));
}

std::array<char, 4> SuitOrder(char trump) {
    switch (trump) {
    case kClubs:
        return {kHearts, kSpades, kDiamonds, kClubs};
    case kDiamonds:
        return {kClubs, kHearts, kSpades, kDiamonds};
    case kHearts:
        return {kClubs, kDiamonds, kSpades, kHearts};
    default:
        return {kHearts, kClubs, kDiamonds, kSpades}; // no trump and spades
    }
}

int SortHandSlots(HandCodes& codes, HandRankValues& ranks, HandRankValues& tags, char trump) {
    struct Slot {
        CardCode code;
        Byte rank;
        Byte tag;
    };
    std::array<Slot, 13> sorted{};
    int n = 0;
    // Each suit's cards are gathered in SuitOrder and sorted by rank inside their own range; empty
    // slots belong to no suit and are left out. Example: with hearts trump a hand runs clubs,
    // diamonds, spades, then hearts, each from its lowest rank.
    for (char suit : SuitOrder(trump)) {
        const int start = n;
        for (int i = 1; i <= 13; ++i)
            if (codes[i].suit == suit && !codes[i].IsNone()) sorted[n++] = Slot{codes[i], ranks[i], tags[i]};
        std::stable_sort(sorted.begin() + start, sorted.begin() + n,
                         [](const Slot& a, const Slot& b) { return a.rank < b.rank; });
    }
    // Slots past the n held cards are emptied to "##" and 99, so the hand ends packed.
    for (int i = 1; i <= 13; ++i) {
        if (i <= n) {
            codes[i] = sorted[i - 1].code;
            ranks[i] = sorted[i - 1].rank;
            tags[i] = sorted[i - 1].tag;
        } else {
            codes[i] = kNoCard;
            ranks[i] = kEmptyRank;
            tags[i] = kEmptyRank;
        }
    }
    return n;
}

void SortHand(TGameState& g, int place) {
    g.CardsLeft[place] =
        static_cast<Byte>(SortHandSlots(g.Hands[place], g.HandRanks[place], g.HandTags[place], g.Trump));
}

} // namespace quor
