#include "ai/IncrementalScore.h"

#include "core/Seats.h"

namespace quor {

ScoreRules::ScoreRules(int contract, bool noTrump)
    : level(BidLevel(contract)), trickValue(10 * level), honourUnit(250 * level), needed(6 + level),
      trumpSuit(noTrump ? kNoSuit : kTrumpSuit) {
    for (int s = 0; s < 4; ++s) crownFactor[s] = (NoTrump() || s == trumpSuit) ? 1000 : 500;
    aceBonus = {0, 0, 0, NoTrump() ? 1000 : 500, NoTrump() ? 2000 : 1000};
}

int OddValue(const ScoreRules& rules, const PileParts& declaring, const PileParts& defending,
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
        if (declaringTricks >= 7) value += declaring.aces * rules.honourUnit;
        if (defendingTricks >= 7) value -= defending.aces * rules.honourUnit;
    }

    value += declaring.crowns + rules.aceBonus[declaring.aces];
    value -= defending.crowns + rules.aceBonus[defending.aces];
    return value;
}

} // namespace quor
