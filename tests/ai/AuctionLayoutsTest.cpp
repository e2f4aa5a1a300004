#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "ai/BiddingDecision.h"
#include "ai/expert/AuctionLayouts.h"
#include "core/AuctionRules.h"
#include "core/CardSets.h"
#include "core/PlayRules.h"
#include "core/Seats.h"

namespace quor {
namespace {

// A deal bid by the classic calls and played at random up to a given card,
// with the cards each place played written down on the way.
struct PlayedDeal {
    TGameState g;
    PlayedCards played;
    bool contract = false;
};

PlayedDeal BidAndPlay(std::uint64_t seed, int cardsPlayed) {
    std::mt19937_64 rng(seed);
    PlayedDeal d;
    TGameState& g = d.g;
    int deck[52];
    for (int k = 0; k < 52; ++k) deck[k] = k + 1;
    std::shuffle(deck, deck + 52, rng);
    for (int place = 1; place <= 4; ++place) {
        g.SeatAtPlace[place] = static_cast<Byte>(place);
        g.CardsLeft[place] = 13;
        for (int slot = 1; slot <= 13; ++slot) {
            const CardCode c = CardOfDeckNumber(deck[(place - 1) * 13 + slot - 1]);
            g.Hands[place][slot] = c;
            g.HandRanks[place][slot] = static_cast<Byte>(RankValue(c));
            g.HandTags[place][slot] = 0;
        }
        SortHand(g, place);
    }
    for (int seat = static_cast<int>(seed % 4) + 1; !AuctionClosed(g); seat = NextSeat(seat)) {
        WriteCall(g, seat, BiddingDecision(g, seat));
        RebuildLastCalls(g);
    }
    const ContractFound found = FindContract(g);
    if (!found.contract) return d;
    d.contract = true;
    g.Contract = static_cast<Byte>(found.contract);
    g.Declarer = static_cast<Byte>(found.declarerSeat);
    g.Dummy = static_cast<Byte>(Partner(found.declarerSeat));
    g.Trump = TrumpOfContract(found.contract);
    for (int place = 1; place <= 4; ++place) SortHand(g, place);
    g.TrickLeader = static_cast<Byte>(PlaceAfter(g.Declarer, 1));
    g.TrickPos = 1;
    for (int card = 0; card < cardsPlayed; ++card) {
        const int place = PlaceOfTrickPosition(g.TrickLeader, g.TrickPos);
        std::vector<int> legal;
        for (int slot = 1; slot <= 13; ++slot)
            if (!g.Hands[place][slot].IsNone() && (g.TrickPos == 1 || !IsWrongCard(g, place, slot)))
                legal.push_back(slot);
        const int slot = legal[rng() % legal.size()];
        d.played[place].push_back(g.Hands[place][slot]);
        --g.CardsLeft[place];
        PlaySlotAndGather(g, slot);
    }
    return d;
}

std::vector<CardCode> Sorted(std::vector<CardCode> cards) {
    std::sort(cards.begin(), cards.end(),
              [](CardCode a, CardCode b) { return DeckNumberOf(a) < DeckNumberOf(b); });
    return cards;
}

GuessedHands TrueLayout(const TGameState& g, const PlayRelations& rel) {
    GuessedHands h;
    h.first = SearchHand{g.Hands[rel.firstHidden], g.HandRanks[rel.firstHidden]};
    h.second = SearchHand{g.Hands[rel.secondHidden], g.HandRanks[rel.secondHidden]};
    return h;
}

// The piles are split back into the cards each place played, the real
// layout fits every call, and the layouts dealt fit the calls although many
// layouts dealt without the auction do not.
TEST(AuctionLayouts, ThePlayIsReadBackAndTheLayoutsFitTheCalls) {
    int checked = 0, unfitBlind = 0, blindLayouts = 0, fitChosen = 0, chosen = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const int cardsPlayed = static_cast<int>(seed * 7 % 48);
        const PlayedDeal d = BidAndPlay(seed, cardsPlayed);
        if (!d.contract) continue;
        const TGameState& g = d.g;
        const std::optional<PlayedCards> played = PlayedCardsOf(g);
        ASSERT_TRUE(played.has_value()) << "seed " << seed;
        for (int place = 1; place <= 4; ++place)
            EXPECT_EQ(Sorted((*played)[place]), Sorted(d.played[place]))
                << "seed " << seed << " place " << place;

        const int p = PlaceOfTrickPosition(g.TrickLeader, g.TrickPos);
        const PlayRelations rel = RelationsOf(g, p);
        const HiddenCards hidden = HiddenCardsOf(g, rel);
        AuctionLayouts layouts(g, hidden, 20 * 400);
        EXPECT_EQ(layouts.Misfits(TrueLayout(g, rel)), 0) << "seed " << seed;
        std::mt19937_64 random(seed);
        for (int k = 0; k < 20; ++k) {
            ++blindLayouts;
            unfitBlind += layouts.Misfits(DealHidden(hidden, g.Trump, random)) > 0 ? 1 : 0;
            const GuessedHands fitted = layouts.Deal(random, 400);
            ++chosen;
            fitChosen += layouts.Misfits(fitted) == 0 ? 1 : 0;
        }
        // With the decision's tries spent, the layout is the first one dealt.
        AuctionLayouts spent(g, hidden, 0);
        std::mt19937_64 a(seed), b(seed);
        EXPECT_EQ(spent.Deal(a, 400).first.codes, DealHidden(hidden, g.Trump, b).first.codes);
        ++checked;
    }
    EXPECT_GT(checked, 25);
    EXPECT_GT(unfitBlind, blindLayouts / 4); // the calls tell a lot
    EXPECT_GT(fitChosen, chosen * 9 / 10);
}

// Piles that no sequence of tricks can give are refused, not misread.
TEST(AuctionLayouts, PilesThatNoPlayGivesAreRefused) {
    PlayedDeal d = BidAndPlay(3, 12);
    ASSERT_TRUE(d.contract);
    ASSERT_TRUE(PlayedCardsOf(d.g).has_value());
    // A trick moved to the other side's pile whole: its winner is not of that side.
    TGameState g = d.g;
    // The pile that holds the first trick starts with the first card of every place.
    const auto holdsFirstTrick = [&](int team) {
        std::vector<CardCode> head(g.TakenTricks[team].begin(), g.TakenTricks[team].begin() + 4);
        for (int place = 1; place <= 4; ++place)
            if (std::find(head.begin(), head.end(), d.played[place][0]) == head.end()) return false;
        return true;
    };
    const int from = holdsFirstTrick(1) ? 1 : 2;
    ASSERT_TRUE(holdsFirstTrick(from));
    CardList& a = g.TakenTricks[from];
    CardList& b = g.TakenTricks[3 - from];
    std::vector<CardCode> moved(a.begin(), a.begin() + 4);
    std::vector<CardCode> rest;
    for (auto it = a.begin() + 4; it != a.end(); ++it)
        if (!it->IsNone()) rest.push_back(*it);
    std::vector<CardCode> other;
    for (const CardCode& c : b)
        if (!c.IsNone()) other.push_back(c);
    a.Fill(kNoCard);
    b.Fill(kNoCard);
    for (std::size_t i = 0; i < rest.size(); ++i) a[static_cast<int>(i) + 1] = rest[i];
    for (std::size_t i = 0; i < moved.size(); ++i) b[static_cast<int>(i) + 1] = moved[i];
    for (std::size_t i = 0; i < other.size(); ++i) b[static_cast<int>(i) + 5] = other[i];
    EXPECT_FALSE(PlayedCardsOf(g).has_value());
    // A pile that is not whole tricks.
    g = d.g;
    for (int i = 52; i >= 1; --i)
        if (!g.TakenTricks[from][i].IsNone()) {
            g.TakenTricks[from][i] = kNoCard;
            break;
        }
    EXPECT_FALSE(PlayedCardsOf(g).has_value());
}

} // namespace
} // namespace quor
