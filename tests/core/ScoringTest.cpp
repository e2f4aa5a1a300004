/*
 * Checks the rating arithmetic and its text form, the parsing of fixed-column roster lines, and
 * the score sheet filled for a local, a rated and a tournament series. NewRating folds one deal's
 * balance into the rating, weighted by the earlier deals; RatingText and ParseRating carry it to
 * and from text. FillScoreSheet combines the TGameState totals with an optional context of rated
 * or tournament values.
 */
#include <gtest/gtest.h>

#include "core/PlayerRecord.h"
#include "core/Rating.h"
#include "core/ScoreSheet.h"
#include "support/TableDoubles.h"

namespace quor {
namespace {

TEST(Rating, NewRatingWeighsTheOldRatingByTheDealsBefore) {
    // A first deal: the balance / 200.
    EXPECT_DOUBLE_EQ(NewRating(1, 300, 0.0, 0), 1.5);
    // -50000 / 200 is -250, far below the floor of -99.99.
    EXPECT_DOUBLE_EQ(NewRating(1, -50000, 0.0, 0), -99.99); // limited
    EXPECT_DOUBLE_EQ(NewRating(1, 50000, 0.0, 0), 99.99);
    EXPECT_DOUBLE_EQ(NewRating(12, 1000, 2.0, 10), 2.083333); // (10 x 2 + 5) / 12
    // 100 / 200 = 0.5, divided by 3 is 0.1666..., which rounds to 0.166667.
    EXPECT_DOUBLE_EQ(NewRating(3, 100, 0.0, 0), 0.166667);    // six decimals
}

TEST(Rating, TextHasTwoDecimalsACommaAndSixCharacters) {
    const std::pair<double, const char*> cases[] = {{0.0, "  0,00"}, {0.05, "  0,05"},   {-0.4, " -0,40"},
                                                    {1.5, "  1,50"}, {-99.99, "-99,99"}, {12.345, " 12,35"}};
    // Six characters padded on the left, two rounded decimals and a comma: 12.345 gives " 12,35",
    // -0.4 gives " -0,40".
    for (auto [value, text] : cases) EXPECT_EQ(RatingText(value), text) << value;
    // Either a comma or a dot is read as the separator, and text that cannot be read yields 0.0.
    EXPECT_DOUBLE_EQ(ParseRating("  1,500000"), 1.5);
    EXPECT_DOUBLE_EQ(ParseRating(" -0,250000"), -0.25);
    EXPECT_DOUBLE_EQ(ParseRating("99.990000"), 99.99);
    EXPECT_DOUBLE_EQ(ParseRating("##########"), 0.0);
}

TEST(PlayerRecord, ColumnsOfARosterLine) {
    // Fixed columns: a padded name, the rating, the deal count, the score and a 15-character tail.
    const std::string line = "Svetlana             -1,250000    123   -450" + std::string(15, '0');
    const auto t = ParsePlayerRecordLine(line);
    ASSERT_TRUE(t);
    // The name keeps its padding, 20 characters here.
    EXPECT_EQ(t->name, "Svetlana            ");
    EXPECT_DOUBLE_EQ(t->rating, -1.25);
    EXPECT_EQ(t->deals, 123);
    EXPECT_EQ(t->score, -450);
    EXPECT_FALSE(ParsePlayerRecordLine("short line"));
    EXPECT_FALSE(ParsePlayerRecordLine("Svetlana             -1,250000    1x3   -450"));
    // A negative deal count can never have been written: no series starts from it.
    EXPECT_FALSE(
        ParsePlayerRecordLine("Svetlana             -1,250000    -12   -450" + std::string(15, '0')));
    // An empty entry reads as a player without deals.
    const auto empty = ParsePlayerRecordLine(std::string(37, '#') + " " + std::string(21, '#'));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->deals, 0);
}

TEST(ScoreSheet, LocalRatedAndTournamentValues) {
    TGameState g;
    g.DealNo = 80;
    g.SeriesDeals = 3;
    g.DealsAtSeriesStart = 77;
    g.ProfileScore = 1000;
    g.ProfileRating = 0.5;
    g.DealBalance = -200;
    // An empty context is the local case, where every value comes from the state.
    TCount local = FillScoreSheet(g, {});
    EXPECT_EQ(local.Count_KonAll, "80");
    EXPECT_EQ(local.Count_KonCur, "40");
    EXPECT_EQ(local.Count_ScoBeg, "1000");
    EXPECT_EQ(local.Count_ScoCur, "-200");
    // ScoAll is ScoBeg plus ScoCur: 1000 + (-200) = 800.
    EXPECT_EQ(local.Count_ScoAll, "800");
    EXPECT_EQ(local.Count_ReiBeg, "0,50");
    // The -1 is the balance -200 divided by 200.
    EXPECT_EQ(local.Count_ReiCur, "0,47"); // (77 x 0.5 - 1) / 80

    g.AccountMode = 3;
    // With AccountMode 3 the deal count reads 13 from a context starting with 10 and SeriesDeals
    // 3, the starting rating prints as a whole number, and the current rating shows "?".
    TCount rated = FillScoreSheet(g, ScoreSheetContext{10, 7.6, 0, 0});
    EXPECT_EQ(rated.Count_KonCur, "13");
    EXPECT_EQ(rated.Count_ReiBeg, "8");
    EXPECT_EQ(rated.Count_ReiCur, "?");

    g.TourneyGame = 1;
    // A tournament starts from the context's score of 500, so the total is 500 - 200 = 300, and no
    // deal count is shown.
    TCount tour = FillScoreSheet(g, ScoreSheetContext{0, 0, 500, 3.0});
    EXPECT_EQ(tour.Count_KonCur, "-");
    EXPECT_EQ(tour.Count_ScoBeg, "500");
    EXPECT_EQ(tour.Count_ScoAll, "300");
    EXPECT_EQ(tour.Count_ReiCur, "?");
}

} // namespace
} // namespace quor
