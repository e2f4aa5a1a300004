#pragma once
// The deal score kept in parts while cards join the piles, so that valuing a
// position costs a few additions instead of counting two 52-entry lists. The
// value is exactly DealScore's result with the declaring side's pile as pile 1.

#include "ai/CompactHands.h"

namespace quor {

// What a contract makes of the piles and the tricks.
struct ScoreRules {
    int level = 1;
    int trickValue = 10;                              // t
    int honourUnit = 250;                             // u
    int needed = 7;                                   // m
    int trumpSuit = kNoSuit;                          // kTrumpSuit, or kNoSuit at no-trump
    CardSet honourBits = 0;                           // the trump ten to ace
    std::array<std::array<int, 14>, 4> crownPoints{}; // by suit and length of the run from the ace
    std::array<int, 5> aceBonus{};                    // by the number of aces in one pile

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
    // Per suit the card that would lengthen the run of top cards from the
    // ace down: the ace itself while the pile lacks it. A crown can change
    // only when one of these comes in.
    CardSet crownEdges = kAceBits;
    std::array<std::uint8_t, 4> crownLengths{}; // those runs' lengths

    void AddCards(CardSet add, const ScoreRules& rules) {
        const CardSet fresh = add & ~cards;
        cards |= fresh;
        if (fresh & kAceBits) aces += AceCount(fresh);
        if (fresh & rules.honourBits) honours += CountOf(SuitOf(fresh & rules.honourBits, kTrumpSuit));
        if (fresh & crownEdges) LengthenCrowns(fresh & crownEdges, rules);
    }
    static int AceCount(CardSet c) {
        return static_cast<int>(((c >> 13) & 1) + ((c >> 29) & 1) + ((c >> 45) & 1) + ((c >> 61) & 1));
    }

  private:
    // Rarely needed, so kept out of line to keep AddCards small.
    void LengthenCrowns(CardSet edges, const ScoreRules& rules);
};

// The declaring side's points minus the defenders'.
inline int OddValue(const ScoreRules& rules, const PileParts& declaring, const PileParts& defending,
                    int declaringTricks, int defendingTricks) {
    const int t = rules.trickValue;
    int value = (declaringTricks - defendingTricks) * t;

    // Penalty and slams hang on the declaring side's tricks only.
    if (declaringTricks < rules.needed) value -= (rules.needed - declaringTricks) * t * 100;
    if (rules.level == 6) value += declaringTricks >= 12 ? 5000 : -5000;
    if (rules.level == 7) value += declaringTricks == 13 ? 10000 : -10000;
    if (declaringTricks == 12) value += 1000;
    if (declaringTricks == 13) value += 2000;

    if (!rules.NoTrump()) {
        if (declaring.honours > defending.honours) value += declaring.honours * t * 10;
        if (defending.honours > declaring.honours) value -= defending.honours * t * 10;
    } else if (declaring.aces != defending.aces) {
        value += declaring.aces > defending.aces ? declaring.aces * rules.honourUnit
                                                 : -defending.aces * rules.honourUnit;
    } else {
        // Equal aces: the side that took seven tricks or more scores its own.
        if (declaringTricks >= 7) value += declaring.aces * rules.honourUnit;
        if (defendingTricks >= 7) value -= defending.aces * rules.honourUnit;
    }

    value += declaring.crowns + rules.aceBonus[declaring.aces];
    value -= defending.crowns + rules.aceBonus[defending.aces];
    return value;
}

} // namespace quor
