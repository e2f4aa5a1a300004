#include "ai/IncrementalScore.h"

#include "core/Seats.h"

namespace quor {

ScoreRules::ScoreRules(int contract, bool noTrump)
    : level(BidLevel(contract)), trickValue(10 * level), honourUnit(250 * level), needed(6 + level),
      trumpSuit(noTrump ? kNoSuit : kTrumpSuit), crownUnit(noTrump ? 1000 : 500),
      trumpCrownUnit(noTrump ? 0 : 500) {
    for (int declaring = 0; declaring <= 13; ++declaring)
        for (int defending = 0; defending <= 13; ++defending)
            trickPoints[declaring][defending] = TrickPoints(declaring, defending);
    for (int declaring = 0; declaring <= 4; ++declaring)
        for (int defending = 0; defending <= 4; ++defending)
            for (int declaringSeven = 0; declaringSeven <= 1; ++declaringSeven)
                for (int defendingSeven = 0; defendingSeven <= 1; ++defendingSeven)
                    acePoints[declaring][defending][declaringSeven][defendingSeven] =
                        AcePoints(declaring, defending, declaringSeven == 1, defendingSeven == 1);
    for (int declaring = 0; declaring <= 5; ++declaring)
        for (int defending = 0; defending <= 5; ++defending)
            honourPoints[declaring][defending] = HonourPoints(declaring, defending);
}

int ScoreRules::TrickPoints(int declaringTricks, int defendingTricks) const {
    const int t = trickValue;
    int value = (declaringTricks - defendingTricks) * t;
    // Penalty and slams hang on the declaring side's tricks only.
    if (declaringTricks < needed) value -= (needed - declaringTricks) * t * 100;
    if (level == 6) value += declaringTricks >= 12 ? 5000 : -5000;
    if (level == 7 && declaringTricks == 13) value += 10000;
    if (level == 7 && declaringTricks < 13) value -= 10000;
    if (declaringTricks == 12) value += 1000;
    if (declaringTricks == 13) value += 2000;
    return value;
}

int ScoreRules::AcePoints(int declaringAces, int defendingAces, bool declaringSeven,
                          bool defendingSeven) const {
    // Three or four aces in one pile: doubled at no-trump.
    const int three = NoTrump() ? 1000 : 500;
    const auto bonus = [three](int aces) { return aces == 4 ? 2 * three : aces == 3 ? three : 0; };
    const int value = bonus(declaringAces) - bonus(defendingAces);
    if (!NoTrump()) return value;
    // At no-trump the aces are the honours: the side with more scores its own.
    const int u = honourUnit;
    if (declaringAces != defendingAces)
        return value + (declaringAces > defendingAces ? declaringAces * u : -defendingAces * u);
    // Equal aces: the side that took seven tricks or more scores its own.
    return value + (declaringSeven ? declaringAces * u : 0) - (defendingSeven ? defendingAces * u : 0);
}

int ScoreRules::HonourPoints(int declaringHonours, int defendingHonours) const {
    if (NoTrump()) return 0;
    // The side with more trump honours scores its own.
    if (declaringHonours > defendingHonours) return declaringHonours * trickValue * 10;
    if (defendingHonours > declaringHonours) return -defendingHonours * trickValue * 10;
    return 0;
}

} // namespace quor
