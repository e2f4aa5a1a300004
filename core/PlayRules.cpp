/*
 * Applies the card-play rules to a TGameState. Each card played goes into the trick arrays at the
 * current trick position and into every place's CannotHold list. When the fourth position fills,
 * the trick is counted for the winner's team and the trick state is reset for the winner's lead.
 * Trick positions count from the leader, and PlaceOfTrickPosition maps them back to places.
 */
#include "core/PlayRules.h"

#include "core/CardSets.h"
#include "core/Seats.h"

namespace quor {

bool IsWrongCard(const TGameState& g, int place, int slot) {
    if (g.TrickPos == 1) return false;
    const CardCode c = g.Hands[place][slot];
    return c.suit != g.SuitLed && HandHasSuit(g.Hands[place], g.SuitLed);
}

int FirstLegalSlot(const TGameState& g, int place) {
    for (int slot = 1; slot <= 13; ++slot)
        if (!g.Hands[place][slot].IsNone() && !IsWrongCard(g, place, slot)) return slot;
    return 0;
}

int PlaceOfTrickPosition(int leader, int pos) {
    // Example: with leader 3, position 3 gives (3 + 3 - 2) % 4 + 1 = 1, so the third card comes
    // from place 1.
    return (leader + pos - 2) % 4 + 1;
}

int TrickWinner(const TGameState& g) {
    int best = 0;
    int winner = g.TrickLeader;
    const auto scan = [&](char suit) {
        for (int pos = 1; pos <= 4; ++pos)
            if (g.TrickCards[pos].suit == suit && g.TrickRanks[pos] > best) {
                best = g.TrickRanks[pos];
                winner = PlaceOfTrickPosition(g.TrickLeader, pos);
            }
    };
    // Any trump in the trick raises best above 0, which keeps the suit led from being scanned. A
    // no-trump contract, or a trick without trumps, falls back to the suit led. Ranks are compared
    // only within one suit, and winner starts as the leader.
    if (IsSuitChar(g.Trump)) scan(g.Trump);
    if (best == 0) scan(g.SuitLed);
    return winner;
}

void TrackCard(TGameState& g, int pos) {
    const CardCode card = g.TrickCards[pos];
    // Every place, the player's own included, records that this card is no longer in any hand.
    for (int p = 1; p <= 4; ++p) AddToList(g.CannotHold[p], card);
    // A later card of another suit than the first one shows that the place has no cards of the
    // suit led left, so all thirteen ranks of that suit go on its list.
    if (pos > 1 && card.suit != g.TrickCards[1].suit) {
        // The place has shown out of the suit led.
        const int place = PlaceOfTrickPosition(g.TrickLeader, pos);
        for (int rank = 1; rank <= 13; ++rank)
            AddToList(g.CannotHold[place], CardCode{RankCharOfValue(rank), g.TrickCards[1].suit});
    }
}

void PlaySlotAndGather(TGameState& g, int slot) {
    // The place and position are read before TrickPos advances below.
    const int place = PlaceOfTrickPosition(g.TrickLeader, g.TrickPos);
    const int pos = g.TrickPos;
    g.TrickCards[pos] = g.Hands[place][slot];
    g.TrickRanks[pos] = g.HandRanks[place][slot];
    if (pos == 1) g.SuitLed = g.TrickCards[1].suit;
    g.Hands[place][slot] = kNoCard;
    g.HandRanks[place][slot] = kEmptyRank;
    SortHand(g, place);
    TrackCard(g, pos);
    // Positions 1 to 3 stop here, and the fourth card gathers the trick at once.
    if (++g.TrickPos <= 4) return;
    const int winner = TrickWinner(g);
    g.TricksWon[TeamOf(winner)] += 1;
    for (int i = 1; i <= 4; ++i) AppendToList(g.TakenTricks[TeamOf(winner)], g.TrickCards[i]);
    // The winner leads the next trick.
    g.TrickLeader = static_cast<Byte>(winner);
    g.TrickPos = 1;
    g.TrickCards.Fill(kNoCard);
    g.TrickRanks.Fill(kEmptyRank);
    g.SuitLed = kNoTrump;
    ++g.TrickNo;
}

} // namespace quor
