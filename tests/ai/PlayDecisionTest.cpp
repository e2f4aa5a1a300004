/*
 * Checks the card-play decision through small helpers: Deal builds a seeded deal with the contract
 * set and the opening lead due, PlayCards advances it by always playing the first legal slot, and
 * FakeSearch stands in for the search with a fixed row and a shared call counter. With these,
 * sample counts, totals and the chosen slot can be predicted exactly. RecordingObserver keeps the
 * observer callbacks in order. Further tests cover the third-hand shortcut, the dealing of unseen
 * cards by DealHidden and HiddenCardsOf, and ComputerPlayers' forced plays and seeded
 * repeatability.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ai/ComputerPlayers.h"
#include "ai/PlayDecision.h"
#include "core/CardSets.h"
#include "core/PlayRules.h"
#include "core/Seats.h"
#include "core/Shuffle.h"

namespace quor {
namespace {

constexpr int kFourHearts = 19;
constexpr int kThreeNoTrump = 15;

// A deal from a seeded shuffle, the contract fixed and the first lead due.
TGameState Deal(std::uint64_t seed, int contract, int declarer) {
    TGameState g;
    GameRandom random = MakeGameRandom(seed);
    ShuffleDeck(g, random);
    g.Contract = static_cast<Byte>(contract);
    g.Declarer = static_cast<Byte>(declarer);
    g.Dummy = static_cast<Byte>(Partner(declarer));
    g.Trump = TrumpOfContract(contract);
    // A contract of level n needs n + 6 tricks, so level 4 needs 10.
    g.TricksNeeded = static_cast<Byte>(BidLevel(contract) + 6);
    for (int place = 1; place <= 4; ++place) {
        for (int slot = 1; slot <= 13; ++slot) {
            // The dealt cards form one run of 52; place k takes entries (k-1)*13+1 to k*13, then
            // its hand is sorted so slots follow SortHand's order.
            g.Hands[place][slot] = g.DealtCards[(place - 1) * 13 + slot];
            g.HandRanks[place][slot] = g.DealtRanks[(place - 1) * 13 + slot];
            g.HandTags[place][slot] = 0;
        }
        SortHand(g, place);
    }
    // The opening lead falls to the seat after the declarer, at the first position of the first
    // trick.
    g.TrickLeader = static_cast<Byte>(NextSeat(declarer));
    g.TrickPos = 1;
    g.TrickNo = 1;
    return g;
}

int PlaceToPlay(const TGameState& g) {
    return PlaceOfTrickPosition(g.TrickLeader, g.TrickPos);
}

// Plays a slot of the place due, with the card accounting, and gathers a
// complete trick at once.
void Play(TGameState& g, int slot) {
    PlaySlotAndGather(g, slot);
}

// Scans the hand in slot order and returns the first slot IsWrongCard accepts; if none is found,
// including an empty hand, it falls back to slot 1.
int LowestLegalSlot(const TGameState& g) {
    const int place = PlaceToPlay(g);
    for (int slot = 1; slot <= g.CardsLeft[place]; ++slot)
        if (!IsWrongCard(g, place, slot)) return slot;
    return 1;
}

// Plays the lowest legal card until n cards have gone.
void PlayCards(TGameState& g, int n) {
    // Being deterministic, this makes a seed and a card count fix the position exactly.
    for (int i = 0; i < n; ++i) Play(g, LowestLegalSlot(g));
}

// Events and progress percents are kept apart so a test can compare each as one exact sequence.
class RecordingObserver : public IThinkingObserver {
  public:
    void ThinkingStarted() override { events.push_back("started"); }
    void ThinkingProgress(int percent) override { progress.push_back(percent); }
    void ThinkingFinished() override { events.push_back("finished"); }
    void ThirdHandRuleApplied() override { events.push_back("third hand"); }
    std::vector<std::string> events;
    std::vector<int> progress;
};

// Skips the empty codes, so the size is the number of cards the hand holds.
std::vector<CardCode> ListOfHand(const SearchHand& hand) {
    std::vector<CardCode> cards;
    for (const CardCode& c : hand.codes)
        if (!c.IsNone()) cards.push_back(c);
    return cards;
}

// A search that gives fixed values and counts its calls.
struct FakeSearch {
    // The same row is returned for every sampled position, so each slot's total is the number of
    // samples times its row value.
    OneBased<int, 13> row;
    // Copies of one FakeSearch share this counter, so with several workers it sums the calls of
    // all of them; it is atomic because those calls may come from different threads.
    std::atomic<int>* calls;
    SearchResult operator()(const SearchPosition&) const {
        ++*calls;
        SearchResult r;
        r.row = row;
        return r;
    }
};

// Slots past the given values stay kSlotNotSearched; Row({1}) sets slot 1 alone.
OneBased<int, 13> Row(std::initializer_list<int> values) {
    OneBased<int, 13> row;
    row.Fill(kSlotNotSearched);
    int slot = 1;
    for (int v : values) row[slot++] = v;
    return row;
}

TEST(PlayDecision, OneCardLeftPlaysSlotOneWithoutSampling) {
    TGameState g = Deal(11, kFourHearts, 1);
    // 49 cards gone leave each place one card, so no search is called and no progress is reported.
    PlayCards(g, 12 * 4 + 1); // the last trick, its lead made
    std::atomic<int> calls = 0;
    const std::vector<SearchFunction> search = {FakeSearch{Row({1}), &calls}};
    RecordingObserver observer;
    const PlayChoice choice = PlayDecision(g, PlaceToPlay(g), 1, search, &observer);
    EXPECT_EQ(choice.slot, 1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(observer.events, (std::vector<std::string>{"started", "finished"}));
    EXPECT_TRUE(observer.progress.empty());
}

TEST(PlayDecision, GreatestTotalOfTheLegalSlotsAndTheLaterSlotOnATie) {
    TGameState g = Deal(12, kFourHearts, 2);
    // Sixteen cards gone make it trick 5, and at nine cards the decision takes 15 samples, which
    // the expectations below rely on.
    PlayCards(g, 4 * 4); // trick 5, nine cards each
    const int p = PlaceToPlay(g);
    ASSERT_EQ(g.CardsLeft[p], 9);
    struct Case {
        const char* name;
        OneBased<int, 13> row;
        int slot;
    };
    // Ties go to the later slot: slots 4 and 9 both total 15 × 400 = 6000, and 9 is chosen. A
    // not-searched slot is passed over, so -30 beats -50.
    const Case cases[] = {
        {"the greatest", Row({-50, 200, 30, 10, -5, 0, 0, 0, 0}), 2},
        {"equal totals of slots 4 and 9", Row({-50, 20, 30, 400, -5, 0, 0, 0, 400}), 9},
        {"slots not searched never count", Row({-50, kSlotNotSearched, -30}), 3},
        {"a forced card", Row({kSlotNotSearched, kSlotNotSearched, kSlotForced}), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<int> calls = 0;
        const std::vector<SearchFunction> search = {FakeSearch{c.row, &calls}};
        const PlayChoice choice = PlayDecision(g, p, 5, search, nullptr);
        EXPECT_EQ(choice.slot, c.slot);
        EXPECT_EQ(calls, 15);
        // For example, the first case totals 15 × 200 = 3000 on slot 2.
        EXPECT_EQ(choice.totals[c.slot], 15 * c.row[c.slot]);
    }
}

TEST(PlayDecision, SamplesAndProgressByCardsLeft) {
    struct Case {
        int cardsPlayed;
        int samples;
        std::vector<int> progress;
    };
    // Thirteen cards in hand give 5 samples and six give 8; progress is k × 100 / samples rounded,
    // halves to even, so 12.5 → 12 and 37.5 → 38.
    const Case cases[] = {
        {0, 5, {20, 40, 60, 80, 100}},
        {7 * 4, 8, {12, 25, 38, 50, 62, 75, 88, 100}}, // halves go to the even neighbour
        {11 * 4, 100, {}},
    };
    for (const Case& c : cases)
        for (int workers : {1, 2}) {
            SCOPED_TRACE(std::to_string(c.samples) + " samples, " + std::to_string(workers) + " workers");
            TGameState g = Deal(13, kThreeNoTrump, 3);
            PlayCards(g, c.cardsPlayed);
            std::atomic<int> calls = 0;
            // Every worker copy counts into the same counter, so the sample count must not depend
            // on the number of workers.
            const std::vector<SearchFunction> searches(workers, FakeSearch{Row({1, 2}), &calls});
            RecordingObserver observer;
            PlayDecision(g, PlaceToPlay(g), 9, searches, &observer);
            EXPECT_EQ(calls, c.samples);
            ASSERT_EQ(observer.progress.size(), static_cast<std::size_t>(c.samples));
            if (!c.progress.empty()) {
                EXPECT_EQ(observer.progress, c.progress);
            }
            EXPECT_EQ(observer.progress.back(), 100);
            EXPECT_EQ(observer.events, (std::vector<std::string>{"started", "finished"}));
        }
}

// Trick 11 of four hearts by West, dummy East. The dummy led the five of
// spades and has no spade left but a trump; South followed with the seven.
class ThirdHand : public ::testing::Test {
  protected:
    // Places 1 and 2 still hold three cards and places 3 and 4 two after playing; with two cards
    // laid, place 1 is due third in the trick.
    ThirdHand() {
        g.Contract = kFourHearts;
        g.Declarer = 1;
        g.Dummy = 3;
        g.Trump = kHearts;
        g.TrickNo = 11;
        g.TrickLeader = 3;
        Hand(1, {"Тп", "2п", "4б"});
        Hand(2, {"3п", "6б", "7б"});
        Hand(3, {"2ч", "3б"});
        Hand(4, {"9п", "5б"});
        Lay({"5п", "7п"});
    }
    // Clears the place, fills slots 1 upward from the texts and sorts, so slot numbers follow
    // SortHand and not the order given.
    void Hand(int place, std::initializer_list<const char*> cards) {
        ClearHand(g, place);
        int slot = 1;
        for (const char* text : cards) {
            const CardCode c = *CardFromUtf8(text);
            g.Hands[place][slot] = c;
            g.HandRanks[place][slot] = static_cast<Byte>(RankValue(c));
            g.HandTags[place][slot++] = 0;
        }
        SortHand(g, place);
    }
    void Lay(std::initializer_list<const char*> cards) {
        g.TrickCards.Fill(kNoCard);
        g.TrickRanks.Fill(kEmptyRank);
        int pos = 1;
        for (const char* text : cards) {
            g.TrickCards[pos] = *CardFromUtf8(text);
            g.TrickRanks[pos] = static_cast<Byte>(RankValue(g.TrickCards[pos]));
            // A card on the table can be in no hand, so every place's CannotHold list gets it.
            for (int p = 1; p <= 4; ++p) AddToList(g.CannotHold[p], g.TrickCards[pos]);
            ++pos;
        }
        // The position due is one past the last laid card: 3 after two cards.
        g.TrickPos = static_cast<Byte>(pos);
        g.SuitLed = g.TrickCards[1].suit;
    }
    TGameState g;
};

// The decision is made without calling the search, and the observer hears the rule between started
// and finished.
TEST_F(ThirdHand, DeclarerPlaysItsTopCardWithoutSampling) {
    std::atomic<int> calls = 0;
    const std::vector<SearchFunction> search = {FakeSearch{Row({1, 2, 3}), &calls}};
    RecordingObserver observer;
    const PlayChoice choice = PlayDecision(g, 1, 3, search, &observer);
    EXPECT_TRUE(choice.thirdHandRule);
    EXPECT_EQ(g.Hands[1][choice.slot], *CardFromUtf8("Тп"));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(observer.events, (std::vector<std::string>{"started", "third hand", "finished"}));
}

// Each scope breaks one condition; scopes that change g through Hand restore the original hand
// before leaving, the others work on a copy.
TEST_F(ThirdHand, AppliesOnlyWhenEveryConditionHolds) {
    EXPECT_NE(ThirdHandSlot(g, 1), 0);
    {
        SCOPED_TRACE("no trump");
        TGameState h = g;
        h.Trump = kNoTrump;
        h.Contract = kThreeNoTrump;
        EXPECT_EQ(ThirdHandSlot(h, 1), 0);
    }
    {
        SCOPED_TRACE("the defenders' third hand");
        TGameState h = g;
        h.Declarer = 2;
        h.Dummy = 4;
        EXPECT_EQ(ThirdHandSlot(h, 1), 0);
    }
    {
        SCOPED_TRACE("partner still holds the suit led");
        Hand(3, {"2ч", "8п"});
        EXPECT_EQ(ThirdHandSlot(g, 1), 0);
        Hand(3, {"2ч", "3б"});
    }
    {
        SCOPED_TRACE("partner holds no trump");
        Hand(3, {"8б", "3б"});
        EXPECT_EQ(ThirdHandSlot(g, 1), 0);
        Hand(3, {"2ч", "3б"});
    }
    {
        SCOPED_TRACE("the second card is a trump");
        TGameState h = g;
        h.TrickCards[2] = *CardFromUtf8("3ч");
        h.TrickRanks[2] = 2;
        EXPECT_EQ(ThirdHandSlot(h, 1), 0);
    }
    {
        SCOPED_TRACE("the left-hand opponent is known to be void");
        TGameState h = g;
        // Listing all thirteen spades as cards place 2 cannot hold is what marks it void in
        // spades.
        for (int r = 1; r <= 13; ++r) AddToList(h.CannotHold[2], CardCode{RankCharOfValue(r), kSpades});
        EXPECT_EQ(ThirdHandSlot(h, 1), 0);
    }
    {
        SCOPED_TRACE("nobody can beat the trick");
        Hand(4, {"6п", "5б"});
        EXPECT_EQ(ThirdHandSlot(g, 1), 0);
        Hand(4, {"9п", "5б"});
    }
    {
        SCOPED_TRACE("an opponent can beat my top card");
        Hand(1, {"Кп", "2п", "4б"});
        Hand(2, {"Тп", "6б", "7б"});
        EXPECT_EQ(ThirdHandSlot(g, 1), 0);
    }
}

// A moment of a played-forward deal at which a hidden place of the player due
// has shown out of a suit of which cards are still unseen.
struct VoidMoment {
    // The position, the place due, which of its two hidden places has shown out, and the suit.
    TGameState g;
    int p = 0;
    int voidPlace = 0;
    char voidSuit = 0;
};

// Tries seeds from 1 upward, each playing at most 40 cards; a suit counts as shown out when all 13
// of its cards are in the place's CannotHold. The place due must still hold six cards and the
// other hidden hand two of that suit, so the constraint decides where real cards go. It never
// returns if no seed qualifies.
VoidMoment FindVoidMoment() {
    for (std::uint64_t seed = 1;; ++seed) {
        TGameState g = Deal(seed, kFourHearts, 1);
        for (int card = 0; card < 40; ++card) {
            const int p = PlaceToPlay(g);
            const PlayRelations rel = RelationsOf(g, p);
            for (int place : {rel.firstHidden, rel.secondHidden})
                for (char suit : kDeckSuits) {
                    const bool shownOut =
                        std::count_if(g.CannotHold[place].begin(), g.CannotHold[place].end(),
                                      [suit](CardCode c) { return c.suit == suit; }) == 13;
                    const int other = place == rel.firstHidden ? rel.secondHidden : rel.firstHidden;
                    if (shownOut && g.CardsLeft[p] >= 6 && CountOfSuit(g.Hands[other], suit) >= 2)
                        return VoidMoment{g, p, place, suit};
                }
            Play(g, LowestLegalSlot(g));
        }
    }
}

TEST(DealHidden, AVoidHiddenPlaceNeverGetsItsSuit) {
    const VoidMoment m = FindVoidMoment();
    const PlayRelations rel = RelationsOf(m.g, m.p);
    // Taken once from the fixed position; each sample below deals from the same HiddenCards with
    // its own generator.
    const HiddenCards hidden = HiddenCardsOf(m.g, rel);
    const int other = m.voidPlace == rel.firstHidden ? rel.secondHidden : rel.firstHidden;
    // Deck numbers of the cards the two hidden places really hold, the set every sample must deal
    // out again.
    std::set<int> unknown;
    for (int place : {rel.firstHidden, rel.secondHidden})
        for (int slot = 1; slot <= m.g.CardsLeft[place]; ++slot)
            unknown.insert(DeckNumberOf(m.g.Hands[place][slot]));

    for (int s = 1; s <= 2000; ++s) {
        std::mt19937_64 random = SampleRandom(77, s);
        const GuessedHands guessed = DealHidden(hidden, m.g.Trump, random);
        const SearchHand& voidHand = m.voidPlace == rel.firstHidden ? guessed.first : guessed.second;
        const SearchHand& otherHand = m.voidPlace == rel.firstHidden ? guessed.second : guessed.first;
        ASSERT_EQ(CountOfSuit(voidHand.codes, m.voidSuit), 0) << "sample " << s;
        // All unseen cards of the void suit must land in the other hand, so its count equals the
        // real one.
        ASSERT_EQ(CountOfSuit(otherHand.codes, m.voidSuit), CountOfSuit(m.g.Hands[other], m.voidSuit));
        // Each hand its own number of cards, together exactly the unseen cards.
        std::set<int> dealt;
        for (const SearchHand* hand : {&guessed.first, &guessed.second})
            for (int slot = 1; slot <= 13; ++slot)
                if (!hand->codes[slot].IsNone()) dealt.insert(DeckNumberOf(hand->codes[slot]));
        ASSERT_EQ(dealt, unknown);
        ASSERT_EQ(ListOfHand(guessed.first).size(), static_cast<std::size_t>(m.g.CardsLeft[rel.firstHidden]));
        ASSERT_EQ(ListOfHand(guessed.second).size(),
                  static_cast<std::size_t>(m.g.CardsLeft[rel.secondHidden]));
    }
}

// Eight unseen cards, four to each hidden hand. The first cannot hold c[0] and
// c[1] (a suit it has shown out of), the second cannot hold c[2].
struct SmallLayoutCase {
    std::vector<CardCode> c;
    HiddenCards hidden;
    // Only the second hand may take c[0] and c[1], only the first may take c[2], and c[3] to c[7]
    // may go to either.
    SmallLayoutCase() {
        for (const char* text : {"2п", "5п", "Кк", "3б", "9б", "Дб", "4ч", "Тч"})
            c.push_back(*CardFromUtf8(text));
        hidden.firstCount = hidden.secondCount = 4;
        hidden.onlySecond = {c[0], c[1]};
        hidden.onlyFirst = {c[2]};
        hidden.either = {c[3], c[4], c[5], c[6], c[7]};
    }
    bool FirstMayHold(int i) const { return i != 0 && i != 1; }
    bool SecondMayHold(int i) const { return i != 2; }
    // The first hand of a layout as a bit set over c.
    int Key(const std::vector<CardCode>& first) const {
        // Sets bit i for c[i]; a hand of c[2], c[3], c[4] and c[5], for example, gives 4 + 8 + 16
        // + 32 = 60.
        int key = 0;
        for (const CardCode card : first) key |= 1 << (std::find(c.begin(), c.end(), card) - c.begin());
        return key;
    }
};

// The dealing as first described: draw the first hand from its pool until the
// rest fits the second.
std::vector<CardCode> RejectionDeal(const SmallLayoutCase& t, std::mt19937_64& random) {
    // The pool is c[2] to c[7]. Drawing with replacement until four differ picks each four-card
    // subset of it equally often, and a draw is kept only if what is left suits the second hand,
    // that is if it contains c[2].
    std::vector<int> pool1;
    for (int i = 0; i < 8; ++i)
        if (t.FirstMayHold(i)) pool1.push_back(i);
    for (;;) {
        std::set<int> first;
        while (first.size() < 4)
            first.insert(pool1[std::uniform_int_distribution<std::size_t>(0, pool1.size() - 1)(random)]);
        bool fits = true;
        for (int i = 0; i < 8; ++i)
            if (!first.count(i) && !t.SecondMayHold(i)) fits = false;
        if (!fits) continue;
        std::vector<CardCode> hand;
        for (int i : first) hand.push_back(t.c[i]);
        return hand;
    }
}

TEST(DealHidden, EveryLayoutThatFitsIsEquallyLikelyAsWithRedealing) {
    const SmallLayoutCase t;
    // All layouts that fit, by brute force over the 70 ways to pick four of eight.
    std::set<int> fitting;
    // Four-card keys from 0 to 255 are the 70 hands; those that fit must hold c[2] and three of
    // c[3] to c[7], C(5,3) = 10 of them.
    for (int key = 0; key < 256; ++key) {
        if (std::popcount(static_cast<unsigned>(key)) != 4) continue;
        bool fits = true;
        for (int i = 0; i < 8; ++i) fits = fits && ((key >> i & 1) ? t.FirstMayHold(i) : t.SecondMayHold(i));
        if (fits) fitting.insert(key);
    }
    ASSERT_EQ(fitting.size(), 10u);

    const int n = 20000;
    std::map<int, int> direct, redealt;
    std::mt19937_64 reference(99);
    for (int s = 1; s <= n; ++s) {
        std::mt19937_64 random = SampleRandom(2024, s); // a fresh generator per sample, as in a decision
        // DealHidden gets a fresh generator per sample, while the redealing draws all its samples
        // from one generator seeded 99.
        ++direct[t.Key(ListOfHand(DealHidden(t.hidden, kHearts, random).first))];
        ++redealt[t.Key(RejectionDeal(t, reference))];
    }
    // Expected n/10 = 2000 each with a standard deviation of about 42.
    for (const auto* counts : {&direct, &redealt}) {
        EXPECT_EQ(counts->size(), fitting.size());
        for (const auto& [key, count] : *counts) {
            EXPECT_TRUE(fitting.count(key)) << "layout " << key;
            // Each layout has probability 1/10, so the deviation is √(20000 × 0.1 × 0.9) ≈ 42; 250
            // allows about six of them.
            EXPECT_NEAR(count, n / 10, 250) << "layout " << key;
        }
    }
}

TEST(HiddenCards, AnInconsistentStateIsReportedNotLoopedOn) {
    TGameState g = Deal(5, kFourHearts, 1);
    // After four cards the first trick is complete and the second lead is due.
    PlayCards(g, 4);
    const int p = PlaceToPlay(g);
    const PlayRelations rel = RelationsOf(g, p);
    // Both hidden places claimed void in spades while spades are unseen.
    for (int place : {rel.firstHidden, rel.secondHidden})
        for (int r = 1; r <= 13; ++r) AddToList(g.CannotHold[place], CardCode{RankCharOfValue(r), kSpades});
    EXPECT_THROW(HiddenCardsOf(g, rel), std::runtime_error);
}

// A position of a played-forward deal in which the player due follows suit
// with its only card of the suit led, late enough for a quick search.
TGameState ForcedFollow(int& slot) {
    // Tries seeds from 1 upward, plays eight tricks, then looks through up to 12 more cards for a
    // follower holding exactly one card of the suit led. With only one such card, the highest of
    // the suit is that card, and its slot is passed back through the reference.
    for (std::uint64_t seed = 1;; ++seed) {
        TGameState g = Deal(seed, kFourHearts, 2);
        PlayCards(g, 8 * 4);
        for (int card = 0; card < 12; ++card) {
            const int p = PlaceToPlay(g);
            if (g.TrickPos > 1 && CountOfSuit(g.Hands[p], g.SuitLed) == 1) {
                slot = SlotOfCard(g.Hands[p], HighestCardOfSuit(g.Hands[p], g.HandRanks[p], g.SuitLed));
                return g;
            }
            Play(g, LowestLegalSlot(g));
        }
    }
}

TEST(ComputerPlayers, ASingleLegalCardIsPlayed) {
    int forced = 0;
    const TGameState g = ForcedFollow(forced);
    ComputerPlayers players(1, 1);
    const PlayChoice choice = players.ChoosePlay(g, PlaceToPlay(g), nullptr);
    EXPECT_EQ(choice.slot, forced);
    // Every sample scored the forced slot kSlotForced, and the legal flags mark only that slot.
    EXPECT_EQ(choice.totals[forced], choice.samples * kSlotForced);
    for (int slot = 1; slot <= 13; ++slot) EXPECT_EQ(choice.legal[slot], slot == forced) << "slot " << slot;
}

TEST(ComputerPlayers, TheSameSeedGivesTheSameDecisionOnOneOrTwoThreads) {
    TGameState g = Deal(21, kFourHearts, 4);
    // Thirty-seven cards gone put the lead of trick 10 on the table, where a decision takes 10
    // samples.
    PlayCards(g, 9 * 4 + 1);
    const int p = PlaceToPlay(g);
    // The two one-thread players with 42 must agree with each other and with the two-thread
    // player; 43 differs only in its first argument.
    ComputerPlayers one(42, 1), again(42, 1), two(42, 2), other(43, 1);
    const PlayChoice a = one.ChoosePlay(g, p, nullptr);
    const PlayChoice b = again.ChoosePlay(g, p, nullptr);
    const PlayChoice c = two.ChoosePlay(g, p, nullptr);
    EXPECT_EQ(a.samples, 10);
    EXPECT_EQ(a.slot, b.slot);
    EXPECT_EQ(a.totals, b.totals);
    EXPECT_EQ(a.slot, c.slot);
    EXPECT_EQ(a.totals, c.totals);
    // Another seed deals other layouts: the totals differ somewhere.
    EXPECT_NE(a.totals, other.ChoosePlay(g, p, nullptr).totals);
    // A second decision of the same players draws a new seed.
    EXPECT_NE(a.totals, one.ChoosePlay(g, p, nullptr).totals);
}

} // namespace
} // namespace quor
