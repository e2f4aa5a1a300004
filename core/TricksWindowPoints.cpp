/*
 * Computes the tricks window's team scores from the piles taken so far, leaving out what the deal
 * has not settled yet.
 */
#include "core/TricksWindowPoints.h"

#include "core/Seats.h"

namespace quor {

namespace {

bool HonoursAllTaken(const TGameState& g) {
    const char trump = TrumpOfContract(g.Contract);
    int taken = 0;
    for (int team = 1; team <= 2; ++team)
        for (const CardCode& c : g.TakenTricks[team]) {
            if (c.IsNone()) continue;
            const int rank = RankValue(c);
            if (trump == kNoTrump)
                taken += rank == kRankValueAce ? 1 : 0;
            else
                taken += (c.suit == trump && rank >= 9) ? 1 : 0; // ten up to ace of trumps
        }
    // Both teams' piles count together: at no trump all four aces must be taken, otherwise five
    // trump cards of rank value 9 or more.
    return taken >= (trump == kNoTrump ? 4 : 5);
}

} // namespace

DealScoreResult TricksWindowPoints(const TGameState& g) {
    if (g.Contract == 0) return DealScoreResult{};
    const int declaringPile = TeamOf(g.Declarer);
    DealScoreResult r = DealScore(g.TakenTricks[1], g.TakenTricks[2], declaringPile, g.Contract,
                                  g.TricksWon[1], g.TricksWon[2]);
    if (!HonoursAllTaken(g)) r.side1.Oners = r.side2.Oners = 0;
    bool cardsHeld = false;
    for (int p = 1; p <= 4; ++p) cardsHeld = cardsHeld || g.CardsLeft[p] != 0;
    if (cardsHeld)
        for (ScoreItems* items : {&r.side1, &r.side2}) items->Tricks = items->Penalty = items->Slams = 0;
    // Recomputed after the items are cleared, so result is team 1's total minus team 2's with the
    // unsettled parts left out.
    r.result = r.side1.All() - r.side2.All();
    return r;
}

} // namespace quor
