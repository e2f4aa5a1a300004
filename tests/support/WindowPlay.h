#pragma once
// Plays a deal through the game's window as its player would: the auction
// dialog's buttons, the table's buttons and clicks on the cards. Shared by
// the window tests and the window's soak run.

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include "ui/MainWindow.h"

namespace quor::testing {

// The window point over slot `slot` of a place's hand.
inline QPoint SlotPoint(TForm1& window, int place, int slot) {
    const TableScene& scene = window.Scene();
    const QRect hand = scene.HandArea(place);
    return QPoint(hand.left() + scene.SlotX(window.GameTable().State(), place)[slot - 1] + 2,
                  hand.top() + hand.height() / 2);
}

// One move of the window's player: a pass (or the dialog's Ok) in the auction,
// the table's button, or the first card it may play. False when none was due.
inline bool StepWindow(TForm1& window) {
    const TGameState& g = window.GameTable().State();
    if (TFormTorg* auction = window.Dialogs().AuctionDialog(); auction && auction->isVisible()) {
        QAbstractButton* ok = auction->VisibleButton(0);
        QAbstractButton* pass = auction->VisibleButton(38);
        if (ok->isEnabled()) {
            ok->click();
            return true;
        }
        if (pass->isEnabled()) {
            pass->click();
            return true;
        }
        return false;
    }
    QPushButton* b7 = window.TableButton7();
    if (b7->isVisible() && b7->isEnabled()) {
        b7->click();
        return true;
    }
    for (int place : {2, 4})
        for (int slot = 1; slot <= g.CardsLeft[place]; ++slot)
            if (window.GameTable().CardPlayable(place, slot)) {
                QTest::mouseClick(&window, Qt::LeftButton, {}, SlotPoint(window, place, slot));
                return true;
            }
    return false;
}

// Plays the running deal to its end: passes in the auction, confirms with the
// buttons and plays the first card it may. False when it did not end in time.
inline bool PlayDealThroughWindow(TForm1& window, int timeLimitMs = 120000) {
    const TGameState& g = window.GameTable().State();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeLimitMs) {
        QTest::qWait(10);
        // "Next game" would start the next deal: the deal is over here.
        if (g.Phase == kPhaseDealOver) return true;
        StepWindow(window);
    }
    return g.Phase == kPhaseDealOver;
}

} // namespace quor::testing
