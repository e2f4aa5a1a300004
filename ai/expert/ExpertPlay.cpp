#include "ai/expert/ExpertPlay.h"

#include "ai/expert/AuctionLayouts.h"
#include "core/PlayRules.h"

namespace quor {

namespace {
// Cards this far below a layout's best are only bounded there: the sums of
// the close cards decide.
constexpr int kRootMargin = 300;
// The nodes of one decision, shared out over its layouts: about 30 ms on this
// machine's slower core, whatever the layouts.
constexpr std::int64_t kDecisionNodes = 300000;
// Layouts dealt per sample in search of one that fits the calls, past them
// the one that fits the most calls is searched; and per decision.
constexpr int kTriesPerLayout = 100;
constexpr int kTriesPerDecision = 1000;
} // namespace

ExpertEffort ExpertEffortFor(int cardsLeft) {
    // Late in the deal the whole rest is searched for every layout; early the
    // reach is shorter so that a card stays well under a tenth of a second.
    if (cardsLeft <= 4) return {40, 13};
    if (cardsLeft == 5) return {30, 13};
    if (cardsLeft >= 11) return {5, 2};
    return {cardsLeft <= 7 ? 12 : 10, 2};
}

PlayChoice ExpertPlayDecision(const TGameState& g, int p, std::uint64_t decisionSeed, ExpertSearch& search,
                              IThinkingObserver* observer) {
    if (observer) observer->ThinkingStarted();
    PlayChoice choice;
    choice.totals.Fill(0);
    choice.legal.Fill(false);
    choice.slot = FirstLegalSlot(g, p);
    int legalCount = 0;
    for (int slot = 1; slot <= 13; ++slot)
        if (!g.Hands[p][slot].IsNone() && (g.TrickPos == 1 || !IsWrongCard(g, p, slot))) ++legalCount;
    if (legalCount > 1) {
        const PlayRelations rel = RelationsOf(g, p);
        const HiddenCards hidden = HiddenCardsOf(g, rel);
        const ExpertEffort effort = ExpertEffortFor(g.CardsLeft[p]);
        choice.samples = effort.samples;
        AuctionLayouts fitting(g, hidden, kTriesPerDecision);
        search.Clear();
        for (int s = 1; s <= effort.samples; ++s) {
            if (observer) observer->ThinkingProgress(100 * s / effort.samples);
            std::mt19937_64 random = SampleRandom(decisionSeed, s);
            const GuessedHands guessed = fitting.Deal(random, kTriesPerLayout);
            const SearchResult r = search.Root(RootPosition(g, rel, guessed), effort.reachTricks, kRootMargin,
                                               kDecisionNodes / effort.samples);
            for (int slot = 1; slot <= 13; ++slot)
                if (r.row[slot] != kSlotNotSearched) {
                    choice.totals[slot] += r.row[slot];
                    choice.legal[slot] = true;
                }
        }
        bool found = false;
        for (int slot = 1; slot <= 13; ++slot)
            if (choice.legal[slot] && (!found || choice.totals[slot] > choice.totals[choice.slot])) {
                choice.slot = slot;
                found = true;
            }
    }
    if (observer) observer->ThinkingFinished();
    return choice;
}

} // namespace quor
