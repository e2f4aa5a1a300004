// A whole card choice of the computer by trick number: the leads of one deal,
// bid and played by the computer from a fixed seed.

#include <benchmark/benchmark.h>

#include <vector>

#include "ai/BiddingDecision.h"
#include "ai/ComputerPlayers.h"
#include "core/AuctionRules.h"
#include "core/CardSets.h"
#include "core/PlayRules.h"
#include "core/Seats.h"
#include "core/Shuffle.h"

namespace quor {
namespace {

// The first seed tried; Leads moves on to the next seed until an auction ends in a contract.
constexpr std::uint64_t kDealSeed = 2026;

TGameState DealFrom(std::uint64_t seed) {
    TGameState g;
    GameRandom random = MakeGameRandom(seed);
    ShuffleDeck(g, random);
    // Place p takes the 13 dealt cards from index (p - 1) * 13 + 1, with their ranks and cleared
    // tags, before its hand is sorted.
    for (int place = 1; place <= 4; ++place) {
        for (int slot = 1; slot <= 13; ++slot) {
            g.Hands[place][slot] = g.DealtCards[(place - 1) * 13 + slot];
            g.HandRanks[place][slot] = g.DealtRanks[(place - 1) * 13 + slot];
            g.HandTags[place][slot] = 0;
        }
        SortHand(g, place);
    }
    return g;
}

// The computer's auction from seat 1; false when every seat passed.
bool Bid(TGameState& g) {
    // Each call is written and the last calls rebuilt before AuctionClosed looks again, starting
    // at seat 1.
    for (int seat = 1; !AuctionClosed(g); seat = NextSeat(seat)) {
        WriteCall(g, seat, BiddingDecision(g, seat));
        RebuildLastCalls(g);
    }
    const ContractFound found = FindContract(g);
    if (found.contract == 0) return false;
    g.Contract = static_cast<Byte>(found.contract);
    g.Declarer = static_cast<Byte>(found.declarerSeat);
    g.Dummy = static_cast<Byte>(Partner(found.declarerSeat));
    g.Trump = TrumpOfContract(found.contract);
    // For example, a level 3 contract needs 9 tricks.
    g.TricksNeeded = static_cast<Byte>(BidLevel(found.contract) + 6);
    for (int place = 1; place <= 4; ++place) SortHand(g, place);
    // The seat after the declarer leads the first trick.
    g.TrickLeader = static_cast<Byte>(NextSeat(g.Declarer));
    g.TrickPos = 1;
    g.TrickNo = 1;
    return true;
}

void Play(TGameState& g, int slot) {
    PlaySlotAndGather(g, slot);
}

// The position at the lead of every trick, index 1..13.
const std::vector<TGameState>& Leads() {
    // Built once on first use, so every benchmark case reads the same deal and play.
    static const std::vector<TGameState> leads = [] {
        TGameState g;
        for (std::uint64_t seed = kDealSeed;; ++seed) {
            g = DealFrom(seed);
            if (Bid(g)) break;
        }
        std::vector<TGameState> states(14);
        ComputerPlayers players(kDealSeed, 1);
        // The computer plays all 52 cards from a fixed seed, and the state before each lead is
        // kept under its trick number, so slots 1..13 fill and slot 0 stays a default state.
        for (int card = 0; card < 52; ++card) {
            if (g.TrickPos == 1) states[g.TrickNo] = g;
            Play(g, players.PlayDecision(g, PlaceOfTrickPosition(g.TrickLeader, g.TrickPos), nullptr));
        }
        return states;
    }();
    return leads;
}

void BM_PlayDecision(benchmark::State& state) {
    // range(0) is the trick number 1..13 and range(1) the worker count, 1 or 2, as given by
    // ArgsProduct below.
    const TGameState& g = Leads()[static_cast<std::size_t>(state.range(0))];
    const int workers = static_cast<int>(state.range(1));
    ComputerPlayers players(7, workers);
    // The trick's leader decides, so each case times a lead.
    const int p = g.TrickLeader;
    for (auto _ : state) benchmark::DoNotOptimize(players.PlayDecision(g, p, nullptr));
    state.counters["samples"] = SamplesFor(g.CardsLeft[p]);
}

BENCHMARK(BM_PlayDecision)
    ->ArgNames({"trick", "threads"})
    ->ArgsProduct({benchmark::CreateDenseRange(1, 13, 1), {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace quor
