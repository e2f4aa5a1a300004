#pragma once
// The deal score of two piles held as card sets. A pile is only its cards:
// adding a trick is one OR and taking it back one store. What the score needs
// of a pile (aces, trump honours, crowns) is read off its set when a position
// is valued, and the points come from tables made once per contract, so that
// valuing costs a few look-ups and no branches. The value is exactly
// DealScore's result with the declaring side's pile as pile 1.

#include "ai/CompactHands.h"

namespace quor {

// Crown units of a suit by its ranks (bit r - 1 for rank r): the run of top
// cards from the ace down less two, when it is three cards or more.
inline constexpr std::array<std::uint8_t, 1u << 13> kCrownUnits = [] {
    std::array<std::uint8_t, 1u << 13> units{};
    for (unsigned ranks = 0; ranks < units.size(); ++ranks) {
        int run = 0;
        while (run < 13 && ((ranks >> (12 - run)) & 1u)) ++run;
        units[ranks] = static_cast<std::uint8_t>(run >= 3 ? run - 2 : 0);
    }
    return units;
}();

// What a contract makes of the piles and the tricks.
struct ScoreRules {
    int level = 1;
    int trickValue = 10;     // t
    int honourUnit = 250;    // u
    int needed = 7;          // m
    int trumpSuit = kNoSuit; // kTrumpSuit, or kNoSuit at no-trump
    // A crown unit is worth 500 in a plain suit and 1000 in trumps and at
    // no-trump: every suit's units count crownUnit, the trump suit's
    // trumpCrownUnit more.
    int crownUnit = 500;
    int trumpCrownUnit = 500;
    // Points by the two sides' counts, declaring side first: of the tricks
    // (penalty and slams included); of the aces (the bonus for three or
    // four, and at no-trump the aces as honours, which also hang on whether
    // each side took seven tricks); of the trump honours.
    std::array<std::array<int, 14>, 14> trickPoints{};
    std::array<std::array<std::array<std::array<int, 2>, 2>, 5>, 5> acePoints{};
    std::array<std::array<int, 6>, 6> honourPoints{};

    ScoreRules() = default;
    ScoreRules(int contract, bool noTrump);
    bool NoTrump() const { return trumpSuit == kNoSuit; }
    // The table entries, worked out; the tables cover trick counts 0..13.
    int TrickPoints(int declaringTricks, int defendingTricks) const;
    int AcePoints(int declaringAces, int defendingAces, bool declaringSeven, bool defendingSeven) const;
    int HonourPoints(int declaringHonours, int defendingHonours) const;
};

// One side's pile.
struct PileParts {
    static constexpr SuitMask kHonourRanks = 0x3E00; // ten, jack, queen, king, ace

    CardSet cards = 0;

    void AddCards(CardSet add, const ScoreRules&) { cards |= add; }
    int Aces() const {
        // One bit in each suit's lane, summed into the top lane by the multiplication.
        return static_cast<int>((((cards >> 13) & 0x0001000100010001ull) * 0x0001000100010001ull) >> 48);
    }
    // The trump ten to ace; the trump suit is suit 3 when there is one.
    int Honours() const { return CountOf(static_cast<SuitMask>(SuitOf(cards, kTrumpSuit) & kHonourRanks)); }
    int CrownUnits(int suit) const { return kCrownUnits[(cards >> (16 * suit + 1)) & 0x1FFFu]; }
    // Crown points of all suits, without the aces bonus.
    int Crowns(const ScoreRules& rules) const {
        return rules.crownUnit * (CrownUnits(0) + CrownUnits(1) + CrownUnits(2) + CrownUnits(3)) +
               rules.trumpCrownUnit * CrownUnits(3);
    }
};

// The declaring side's points minus the defenders'.
inline int OddValue(const ScoreRules& rules, const PileParts& declaring, const PileParts& defending,
                    int declaringTricks, int defendingTricks) {
    const int crowns = declaring.Crowns(rules) - defending.Crowns(rules);
    // Trick counts past the tables come only from malformed positions.
    if (static_cast<unsigned>(declaringTricks) > 13 || static_cast<unsigned>(defendingTricks) > 13)
        return rules.TrickPoints(declaringTricks, defendingTricks) +
               rules.AcePoints(declaring.Aces(), defending.Aces(), declaringTricks >= 7,
                               defendingTricks >= 7) +
               rules.HonourPoints(declaring.Honours(), defending.Honours()) + crowns;
    return rules.trickPoints[declaringTricks][defendingTricks] +
           rules.acePoints[declaring.Aces()][defending.Aces()][declaringTricks >= 7][defendingTricks >= 7] +
           rules.honourPoints[declaring.Honours()][defending.Honours()] + crowns;
}

} // namespace quor
