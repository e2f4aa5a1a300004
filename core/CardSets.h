#pragma once
// Card-set operations on hands and card lists, and the hand order. The
// operations take their inputs by value or const reference and change nothing.

#include <array>

#include "core/GameState.h"

namespace quor {

bool HandHasCard(const HandCodes& hand, CardCode c);
bool ListHasCard(const CardList& list, CardCode c);
bool HandHasSuit(const HandCodes& hand, char suit);
int SlotOfCard(const HandCodes& hand, CardCode c);
int CountOfSuit(const HandCodes& hand, char suit);
int HighestRankOfSuit(const HandCodes& hand, const HandRankValues& ranks, char suit);
int LowestRankOfSuit(const HandCodes& hand, const HandRankValues& ranks, char suit);
CardCode HighestCardOfSuit(const HandCodes& hand, const HandRankValues& ranks, char suit);
int TrickTopOfLedSuit(const OneBased<CardCode, 4>& trick, const OneBased<Byte, 4>& ranks);
int TrickTopOfSuit(const OneBased<CardCode, 4>& trick, const OneBased<Byte, 4>& ranks, char suit);

// Adds a code at the first "##" entry unless it is already present.
void AddToList(CardList& list, CardCode c);
// Appends at the first "##" entry.
void AppendToList(CardList& list, CardCode c);
int ListCount(const CardList& list);

// The display order of the suits for a trump: red and black alternate and the
// trump suit, if any, comes last.
std::array<char, 4> SuitOrder(char trump);

// Sorts a place's hand by the suit order of the current trump and rising rank,
// packs the held cards into slots 1..n, empties the rest and sets CardsLeft.
void SortHand(TGameState& g, int place);
// The same order on a bare hand (codes, ranks and tags move together); returns n.
int SortHandSlots(HandCodes& codes, HandRankValues& ranks, HandRankValues& tags, char trump);

} // namespace quor
