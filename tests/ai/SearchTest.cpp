// The search's rules on small positions written out by hand, run through both
// the literal and the fast implementation.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SearchTestSupport.h"
#include "ai/FastSearch.h"
#include "ai/LiteralSearch.h"
#include "ai/QuickEstimate.h"
#include "ai/RandomPositions.h"
#include "core/CardSets.h"
#include "core/DealScore.h"
#include "core/Seats.h"

namespace quor {
namespace {

using testing::Card;
using testing::MakePosition;
using testing::Pile;
using testing::PositionSpec;

constexpr int kOneNoTrump = 5;
constexpr int kFourHearts = 19;
constexpr int kSevenNoTrump = 35;

struct Engine {
    std::string name;
    std::function<SearchResult(const SearchPosition&)> search;
    std::function<int(const SearchPosition&)> quickEstimate;
};

void PrintTo(const Engine& engine, std::ostream* os) {
    *os << engine.name;
}

class SearchRules : public ::testing::TestWithParam<Engine> {
  protected:
    SearchResult Search(const SearchPosition& pos) const { return GetParam().search(pos); }
};

int SlotOf(const SearchPosition& pos, const char* card) {
    return SlotOfCard(pos.hands[1].codes, Card(card));
}

TEST_P(SearchRules, ASingleLegalCardIsForcedWithoutSearching) {
    // Hearts led: the only heart must be played, whatever else the hand holds.
    PositionSpec spec;
    spec.hands = {
        {"5ч", "Тп", "Кп", "Тб"}, {"7ч", "2п", "3п", "2б"}, {"8ч", "4п", "5п", "3б"}, {"9ч", "6п", "4б"}};
    spec.trick = {"6ч"};
    spec.trickNo = 10;
    spec.trump = kSpades;
    spec.contract = 26;
    spec.oddTricks = 5;
    spec.evenTricks = 4;
    const SearchPosition pos = MakePosition(spec);
    const SearchResult r = Search(pos);
    for (int slot = 1; slot <= 13; ++slot)
        EXPECT_EQ(r.row[slot], slot == SlotOf(pos, "5ч") ? kSlotForced : kSlotNotSearched) << slot;
    EXPECT_EQ(r.nodes, 1);

    // The last card of the deal is forced too.
    PositionSpec last;
    last.hands = {{"Тп"}, {"2п"}, {"3п"}, {"4п"}};
    last.trickNo = 13;
    last.oddTricks = 6;
    last.evenTricks = 6;
    const SearchResult end = Search(MakePosition(last));
    EXPECT_EQ(end.row[1], kSlotForced);
    EXPECT_EQ(end.nodes, 1);
}

// From trick 11 on, and at trick 10 while following, nothing prunes: every
// legal card is searched to the end of the deal, exactly as plain minimax.
TEST_P(SearchRules, LateDecisionsSearchEveryLegalCardToTheEnd) {
    struct Case {
        int trickNo;
        int position;
    };
    const Case cases[] = {{10, 2}, {10, 3}, {10, 4}, {11, 1}, {11, 2}, {11, 3}, {11, 4}, {12, 1}, {12, 4}};
    for (const Case& c : cases)
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            const SearchPosition pos = RandomSearchPosition(seed * 7919 + c.trickNo, c.trickNo, c.position);
            const testing::MinimaxResult expected = testing::PlainMinimax(pos);
            const SearchResult r = Search(pos);
            EXPECT_EQ(r.row, expected.row)
                << "trick " << c.trickNo << " position " << c.position << " seed " << seed;
            EXPECT_EQ(r.nodes, expected.nodes) << "trick " << c.trickNo << " position " << c.position;
        }
}

// I cannot beat the trick: before trick 10 only my lowest card of the suit is
// tried; at trick 10 while following, every card of it is.
TEST_P(SearchRules, PruningStopsAtTrickTenWhileFollowing) {
    PositionSpec spec;
    spec.hands = {
        {"2ч", "3ч", "4ч", "Тп"}, {"5ч", "2п", "3п", "2б"}, {"Тч", "4п", "5п", "3б"}, {"8ч", "6п", "4б"}};
    spec.trick = {"Кч"};
    spec.trump = kSpades;
    spec.contract = 21;
    for (int trickNo : {9, 10}) {
        spec.trickNo = trickNo;
        spec.oddTricks = trickNo - 5;
        spec.evenTricks = 4;
        const SearchPosition pos = MakePosition(spec);
        const SearchResult r = Search(pos);
        const bool pruned = trickNo == 9;
        // Three hearts may be played, so none is forced, however few are tried.
        EXPECT_NE(r.row[SlotOf(pos, "2ч")], kSlotNotSearched);
        EXPECT_NE(r.row[SlotOf(pos, "2ч")], kSlotForced);
        EXPECT_EQ(r.row[SlotOf(pos, "3ч")] == kSlotNotSearched, pruned) << trickNo;
        EXPECT_EQ(r.row[SlotOf(pos, "4ч")] == kSlotNotSearched, pruned) << trickNo;
        EXPECT_EQ(r.row[SlotOf(pos, "Тп")], kSlotNotSearched); // must follow suit
    }
}

// Fourth hand, void in the suit partner is winning: no trump is tried unless
// nothing but trumps is left, and then only the lowest.
TEST_P(SearchRules, FourthHandDoesNotRuffPartnersTrick) {
    PositionSpec spec;
    spec.trump = kHearts;
    spec.contract = kFourHearts;
    spec.trickNo = 9;
    spec.oddTricks = 4;
    spec.evenTricks = 4;
    spec.trick = {"9п", "Тп", "2п"}; // partner (second) holds it with the ace
    spec.hands = {{"2ч", "5ч", "3б", "7б", "Вк"},
                  {"3ч", "4ч", "8б", "2к"},
                  {"6ч", "9б", "3к", "4к"},
                  {"7ч", "1б", "5к", "6к"}};
    SearchPosition pos = MakePosition(spec);
    SearchResult r = Search(pos);
    EXPECT_EQ(r.row[SlotOf(pos, "2ч")], kSlotNotSearched);
    EXPECT_EQ(r.row[SlotOf(pos, "5ч")], kSlotNotSearched);
    EXPECT_NE(r.row[SlotOf(pos, "3б")], kSlotNotSearched); // the lowest of each plain suit
    EXPECT_EQ(r.row[SlotOf(pos, "7б")], kSlotNotSearched);
    EXPECT_NE(r.row[SlotOf(pos, "Вк")], kSlotNotSearched);

    spec.hands[0] = {"2ч", "5ч", "8ч", "9ч", "1ч"};
    pos = MakePosition(spec);
    r = Search(pos);
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_EQ(r.row[slot] != kSlotNotSearched, slot == SlotOf(pos, "2ч")) << slot;

    // At no-trump every suit is a plain suit: only the lowest of each.
    spec.trump = kNoTrump;
    spec.contract = kOneNoTrump;
    spec.hands[0] = {"2ч", "5ч", "3б", "7б", "Вк"};
    pos = MakePosition(spec);
    r = Search(pos);
    for (const char* card : {"2ч", "3б", "Вк"}) EXPECT_NE(r.row[SlotOf(pos, card)], kSlotNotSearched) << card;
    for (const char* card : {"5ч", "7б"}) EXPECT_EQ(r.row[SlotOf(pos, card)], kSlotNotSearched) << card;
}

// I win the trick with any of my spades and then hold the top cards in every
// suit and the most trumps: the next node takes every trick at once.
TEST_P(SearchRules, AClaimablePositionIsValuedWithoutSearching) {
    PositionSpec spec;
    spec.trump = kHearts;
    spec.contract = kFourHearts;
    spec.trickNo = 9;
    spec.oddTricks = 4;
    spec.evenTricks = 4;
    spec.side = 1;
    spec.ownPile = {"2б", "3б", "4б", "5б", "6б", "7б", "8б", "9б",
                    "1б", "Вб", "Дб", "Кб", "Тб", "5к", "6к", "7к"};
    spec.otherPile = {"8к", "9к", "1к", "Вк", "Дк", "Кк", "Тк", "9п",
                      "1п", "Вп", "7ч", "8ч", "9ч", "1ч", "Вч", "Дч"};
    spec.trick = {"2п", "3п", "4п"};
    spec.hands = {{"Тп", "Кп", "Дп", "Тч", "Кч"},
                  {"5п", "6п", "2ч", "3ч"},
                  {"7п", "4ч", "5ч", "2к"},
                  {"8п", "6ч", "3к", "4к"}};
    const SearchPosition pos = MakePosition(spec);
    const SearchResult r = Search(pos);
    EXPECT_EQ(r.nodes, 4); // the root and one claiming node per spade

    CardList all = pos.ownPile;
    for (const char* c : {"2п", "3п", "4п", "Тп", "Кп", "Дп", "Тч", "Кч", "5п", "6п",
                          "2ч", "3ч", "7п", "4ч", "5ч", "2к", "8п", "6ч", "3к", "4к"})
        AppendToList(all, Card(c));
    const int claimed = DealScore(all, pos.otherPile, 1, kFourHearts, 9, 4).result;
    for (const char* spade : {"Тп", "Кп", "Дп"}) EXPECT_EQ(r.row[SlotOf(pos, spade)], claimed) << spade;
    EXPECT_EQ(r.row[SlotOf(pos, "Тч")], kSlotNotSearched);
}

TEST_P(SearchRules, QuickEstimatePlaysOutOnlySafeSuits) {
    // No trump: spades are not played out because one hand is out of them,
    // the hearts once; the other 12 tricks are shared 6 and 6.
    PositionSpec nt;
    nt.contract = kOneNoTrump;
    nt.hands = {{"Тп", "Кп", "Тч"}, {"2ч", "3ч", "2б"}, {"4ч", "3б", "4б"}, {"5ч", "5б", "6б"}};
    nt.trickNo = 11;
    int expected = DealScore(Pile({"Тч", "2ч", "4ч", "5ч"}), Pile({}), 1, kOneNoTrump, 7, 6).result;
    EXPECT_EQ(GetParam().quickEstimate(MakePosition(nt)), expected);

    // Tricks already taken count: of the 13, 11 are decided (5 and 5 taken,
    // the hearts' one), and the 2 left are shared.
    nt.oddTricks = 5;
    nt.evenTricks = 5;
    nt.trickNo = 11;
    expected = DealScore(Pile({"Тч", "2ч", "4ч", "5ч"}), Pile({}), 1, kOneNoTrump, 7, 6).result;
    EXPECT_EQ(GetParam().quickEstimate(MakePosition(nt)), expected);

    // Hearts trump: the trumps run while anyone has one, so both of mine win.
    PositionSpec suit = nt;
    suit.oddTricks = 0;
    suit.evenTricks = 0;
    suit.trump = kHearts;
    suit.contract = kFourHearts;
    suit.hands = {{"Тч", "Кч", "2п"}, {"3п", "4п", "5п"}, {"2ч", "6п", "7п"}, {"8п", "9п", "3б"}};
    suit.side = 2;
    // Seen from the defenders to move: my two trumps take the trump 2 along,
    // the 9 of spades takes one round of spades; the 10 left are shared.
    expected =
        DealScore(Pile({"Тч", "Кч", "2ч"}), Pile({"2п", "3п", "6п", "9п"}), 2, kFourHearts, 7, 6).result;
    EXPECT_EQ(GetParam().quickEstimate(MakePosition(suit)), expected);
}

// In a hopeless grand slam every card of the declarer can leave the defenders
// 95000 or more; the node then takes the lowest slot it searched.
TEST_P(SearchRules, HopelessNodesTakeTheirLowestSlot) {
    int seen = 0;
    for (std::uint64_t seed = 1; seed <= 400 && seen < 3; ++seed) {
        SearchPosition pos = RandomSearchPosition(seed, 11, 1 + static_cast<int>(seed % 4));
        pos.contract = kSevenNoTrump - 5 * static_cast<int>(seed % 2); // seven no-trump or seven hearts
        pos.trump = TrumpOfContract(pos.contract);
        for (int p = 1; p <= 4; ++p) {
            HandRankValues tags;
            tags.Fill(0);
            SortHandSlots(pos.hands[p].codes, pos.hands[p].ranks, tags, pos.trump);
        }
        const testing::MinimaxResult expected = testing::PlainMinimax(pos);
        if (expected.hopelessChoices == 0) continue;
        ++seen;
        const SearchResult r = Search(pos);
        EXPECT_EQ(r.row, expected.row) << "seed " << seed;
        EXPECT_EQ(r.nodes, expected.nodes) << "seed " << seed;
    }
    EXPECT_EQ(seen, 3);
}

FastSearch& SharedFastSearch() {
    static FastSearch fast;
    return fast;
}

INSTANTIATE_TEST_SUITE_P(
    BothImplementations, SearchRules,
    ::testing::Values(Engine{"Literal", LiteralSearchRoot,
                             [](const SearchPosition& p) { return QuickEstimate(LiteralRootPosition(p)); }},
                      Engine{"Fast", [](const SearchPosition& p) { return SharedFastSearch().Root(p); },
                             [](const SearchPosition& p) { return SharedFastSearch().QuickEstimate(p); }}),
    [](const ::testing::TestParamInfo<Engine>& info) { return info.param.name; });

} // namespace
} // namespace quor
