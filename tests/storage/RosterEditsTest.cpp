#include <gtest/gtest.h>

#include "storage/FileText.h"
#include "storage/RosterEdits.h"
#include "storage/RosterFormat.h"

namespace quor {
namespace {

// The password goes through PasswordCode, so the default empty password still fills the code
// column of the entry.
std::string Entry(const char* name, double rating, int deals, int score, const char* password = "") {
    return EntryLine(name, rating, deals, score, PasswordCode(password));
}

// A top-ten line is the name padded to 20 columns followed by the six-character score field, so
// "Cid" with 120 gives "Cid", then 17 spaces, then "   120".
std::string TopTenLine(const char* name, int score) {
    return PaddedRight(name, 20) + ScoreField(score);
}

// Five members rated 5 down to 1 and a top ten of 150, 120, 90, 80, ..., 10.
Lines FullRoster() {
    Lines lines = InitialRoster(false);
    const char* names[] = {"Ann", "Bob", "Cid", "Dee", "Eve"};
    // Member n gets rating 6 − n, 10n deals and score 5n, from Ann (5, 10, 5) down to Eve (1, 50,
    // 25).
    for (int n = 1; n <= 5; ++n) lines[n - 1] = Entry(names[n - 1], 6 - n, 10 * n, 5 * n);
    const int scores[] = {150, 120, 90, 80, 70, 60, 50, 40, 30, 10};
    for (int k = 0; k < 10; ++k)
        lines[5 + k] = TopTenLine(("Top" + std::to_string(k + 1)).c_str(), scores[k]);
    // Sealing after the edits lets the roster pass the checksum checks tested in RosterFormatTest.
    SealRoster(lines);
    return lines;
}

TEST(RosterEdits, AFreshRosterTakesTheFirstPlayerIntoLine1) {
    Lines lines = InitialRoster(false);
    const std::string entry = Entry("Newcomer", -3.5, 4, -700);
    EXPECT_FALSE(InsertEntry(lines, entry)); // 4 deals: no completed game
    EXPECT_EQ(lines[0], entry);
    for (int n = 2; n <= 5; ++n) EXPECT_EQ(lines[n - 1], EmptyEntry());
    const Lines shipped = InitialRoster(false);
    EXPECT_EQ(Lines(lines.begin() + 5, lines.end()), Lines(shipped.begin() + 5, shipped.end()));
}

TEST(RosterEdits, TheLowestRatedPlayerOfAFullRosterKeepsAnEntry) {
    Lines lines = FullRoster();
    const Lines before = lines;
    // Slots are 1-based: slot 5 is lines[4].
    RemoveEntry(lines, 5);
    EXPECT_EQ(lines[4], EmptyEntry());
    const std::string entry = Entry("Eve", 0.5, 54, 25);
    InsertEntry(lines, entry);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 4), Lines(before.begin(), before.begin() + 4));
    EXPECT_EQ(lines[4], entry);
}

TEST(RosterEdits, EntriesAreOrderedByRatingTiesGoingFirst) {
    Lines lines = FullRoster();
    const Lines before = lines;
    // Bob (slot 2, rating 4) falls to 1: he goes in front of Eve, who also has 1.
    RemoveEntry(lines, 2);
    const std::string bob = Entry("Bob", 1.0, 24, 0);
    InsertEntry(lines, bob);
    EXPECT_EQ(lines[0], before[0]);
    EXPECT_EQ(lines[1], before[2]);
    EXPECT_EQ(lines[2], before[3]);
    EXPECT_EQ(lines[3], bob);
    EXPECT_EQ(lines[4], before[4]);
    // A new player rated above all pushes the lowest out.
    const std::string star = Entry("Star", 9.0, 8, 0);
    InsertEntry(lines, star);
    EXPECT_EQ(lines[0], star);
    EXPECT_EQ(lines[4], bob);
    // A new player rated below a full roster is not placed.
    const Lines full = lines;
    // The lowest rating is now Bob's 1.0, so −5.0 finds no place and the roster stays byte for
    // byte the same.
    InsertEntry(lines, Entry("Low", -5.0, 8, 0));
    EXPECT_EQ(lines, full);
}

TEST(RosterEdits, RemovingMovesTheEntriesBelowUp) {
    Lines lines = FullRoster();
    const Lines before = lines;
    RemoveEntry(lines, 1);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 4), Lines(before.begin() + 1, before.begin() + 5));
    EXPECT_EQ(lines[4], EmptyEntry());
    // A new player (6) or an account (7) has no entry to remove.
    Lines unchanged = FullRoster();
    // Slots 0 and 8 lie outside 1 to 5 and leave the roster as it is, just like 6 and 7.
    for (int slot : {0, 6, 7, 8}) RemoveEntry(unchanged, slot);
    EXPECT_EQ(unchanged, FullRoster());
}

TEST(RosterEdits, ACompletedGameOf120EntersTheTopTenAtRank2) {
    Lines lines = FullRoster();
    const Lines before = lines;
    RemoveEntry(lines, 3);
    const std::optional<TopTenResult> result = InsertEntry(lines, Entry("Cid", 2.5, 40, 120, "x"));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ResultPlace, 2);
    EXPECT_EQ(result->ResultScore, 120);
    EXPECT_EQ(lines[5], before[5]);                     // 150 stays first
    EXPECT_EQ(lines[6], "Cid                    120");  // line 7
    EXPECT_EQ(lines[7], before[6]);                     // the old 120 moves to line 8
    EXPECT_EQ(lines[14], before[13]);                   // line 15 drops out
    EXPECT_EQ(lines[2], Entry("Cid", 2.5, 40, 0, "x")); // the score restarts at 0
}

TEST(RosterEdits, TopTenOutcomes) {
    struct Case {
        int deals;
        long long score;
        bool completed;
        int place;
    };
    // The full roster's lowest top-ten score is 10: a score of 10 ties it and enters at rank 10,
    // while 9 and below get place 0. The score is passed on its own as a long long, so −100500
    // reaches InsertEntry whole.
    const Case cases[] = {
        {39, 500, false, 0}, // not a completed game: the top ten is not looked at
        {80, 500, true, 1},  {40, 10, true, 10}, {40, 9, true, 0}, {40, -100500, true, 0},
    };
    for (const Case& c : cases) {
        const Lines full = FullRoster();
        Lines lines = full;
        RemoveEntry(lines, 1);
        const std::optional<TopTenResult> result =
            InsertEntry(lines, Entry("Ann", 1.0, c.deals, static_cast<int>(c.score)), c.score);
        // Whether a result comes back depends only on the game being completed; a completed game
        // that misses the top ten still returns a result, with ResultPlace 0.
        ASSERT_EQ(result.has_value(), c.completed) << c.deals << " " << c.score;
        if (!result) {
            EXPECT_EQ(Lines(lines.begin() + 5, lines.begin() + 15),
                      Lines(full.begin() + 5, full.begin() + 15));
            continue;
        }
        EXPECT_EQ(result->ResultPlace, c.place) << c.score;
        EXPECT_EQ(result->ResultScore, c.score);
    }
}

TEST(RosterEdits, AScoreBeyondTheFieldEntersTheTopTenAtItsBound) {
    Lines lines = FullRoster();
    RemoveEntry(lines, 1);
    // The entry is built with 999999, the field's bound, while the full score 1234567 is passed
    // separately. The result reports the full score, but the top-ten line holds only what fits.
    const std::optional<TopTenResult> result = InsertEntry(lines, Entry("Ann", 1.0, 40, 999999), 1234567);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ResultPlace, 1);
    EXPECT_EQ(result->ResultScore, 1234567);
    EXPECT_EQ(lines[5], "Ann                 999999");
    SealRoster(lines);
    // After resealing, the line holding the clamped score still passes the layout check.
    EXPECT_TRUE(RosterLayoutOk(lines));
}

TEST(RosterEdits, ChangingANameKeepsTheRecordAndLeavesTheTopTenAlone) {
    Lines lines = FullRoster();
    // Bob has just completed a game: 40 deals, score 0, and the lowest top-ten score is 0.
    lines[1] = Entry("Bob", 4.0, 40, 0, "old");
    // A lowest top-ten score of 0 means Bob's score of 0 would qualify if he were inserted afresh,
    // so an unchanged top ten shows that renaming is no new insertion.
    lines[14] = TopTenLine("Top10", 0);
    const Lines before = lines;
    // Renaming keeps rating, deals and score, and only the name and the password code change.
    ASSERT_TRUE(ChangeEntryName(lines, 2, "Robert", PasswordCode("new")));
    EXPECT_EQ(lines[1], Entry("Robert", 4.0, 40, 0, "new"));
    EXPECT_EQ(Lines(lines.begin() + 5, lines.end()), Lines(before.begin() + 5, before.end()));
    EXPECT_EQ(lines[0], before[0]);
    EXPECT_EQ(lines[2], before[2]);
    // Slot 6 holds no member entry, so the rename fails.
    EXPECT_FALSE(ChangeEntryName(lines, 6, "X", PasswordCode("")));
    Lines fresh = InitialRoster(false);
    // On a fresh roster, slot 1 is empty, so there is nothing to rename.
    EXPECT_FALSE(ChangeEntryName(fresh, 1, "X", PasswordCode("")));
}

} // namespace
} // namespace quor
