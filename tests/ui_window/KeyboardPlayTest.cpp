// A whole local deal played with key events only: the table's action button
// by its keys, the auction dialog by focus and Enter, the cards by the arrow
// keys and Enter or Space, and the modal windows by Enter.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <vector>

#include "core/Seats.h"
#include "storage/InitialFiles.h"
#include "support/NoService.h"
#include "ui/MainWindow.h"

using namespace quor;
using quor::testing::NoServiceUrl;

namespace {

// Where the keyboard's keys go: the focused widget of the window the player faces.
QWidget* KeyTarget(QWidget* window) {
    QWidget* focused = window->focusWidget();
    return focused ? focused : window;
}

// The playable slots of the hand the player plays from now.
std::vector<int> Playable(Table& table, int place) {
    std::vector<int> playable;
    for (int slot = 1; slot <= table.State().CardsLeft[place]; ++slot)
        if (table.CardPlayable(place, slot)) playable.push_back(slot);
    return playable;
}

} // namespace

class KeyboardPlayTest : public QObject {
    Q_OBJECT

    std::filesystem::path folder_;

  private slots:
    void init() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("quor-keyboard-play-test-" + std::to_string(QCoreApplication::applicationPid()));
        std::filesystem::remove_all(folder_);
        QVERIFY(WriteInitialFiles(folder_).failed.empty());
    }
    void cleanup() { std::filesystem::remove_all(folder_); }

    void aWholeDealWithKeysOnly() {
        TForm1 window(folder_, 20261213, NoServiceUrl());
        window.show();
        window.LeaveTitle();
        window.StartSeries(6, "Kay", "");
        Table& table = window.GameTable();
        const TGameState& g = table.State();
        std::vector<CardCode> spoken;
        window.SetCardSpeaker([&spoken](CardCode card) { spoken.push_back(card); });

        // The tricks window and the results open inside the game's own loops:
        // a timer answers them with Enter on their focused (default) button.
        int modals = 0;
        QTimer modalKeys;
        QObject::connect(&modalKeys, &QTimer::timeout, [&modals] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!modal || !modal->isVisible()) return;
            QTest::keyClick(KeyTarget(modal), Qt::Key_Return);
            if (QApplication::activeModalWidget() == modal) QTest::keyClick(modal, Qt::Key_Escape);
            ++modals;
        });
        modalKeys.start(50);

        int humanCards = 0, calls = 0, deals = 1, buttonKeys = 0;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 240000) {
            QTest::qWait(15);
            if (g.Phase == kPhaseDealOver) {
                if (humanCards > 0 || deals == 6) break;
                ++deals;
                QTest::keyClick(&window, Qt::Key_Return, Qt::ControlModifier); // "Next game"
                continue;
            }
            if (TFormTorg* auction = window.Dialogs().AuctionDialog(); auction && auction->isVisible()) {
                QAbstractButton* focused = qobject_cast<QAbstractButton*>(auction->focusWidget());
                if (!focused || !focused->isEnabled()) continue; // the computer's turn
                if (focused == auction->VisibleButton(0)) {
                    QTest::keyClick(focused, Qt::Key_Return); // "Ok" once the auction is over
                    continue;
                }
                if (table.PlaceAwaiting(PlayerKind::Human) == 0) continue;
                if (calls == 0) {
                    // The arrows walk the grid: up from the pass reaches a bid, down comes back.
                    QCOMPARE(focused, auction->VisibleButton(kPass));
                    QTest::keyClick(focused, Qt::Key_Up);
                    QAbstractButton* bid = qobject_cast<QAbstractButton*>(auction->focusWidget());
                    QVERIFY(bid && bid != focused && bid->isEnabled());
                    QTest::keyClick(bid, Qt::Key_Right);
                    QTest::keyClick(auction->focusWidget(), Qt::Key_Down);
                    QCOMPARE(auction->focusWidget(), static_cast<QWidget*>(focused));
                }
                QTest::keyClick(focused, Qt::Key_Space); // pass
                ++calls;
                continue;
            }
            QPushButton* b7 = window.TableButton7();
            if (b7->isVisible() && b7->isEnabled()) {
                // "To Begin" and "Ok" by Enter: no card is chosen then.
                QTest::keyClick(&window, Qt::Key_Return);
                ++buttonKeys;
                continue;
            }
            int place = 0;
            if (g.Phase == kPhasePlayBase + 4 && g.Dummy != 4) place = 4;
            if (g.Phase == kPhasePlayBase + 2 && g.Dummy == 2) place = 2;
            if (place == 0 || table.PlaceAwaiting(PlayerKind::Human) != place) continue;
            const std::vector<int> playable = Playable(table, place);
            QVERIFY(!playable.empty());
            // The first Right chooses the leftmost playable card; Left wraps to the last.
            QTest::keyClick(&window, Qt::Key_Right);
            QCOMPARE(window.Scene().State().SelectedPlace, place);
            QCOMPARE(window.Scene().State().SelectedSlot, playable.front());
            if (window.CurrentSettings().SoundOn)
                QVERIFY(!spoken.empty() && spoken.back() == g.Hands[place][playable.front()]);
            QTest::keyClick(&window, Qt::Key_Left);
            QCOMPARE(window.Scene().State().SelectedSlot, playable.back());
            // Home chooses the first; Right steps to the card this round plays.
            const int steps = humanCards % int(playable.size());
            QTest::keyClick(&window, Qt::Key_Home);
            for (int i = 0; i < steps; ++i) QTest::keyClick(&window, Qt::Key_Right);
            const int chosen = playable[steps];
            QCOMPARE(window.Scene().State().SelectedSlot, chosen);
            const CardCode card = g.Hands[place][chosen];
            const int pos = g.TrickPos;
            QTest::keyClick(&window, humanCards % 2 ? Qt::Key_Space : Qt::Key_Return);
            QVERIFY(g.TrickCards[pos] == card);
            QCOMPARE(window.Scene().State().SelectedPlace, 0);
            ++humanCards;
        }
        QCOMPARE(int(g.Phase), int(kPhaseDealOver));
        for (int p = 1; p <= 4; ++p) QCOMPARE(int(g.CardsLeft[p]), 0);
        QVERIFY(calls > 0);
        QVERIFY(buttonKeys > 0);
        if (g.TricksNeeded != 0) {
            QVERIFY(humanCards > 0);
            QCOMPARE(g.TricksWon[1] + g.TricksWon[2], 13);
            QVERIFY(modals >= 1); // the tricks window booked the deal
        }
        qInfo("deals %d, calls %d, cards %d, button keys %d, modal windows %d", deals, calls, humanCards,
              buttonKeys, modals);
    }
};

QTEST_MAIN(KeyboardPlayTest)
#include "KeyboardPlayTest.moc"
