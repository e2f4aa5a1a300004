/*
 * Builds an empty table state: the constructor sets every hand, dealt card, pile, CannotHold list
 * and trick slot to "##" with rank 99, and puts seat p at place p.
 */
#include "core/GameState.h"

namespace quor {

TGameState::TGameState() {
    for (int p = 1; p <= 4; ++p) ClearHand(*this, p);
    for (int i = 1; i <= 52; ++i) {
        DealtCards[i] = kNoCard;
        DealtRanks[i] = kEmptyRank;
    }
    ClearCardList(TakenTricks[1]);
    ClearCardList(TakenTricks[2]);
    for (int p = 1; p <= 4; ++p) ClearCardList(CannotHold[p]);
    TrickCards.Fill(kNoCard);
    TrickRanks.Fill(kEmptyRank);
    TrickTags.Fill(kEmptyRank);
    for (int p = 1; p <= 4; ++p) SeatAtPlace[p] = static_cast<Byte>(p);
}

void ClearHand(TGameState& g, int place) {
    g.Hands[place].Fill(kNoCard);
    g.HandRanks[place].Fill(kEmptyRank);
    g.HandTags[place].Fill(kEmptyRank);
}

void ClearCardList(CardList& list) {
    list.Fill(kNoCard);
}

} // namespace quor
