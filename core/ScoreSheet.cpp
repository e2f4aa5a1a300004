/*
 * Fills the text of the score sheet from the game state and the account or tournament numbers.
 * Tournament tables, rated accounts and offline players each take their own branch, and only the
 * offline branch can project the current rating.
 */
#include "core/ScoreSheet.h"

#include <cmath>

#include "core/Rating.h"

namespace quor {
namespace {

std::string Trimmed(std::string s) {
    const std::size_t b = s.find_first_not_of(' ');
    // An all-blank string is returned unchanged.
    return b == std::string::npos ? s : s.substr(b);
}

} // namespace

int RoundInCycle(int n, int length) {
    // Example with length 40: 81 gives 1, and 80 gives 40 rather than 0.
    const int r = n % length;
    return r == 0 ? length : r;
}

TCount FillScoreSheet(const TGameState& g, const ScoreSheetContext& context) {
    TCount c;
    c.Count_KonAll = std::to_string(g.DealNo);
    c.Count_ScoCur = std::to_string(g.DealBalance);
    // At a tournament table the cycle count is not shown, the score starts from the entry's score,
    // and the rating after the deal is unknown.
    if (g.IsTournamentTable()) {
        c.Count_KonCur = "-";
        c.Count_ScoBeg = std::to_string(context.entryScore);
        c.Count_ScoAll = std::to_string(context.entryScore + g.DealBalance);
        c.Count_ReiBeg = Trimmed(RatingText(context.entryRating));
        c.Count_ReiCur = "?";
        return c;
    }
    const bool rated = g.AccountMode == kAccountRated;
    // A rated account counts its stored cycle deals plus this series' deals. Otherwise the deal
    // number is folded into a 40-deal cycle.
    c.Count_KonCur =
        std::to_string(rated ? context.accountCycleDeals + g.SeriesDeals : RoundInCycle(g.DealNo, 40));
    c.Count_ScoBeg = std::to_string(g.ProfileScore);
    c.Count_ScoAll = std::to_string(g.ProfileScore + g.DealBalance);
    if (rated) {
        // The rated account's rating is shown as a whole number.
        c.Count_ReiBeg = std::to_string(std::lround(context.accountRating));
        c.Count_ReiCur = "?";
    } else {
        c.Count_ReiBeg = Trimmed(RatingText(g.ProfileRating));
        c.Count_ReiCur =
            Trimmed(RatingText(NewRating(g.DealNo, g.DealBalance, g.ProfileRating, g.DealsAtSeriesStart)));
    }
    return c;
}

} // namespace quor
