// Playing a card, resolving and gathering a trick.

#include <algorithm>

#include "core/CardSets.h"
#include "core/PlayRules.h"
#include "core/Seats.h"
#include "core/Table.h"
#include "core/TableMessages.h"

namespace quor {

// Moves the card in the given slot of that place's hand into the current trick position and passes
// the turn to the next seat. When announce is set, it first sends the card to the other copies as
// an "hhd" frame. The fourth card resolves the trick.
void Table::PlayCard(int place, int slot, bool announce) {
    ITableView& view = seams_.view;
    if (announce) Send(HFrame("hd", slot, g_.OwnNumber()));
    if (g_.Dummy != 0) view.DrawHand(g_.Dummy, true);

    const int pos = g_.TrickPos;
    const CardCode card = g_.Hands[place][slot];
    g_.TrickCards[pos] = card;
    g_.TrickRanks[pos] = g_.HandRanks[place][slot];
    g_.TrickTags[pos] = g_.HandTags[place][slot];
    if (pos == 1) g_.SuitLed = card.suit;
    view.DrawPlate(place, pos == 1);
    g_.CardsLeft[place] -= 1;

    const bool faceUp = place == g_.Dummy || place == 4;
    const auto takeFromHand = [&] {
        g_.Hands[place][slot] = kNoCard;
        g_.HandRanks[place][slot] = kEmptyRank;
        g_.HandTags[place][slot] = kEmptyRank;
        SortHand(g_, place);
        view.DrawHand(place, faceUp);
    };
    // With animation, the hand is redrawn without the card before the card flies. Without
    // animation, the card is shown on the table first and then taken from the hand.
    if (settings_.AnimateCards) {
        takeFromHand();
        view.FlyCard(place, slot, faceUp, card);
        view.DrawTableCard(place, card);
    } else {
        view.DrawTableCard(place, card);
        takeFromHand();
    }
    view.PlaySound("WHodsDo", true);

    g_.Phase = PlayPhaseOf(NextSeat(place));
    TrackCard(g_, pos);
    g_.TrickPos = static_cast<Byte>(pos + 1);
    // After the fourth card, TrickPos is 5. The trick is resolved, and the phase set above is
    // replaced with kPhaseTrickComplete until the trick is gathered.
    if (g_.TrickPos == 5) {
        ResolveTrick();
        g_.Phase = kPhaseTrickComplete;
    }
}

void Table::ResolveTrick() {
    ITableView& view = seams_.view;
    const int winner = TrickWinner(g_);
    g_.TrickLeader = static_cast<Byte>(winner);
    g_.TricksWon[TeamOf(winner)] += 1;

    const int declaringTeam = TeamOf(g_.Declarer);
    for (int team = 1; team <= 2; ++team) {
        // The declaring team still wants TricksNeeded less its tricks, and the defenders want 14
        // less TricksNeeded less theirs. For example, with TricksNeeded 9, declarers with 4 tricks
        // want 5 and defenders with 2 want 3. Values below zero are shown as 0.
        const int wanted = team == declaringTeam ? g_.TricksNeeded - g_.TricksWon[team]
                                                 : 14 - g_.TricksNeeded - g_.TricksWon[team];
        view.DrawTablet(team, kTabletKeep, std::max(0, wanted), g_.TricksWon[team], false);
    }
    for (int p = 1; p <= 4; ++p) view.DrawPlate(p, p == winner);
    for (int pos = 1; pos <= 4; ++pos) AppendToList(g_.TakenTricks[TeamOf(winner)], g_.TrickCards[pos]);
}

void Table::GatherTrick() {
    if (settings_.AnimateCards)
        seams_.view.FlyTrickToWinner();
    else
        seams_.view.ClearTableCentre();
    g_.TrickOpener = g_.TrickLeader;

    g_.TrickPos = 1;
    // The winner of the trick leads the next one, from trick position 1 with no suit led.
    g_.Phase = PlayPhaseOf(g_.TrickLeader);
    g_.TrickCards.Fill(kNoCard);
    g_.TrickRanks.Fill(kEmptyRank);
    g_.TrickTags.Fill(kEmptyRank);
    g_.SuitLed = kNoTrump;
    g_.TrickNo += 1;
    controls_.Button7.enabled = false;
    // Once no hand has a card left, the play of the deal is over and the phase moves to
    // kPhaseAllGathered.
    if (g_.CardsLeft[1] == 0 && g_.CardsLeft[2] == 0 && g_.CardsLeft[3] == 0 && g_.CardsLeft[4] == 0) {
        g_.Phase = kPhaseAllGathered;
        controls_.HelpContext = 10;
    }
    Changed();
}

} // namespace quor
