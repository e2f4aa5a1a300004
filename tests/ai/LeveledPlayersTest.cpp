/*
 * Checks that SharedTable marks network, tournament and rated tables as shared and that
 * LeveledPlayers then answers with the Classic level and no hint, while local and merely signed-in
 * tables get the Expert level and a call hint. Each case fills only the fields those functions
 * read, plus a complete deal so that a hint can be computed.
 */
#include <gtest/gtest.h>

#include "ai/LeveledPlayers.h"
#include "core/Seats.h"

namespace quor {
namespace {

// Where others share the table the classic level plays and the hint is
// refused, whatever the player chose; at a local table the choice holds.
TEST(LeveledPlayers, SharedTablesPlayClassicAndGiveNoHint) {
    struct Case {
        const char* name;
        Byte netGame, netRole, tourney, accountMode;
        bool shared;
    };
    // Only the first two cases are unshared; every other case differs from them in one of NetGame,
    // TourneyGame or AccountMode.
    const Case cases[] = {
        {"local", 0, kNoNetRole, 0, kAccountOffline, false},
        {"signed in, not rated", 0, kNoNetRole, 0, kAccountSignedIn, false},
        {"network host", 1, kHostRole, 0, kAccountOffline, true},
        {"network client", 1, kFirstClientRole, 0, kAccountOffline, true},
        {"tournament", 0, kNoNetRole, 1, kAccountSignedIn, true},
        {"rated series", 0, kNoNetRole, 0, kAccountRated, true},
    };
    // The callable here answers true, and the unshared cases expect Expert from it; the second
    // player below answers false and gets Classic.
    LeveledPlayers players(1, [] { return true; });
    for (const Case& c : cases) {
        TGameState g;
        g.NetGame = c.netGame;
        g.NetRole = c.netRole;
        g.TourneyGame = c.tourney;
        g.AccountMode = c.accountMode;
        g.Running = 1;
        g.Phase = 4; // the human's call is due
        // Identity seating, empty bidding rows and hands dealt in deck order give HintFor a
        // complete, consistent call position.
        for (int p = 1; p <= 4; ++p) g.SeatAtPlace[p] = static_cast<Byte>(p);
        for (int seat = 1; seat <= 4; ++seat) g.Bids[seat].Fill(kNoCall);
        for (int p = 1; p <= 4; ++p)
            for (int slot = 1; slot <= 13; ++slot) {
                // Place p gets deck numbers (p-1)*13+1 to p*13; place 2, for example, holds 14 to
                // 26.
                g.Hands[p][slot] = CardOfDeckNumber((p - 1) * 13 + slot);
                g.HandRanks[p][slot] = static_cast<Byte>(RankValue(g.Hands[p][slot]));
            }
        EXPECT_EQ(SharedTable(g), c.shared) << c.name;
        EXPECT_EQ(players.LevelFor(g), c.shared ? ComputerLevel::Classic : ComputerLevel::Expert) << c.name;
        const Hint hint = players.HintFor(g);
        EXPECT_EQ(hint.kind, c.shared ? Hint::Kind::None : Hint::Kind::Call) << c.name;
    }
    // With the callable answering false, even a default-built state is played at the Classic
    // level.
    LeveledPlayers classicChosen(1, [] { return false; });
    EXPECT_EQ(classicChosen.LevelFor(TGameState{}), ComputerLevel::Classic);
}

} // namespace
} // namespace quor
