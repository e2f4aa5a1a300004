/*
 * Chooses the card a computer place plays. PlayDecision first tries the fixed third-hand rule.
 * Otherwise RelationsOf names the open and hidden places, and HiddenCardsOf splits the unseen
 * cards into those only one hidden hand may hold and those either may hold. RunSamples then, for
 * each sample, deals a layout with SampleRandom and DealHidden, builds a RootPosition and searches
 * it. The per-slot values of all samples are added, and the highest total among valued slots wins.
 * A sample's generator depends only on the decision seed and the sample number, so the outcome
 * does not depend on how many threads run the samples.
 */
#include "ai/PlayDecision.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "core/CardSets.h"
#include "core/PlayRules.h"
#include "core/Seats.h"

namespace quor {

namespace {

// A row entry with this value marks a slot the search did not value; such a slot is not marked
// legal by that sample.
constexpr int kNoValue = kSlotNotSearched;

// round(100 s / n), halves to the even neighbour.
int Percent(int s, int n) {
    // Integer quotient plus a rounding step from twice the remainder. For s=1, n=8: q=12 and
    // twiceRest=8, a tie with even q, so 12. For s=3, n=8: q=37, a tie with odd q, so 38. n must
    // not be zero.
    const int q = 100 * s / n;
    const int twiceRest = 2 * (100 * s % n);
    if (twiceRest > n || (twiceRest == n && q % 2 == 1)) return q + 1;
    return q;
}

// A uniform integer in 0..n-1 without modulo bias, the same on every platform.
std::uint64_t UniformBelow(std::mt19937_64& random, std::uint64_t n) {
    // Unsigned wrap makes 0 - n equal 2^64 - n, which has the same remainder by n as 2^64.
    // Accepting only x at or above it leaves a multiple of n accepted values, so x % n is uniform.
    // For n=3 the threshold is 1, and only x=0 is drawn again. n must be positive.
    const std::uint64_t threshold = (0 - n) % n; // 2^64 mod n
    for (;;) {
        const std::uint64_t x = random();
        if (x >= threshold) return x % n;
    }
}

// Scrambles x with an add, shifts and multiplies, so nearby inputs such as consecutive sample
// numbers give unrelated outputs.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Fills slots from 1 with all of a, then with b[bFrom, bTo); later slots stay empty, so the two
// parts together must not exceed 13 cards. The tags array only serves the sort and is dropped.
SearchHand HandOf(const std::vector<CardCode>& a, const std::vector<CardCode>& b, std::size_t bFrom,
                  std::size_t bTo, char trump) {
    SearchHand hand;
    HandRankValues tags;
    hand.codes.Fill(kNoCard);
    hand.ranks.Fill(kEmptyRank);
    tags.Fill(kEmptyRank);
    int slot = 1;
    auto put = [&](CardCode c) {
        hand.codes[slot] = c;
        hand.ranks[slot] = static_cast<Byte>(RankValue(c));
        tags[slot] = 0;
        ++slot;
    };
    for (const CardCode c : a) put(c);
    for (std::size_t i = bFrom; i < bTo; ++i) put(b[i]);
    SortHandSlots(hand.codes, hand.ranks, tags, trump);
    return hand;
}

// Calls ThinkingFinished however the decision ends.
class ThinkingScope {
  public:
    explicit ThinkingScope(IThinkingObserver* observer) : observer_(observer) {
        if (observer_) observer_->ThinkingStarted();
    }
    // Because this runs in the destructor, the observer also hears of the end when HiddenCardsOf
    // or a search throws. Copying is deleted so the end is reported once.
    ~ThinkingScope() {
        if (observer_) observer_->ThinkingFinished();
    }
    ThinkingScope(const ThinkingScope&) = delete;
    ThinkingScope& operator=(const ThinkingScope&) = delete;
    void Progress(int percent) const {
        if (observer_) observer_->ThinkingProgress(percent);
    }
    void ThirdHandRule() const {
        if (observer_) observer_->ThirdHandRuleApplied();
    }

  private:
    IThinkingObserver* observer_;
};

// Holds its inputs by reference. RunSamples joins every thread before returning, so the references
// outlive every use.
struct SampleJob {
    const TGameState& g;
    const PlayRelations& rel;
    const HiddenCards& hidden;
    std::uint64_t seed;

    SearchResult Run(int sample, const SearchFunction& search) const {
        // The layout depends only on seed and sample, not on the thread that runs it.
        std::mt19937_64 random = SampleRandom(seed, sample);
        const GuessedHands guessed = DealHidden(hidden, g.Trump, random);
        return search(RootPosition(g, rel, guessed));
    }
};

// Every sample's result, indexed by sample. The progress of sample s is shown
// when it starts, in the order of the samples, on the calling thread.
std::vector<SearchResult> RunSamples(const SampleJob& job, int n, std::span<const SearchFunction> searches,
                                     const ThinkingScope& thinking) {
    std::vector<SearchResult> results(static_cast<std::size_t>(n));
    // One thread per search function, but never more threads than samples. With a single search,
    // or at most one sample, every sample runs here in order.
    const std::size_t workers = std::min<std::size_t>(searches.size(), static_cast<std::size_t>(n));
    if (workers <= 1) {
        for (int s = 1; s <= n; ++s) {
            thinking.Progress(Percent(s, n));
            results[s - 1] = job.Run(s, searches[0]);
        }
        return results;
    }

    std::mutex mutex;
    std::condition_variable changed;
    int claimed = 0, finished = 0;
    std::exception_ptr error;
    // Workers claim the next sample number under the lock, so samples are claimed in increasing
    // order. A worker stops once all samples are claimed or any sample has thrown. The notify
    // after a claim wakes the calling thread to show progress.
    auto work = [&](const SearchFunction& search) {
        for (;;) {
            int s = 0;
            {
                std::lock_guard lock(mutex);
                if (claimed == n || error) return;
                s = ++claimed;
            }
            changed.notify_all();
            try {
                SearchResult r = job.Run(s, search);
                std::lock_guard lock(mutex);
                results[s - 1] = std::move(r);
                ++finished;
            } catch (...) {
                std::lock_guard lock(mutex);
                if (!error) error = std::current_exception();
            }
            changed.notify_all();
        }
    };
    std::vector<std::thread> threads;
    // Thread k always uses searches[k], so no search function is called from two threads.
    for (std::size_t k = 0; k < workers; ++k) threads.emplace_back(work, std::cref(searches[k]));
    {
        std::unique_lock lock(mutex);
        // The calling thread reports one step per claimed sample, catching up when several were
        // claimed between wake-ups. It releases the lock around Progress so the observer never
        // holds up the workers. It leaves once all samples have finished or an error is recorded.
        int shown = 0;
        for (;;) {
            changed.wait(lock, [&] { return claimed > shown || finished == n || error; });
            while (shown < claimed) {
                const int percent = Percent(++shown, n);
                lock.unlock();
                thinking.Progress(percent);
                lock.lock();
            }
            if (finished == n || error) break;
        }
    }
    // Joining before rethrowing lets running samples finish, so no thread touches results or the
    // job after return.
    for (std::thread& t : threads) t.join();
    if (error) std::rethrow_exception(error);
    return results;
}

} // namespace

PlayRelations RelationsOf(const TGameState& g, int p) {
    PlayRelations rel;
    rel.p = p;
    rel.lho = PlaceAfter(p, 1);
    rel.partner = PlaceAfter(p, 2);
    rel.rho = PlaceAfter(p, 3);
    // Dummy sees the declarer; everyone else sees the dummy. Of lho, partner and rho, the two that
    // are not open become the hidden places, filled in that order. For the declarer the open place
    // is the partner, so lho is first hidden and rho second.
    rel.openPlace = p == g.Dummy ? g.Declarer : g.Dummy;
    for (int place : {rel.lho, rel.partner, rel.rho}) {
        if (place == rel.openPlace) continue;
        (rel.firstHidden == 0 ? rel.firstHidden : rel.secondHidden) = place;
    }
    rel.side = TeamOf(p) == TeamOf(g.Declarer) ? 1 : 2;
    return rel;
}

int ThirdHandSlot(const TGameState& g, int p) {
    // The rule is only for the declarer or dummy playing third in a trump contract.
    if (g.TrickPos != 3 || (p != g.Declarer && p != g.Dummy) || g.Trump == kNoTrump) return 0;
    const PlayRelations rel = RelationsOf(g, p);
    const char led = g.TrickCards[1].suit;
    const HandCodes& partner = g.Hands[rel.partner];
    // It needs the partner to have no card of the suit led but to hold a trump.
    if (HandHasSuit(partner, led) || !HandHasSuit(partner, g.Trump)) return 0;
    const int mine = HighestRankOfSuit(g.Hands[p], g.HandRanks[p], led);
    const int top = TrickTopOfSuit(g.TrickCards, g.TrickRanks, led);
    // p's highest card of the led suit must beat the best card of that suit played so far.
    if (mine == 0 || mine <= top) return 0;
    // Led-suit cards in p's hand and the partner's hand, plus those on the first hidden place's
    // cannot-hold list; a sum of 13 or more turns the rule off.
    int accounted = CountOfSuit(g.Hands[p], led) + CountOfSuit(partner, led);
    for (const CardCode& c : g.CannotHold[rel.firstHidden])
        accounted += (!c.IsNone() && c.suit == led) ? 1 : 0;
    if (accounted >= 13) return 0;
    // A trump played second also turns the rule off.
    if (g.TrickCards[2].suit == g.Trump) return 0;
    // The opponents' actual cards: someone can beat the trick, nobody can beat mine.
    const int lho = HighestRankOfSuit(g.Hands[rel.lho], g.HandRanks[rel.lho], led);
    const int rho = HighestRankOfSuit(g.Hands[rel.rho], g.HandRanks[rel.rho], led);
    // With top 10, mine 13, lho 12 and rho 5, the rule applies; with rho 14 it does not.
    if (!(lho > top || rho > top) || lho > mine || rho > mine) return 0;
    return SlotOfCard(g.Hands[p], HighestCardOfSuit(g.Hands[p], g.HandRanks[p], led));
}

int SamplesFor(int cardsLeft) {
    // Indexed by cards left: 2 cards get 100 samples, 7 get 30, 13 get 5. Counts of 0 and 1, and
    // anything outside 0..13, get none.
    static constexpr int kSamples[14] = {0, 0, 100, 50, 10, 8, 8, 30, 25, 15, 12, 10, 7, 5};
    return (cardsLeft >= 0 && cardsLeft <= 13) ? kSamples[cardsLeft] : 0;
}

HiddenCards HiddenCardsOf(const TGameState& g, const PlayRelations& rel) {
    // Cards whose place is known: the own hand, the open hand, the trick and the taken piles.
    bool known[53] = {};
    // known is indexed by deck number; the loop below reads entries 1..52.
    auto mark = [&known](CardCode c) { known[DeckNumberOf(c)] = true; };
    for (const CardCode& c : g.Hands[rel.p]) mark(c);
    for (const CardCode& c : g.Hands[rel.openPlace]) mark(c);
    for (int i = 1; i <= 4; ++i) mark(g.TrickCards[i]);
    for (int team = 1; team <= 2; ++team)
        for (const CardCode& c : g.TakenTricks[team]) mark(c);

    HiddenCards h;
    h.firstPlace = rel.firstHidden;
    h.secondPlace = rel.secondHidden;
    h.firstCount = g.CardsLeft[rel.firstHidden];
    h.secondCount = g.CardsLeft[rel.secondHidden];
    // Each card not yet placed joins the list of the hidden hands whose cannot-hold lists leave it
    // open. A card neither hand may hold means the state contradicts itself.
    for (int k = 1; k <= 52; ++k) {
        if (known[k]) continue;
        const CardCode c = CardOfDeckNumber(k);
        const bool first = !ListHasCard(g.CannotHold[rel.firstHidden], c);
        const bool second = !ListHasCard(g.CannotHold[rel.secondHidden], c);
        if (first && second)
            h.either.push_back(c);
        else if (first)
            h.onlyFirst.push_back(c);
        else if (second)
            h.onlySecond.push_back(c);
        else
            throw std::runtime_error("no hidden hand can hold " + CardToUtf8(c));
    }
    const std::size_t unknown = h.onlyFirst.size() + h.onlySecond.size() + h.either.size();
    // The total must match and neither forced list may exceed its hand's count; together these
    // make a layout always possible. With counts 5 and 4, onlyFirst 2, onlySecond 1 and either 6,
    // the first hand takes 3 shared cards and the second the other 3.
    if (unknown != static_cast<std::size_t>(h.firstCount + h.secondCount))
        throw std::runtime_error("the hidden hands hold " + std::to_string(h.firstCount + h.secondCount) +
                                 " cards, but " + std::to_string(unknown) + " are unaccounted for");
    if (h.onlyFirst.size() > static_cast<std::size_t>(h.firstCount) ||
        h.onlySecond.size() > static_cast<std::size_t>(h.secondCount))
        throw std::runtime_error("no layout of the hidden cards fits what is known");
    return h;
}

GuessedHands DealHidden(const HiddenCards& hidden, char trump, std::mt19937_64& random) {
    // A uniform choice of the shared cards that go to the first hand: together
    // with the cards only it can hold, every layout that fits is equally likely.
    std::vector<CardCode> either = hidden.either;
    // A copy is shuffled because every worker thread reads the same HiddenCards. toFirst cannot be
    // negative after HiddenCardsOf's checks.
    const std::size_t toFirst = static_cast<std::size_t>(hidden.firstCount) - hidden.onlyFirst.size();
    // Partial Fisher–Yates shuffle: after step i the first i+1 entries are a uniform random
    // choice, so toFirst draws suffice.
    for (std::size_t i = 0; i < toFirst; ++i) {
        const std::size_t j = i + static_cast<std::size_t>(UniformBelow(random, either.size() - i));
        std::swap(either[i], either[j]);
    }
    GuessedHands guessed;
    guessed.first = HandOf(hidden.onlyFirst, either, 0, toFirst, trump);
    guessed.second = HandOf(hidden.onlySecond, either, toFirst, either.size(), trump);
    return guessed;
}

SearchPosition RootPosition(const TGameState& g, const PlayRelations& rel, const GuessedHands& guessed) {
    SearchPosition pos;
    // pos.hands[1] is p, then each following place in turn. The hidden places get the guessed
    // hands, the others their real cards.
    for (int k = 0; k < 4; ++k) {
        const int place = PlaceAfter(rel.p, k);
        SearchHand& hand = pos.hands[k + 1];
        if (place == rel.firstHidden)
            hand = guessed.first;
        else if (place == rel.secondHidden)
            hand = guessed.second;
        else
            hand = SearchHand{g.Hands[place], g.HandRanks[place]};
    }
    // Only trick positions before TrickPos hold played cards; the rest are emptied.
    for (int i = 1; i <= 4; ++i) {
        const bool played = i < g.TrickPos;
        pos.trick[i] = played ? g.TrickCards[i] : kNoCard;
        pos.trickRanks[i] = played ? g.TrickRanks[i] : kEmptyRank;
    }
    pos.position = g.TrickPos;
    // Piles are split by p's team, trick counts by the declaring team.
    const int ownTeam = TeamOf(rel.p);
    pos.ownPile = g.TakenTricks[ownTeam];
    pos.otherPile = g.TakenTricks[3 - ownTeam];
    const int declaringTeam = TeamOf(g.Declarer);
    pos.oddTricks = g.TricksWon[declaringTeam];
    pos.evenTricks = g.TricksWon[3 - declaringTeam];
    pos.side = rel.side;
    pos.trump = g.Trump;
    pos.contract = g.Contract;
    pos.trickNo = g.TrickNo;
    return pos;
}

std::mt19937_64 SampleRandom(std::uint64_t decisionSeed, int sample) {
    // The sample number is mixed before the XOR and the result mixed again, so the seeds of
    // samples s and s+1 end up unrelated.
    return std::mt19937_64(Mix(decisionSeed ^ Mix(static_cast<std::uint64_t>(sample))));
}

PlayChoice PlayDecision(const TGameState& g, int p, std::uint64_t decisionSeed,
                        std::span<const SearchFunction> searches, IThinkingObserver* observer) {
    // Constructed first, so ThinkingStarted comes before everything and ThinkingFinished follows
    // every return or throw.
    const ThinkingScope thinking(observer);
    PlayChoice choice;
    choice.totals.Fill(0);
    choice.legal.Fill(false);

    // The fixed play skips sampling; totals stay zero and samples stays 0.
    if (const int slot = ThirdHandSlot(g, p)) {
        thinking.ThirdHandRule();
        choice.slot = slot;
        choice.thirdHandRule = true;
        return choice;
    }
    // With one card left there is nothing to choose; the default slot 1 is returned without
    // samples.
    if (g.CardsLeft[p] <= 1) return choice; // slot 1

    const PlayRelations rel = RelationsOf(g, p);
    // This can throw for an inconsistent state before the search list is checked.
    const HiddenCards hidden = HiddenCardsOf(g, rel);
    if (searches.empty()) throw std::invalid_argument("PlayDecision needs a search");
    choice.samples = SamplesFor(g.CardsLeft[p]);
    const std::vector<SearchResult> results =
        RunSamples(SampleJob{g, rel, hidden, decisionSeed}, choice.samples, searches, thinking);
    // A slot is legal once any sample gave it a value.
    for (const SearchResult& r : results)
        for (int slot = 1; slot <= 13; ++slot) {
            choice.totals[slot] += r.row[slot];
            if (r.row[slot] != kNoValue) choice.legal[slot] = true;
        }

    int best = -2000000000;
    choice.slot = 0;
    for (int slot = 1; slot <= 13; ++slot)
        if (choice.legal[slot] && choice.totals[slot] >= best) { // the later slot wins a tie
            best = choice.totals[slot];
            choice.slot = slot;
        }
    if (choice.slot == 0) // no card valued: any card the rules allow
        for (int slot = g.CardsLeft[p]; slot >= 1; --slot)
            if (g.TrickPos == 1 || !IsWrongCard(g, p, slot)) choice.slot = slot;
    return choice;
}

} // namespace quor
