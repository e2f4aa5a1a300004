#pragma once
// The deal score kept in parts while cards join the piles, so that valuing a
// position costs a few additions instead of counting two 52-entry lists. The
// value is exactly DealScore's result with the declaring side's pile as pile 1.

#include "ai/CompactHands.h"

namespace quor {

// What a contract makes of the piles and the tricks.
struct ScoreRules {
    int level = 1;
    int trickValue = 10;              // t
    int honourUnit = 250;             // u
    int needed = 7;                   // m
    int trumpSuit = kNoSuit;          // kTrumpSuit, or kNoSuit at no-trump
    std::array<int, 4> crownFactor{}; // points per card of a crown beyond two
    std::array<int, 5> aceBonus{};    // by the number of aces in one pile

    ScoreRules() = default;
    ScoreRules(int contract, bool noTrump);
    bool NoTrump() const { return trumpSuit == kNoSuit; }
};

// One side's pile with the counts the score needs.
struct PileParts {
    static constexpr SuitMask kHonourRanks = 0x3E00; // ten, jack, queen, king, ace

    CardSet cards = 0;
    int aces = 0;
    int honours = 0; // trump ten to ace
    int crowns = 0;  // crown points of all suits, without the aces bonus

    void AddCards(CardSet add, const ScoreRules& rules) {
        const CardSet fresh = add & ~cards;
        if (!fresh) return;
        const CardSet before = cards;
        cards |= fresh;
        if (fresh & kAceBits) aces += AceCount(fresh);
        if (rules.trumpSuit != kNoSuit)
            honours += CountOf(static_cast<SuitMask>(SuitOf(fresh, rules.trumpSuit) & kHonourRanks));
        // A crown can only change in a suit that got cards and holds its ace.
        const CardSet crownSuits = ((cards & kAceBits) >> 13) * 0x3FFE;
        if (fresh & crownSuits)
            for (int s = 0; s < 4; ++s)
                if (SuitOf(fresh & crownSuits, s))
                    crowns +=
                        CrownPoints(SuitOf(cards, s), s, rules) - CrownPoints(SuitOf(before, s), s, rules);
    }
    static int AceCount(CardSet c) {
        return static_cast<int>(((c >> 13) & 1) + ((c >> 29) & 1) + ((c >> 45) & 1) + ((c >> 61) & 1));
    }
    static int CrownPoints(SuitMask m, int suit, const ScoreRules& rules) {
        // The run of top cards from the ace down: bit 13 moved to bit 15.
        const int length = std::countl_one(static_cast<SuitMask>(m << 2));
        return length >= 3 ? rules.crownFactor[suit] * (length - 2) : 0;
    }
};

// The declaring side's points minus the defenders'.
int OddValue(const ScoreRules& rules, const PileParts& declaring, const PileParts& defending,
             int declaringTricks, int defendingTricks);

} // namespace quor
