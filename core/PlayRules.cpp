#include "core/PlayRules.h"

#include "core/CardSets.h"

namespace quor {

bool IsWrongCard(const TGameState& g, int place, int slot) {
    if (g.TrickPos == 1) return false;
    const CardCode c = g.Hands[place][slot];
    return c.suit != g.SuitLed && HandHasSuit(g.Hands[place], g.SuitLed);
}

int PlaceOfTrickPosition(int leader, int pos) {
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
    if (IsSuitChar(g.Trump)) scan(g.Trump);
    if (best == 0) scan(g.SuitLed);
    return winner;
}

void TrackCard(TGameState& g, int pos) {
    const CardCode card = g.TrickCards[pos];
    for (int p = 1; p <= 4; ++p) AddToList(g.CannotHold[p], card);
    if (pos > 1 && card.suit != g.TrickCards[1].suit) {
        // The place has shown out of the suit led.
        const int place = PlaceOfTrickPosition(g.TrickLeader, pos);
        for (int rank = 1; rank <= 13; ++rank)
            AddToList(g.CannotHold[place], CardCode{RankCharOfValue(rank), g.TrickCards[1].suit});
    }
}

} // namespace quor
