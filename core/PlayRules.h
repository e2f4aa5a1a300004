#pragma once
// The rules of the card play: following suit, the winner of a trick, and what
// each card reveals about the hands.

#include "core/GameState.h"

namespace quor {

// True when the card is of another suit than the suit led while that hand
// still holds the suit led. A lead is never wrong.
bool IsWrongCard(const TGameState& g, int place, int slot);
// The first card of the place's hand that may be played now; 0 for an empty hand.
int FirstLegalSlot(const TGameState& g, int place);
// The place that played trick position pos (1..4) of the current trick.
int PlaceOfTrickPosition(int leader, int pos);
// The winner of the complete trick: the highest trump, else the highest card of the suit led.
int TrickWinner(const TGameState& g);
// Card accounting after the card at trick position pos.
void TrackCard(TGameState& g, int pos);
// The rules alone, for play that needs no table: the place due plays `slot`,
// with the card accounting, and a complete trick is gathered at once to its winner.
void PlaySlotAndGather(TGameState& g, int slot);

} // namespace quor
