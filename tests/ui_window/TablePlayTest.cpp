// A whole local deal played through the window: the buttons, the auction
// dialog and mouse clicks on the cards, with the flights and pauses of the
// real window.

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "core/PlayRules.h"
#include "storage/InitialFiles.h"
#include "support/ModalCloser.h"
#include "support/NoService.h"
#include "support/WindowPlay.h"
#include "ui/MainWindow.h"
#include "ui/TableMotion.h"

using namespace quor;
using quor::testing::ModalCloser;
using quor::testing::NoServiceUrl;
using quor::testing::SlotPoint;

class TablePlayTest : public QObject {
    Q_OBJECT

    std::filesystem::path folder_;

  private slots:
    void init() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("quor-table-play-test-" + std::to_string(QCoreApplication::applicationPid()));
        std::filesystem::remove_all(folder_);
        QVERIFY(WriteInitialFiles(folder_).failed.empty());
    }
    void cleanup() { std::filesystem::remove_all(folder_); }

    void aWholeDealWithTheMouse() {
        TForm1 window(folder_, std::nullopt, NoServiceUrl());
        window.show();
        window.LeaveTitle();
        window.StartSeries(6, "Ann", "");
        Table& table = window.GameTable();
        const TGameState& g = table.State();
        ModalCloser closer;

        int humanCards = 0, refused = 0, deals = 1, dummyClicks = 0;
        QElapsedTimer clock;
        clock.start();
        // Deals go on until the human has played a hand of their own (in a
        // deal where the partner declares, the computer plays for the dummy).
        while (clock.elapsed() < 240000) {
            QTest::qWait(15);
            if (g.Phase == kPhaseDealOver) {
                if (humanCards > 0 || deals == 6) break;
                ++deals;
                QTest::mouseClick(window.TableButton7(), Qt::LeftButton);
                continue;
            }
            if (g.Phase == kPhasePlayBase + 4 && g.Dummy == 4 && dummyClicks == 0) {
                // The own hand as the dummy: a click plays nothing.
                const int before = g.CardsLeft[4];
                QTest::mouseClick(&window, Qt::LeftButton, {}, SlotPoint(window, 4, 1));
                QCOMPARE(int(g.CardsLeft[4]), before);
                ++dummyClicks;
            }
            if (TFormTorg* auction = window.Dialogs().AuctionDialog(); auction && auction->isVisible()) {
                QAbstractButton* ok = auction->VisibleButton(0);
                QAbstractButton* pass = auction->VisibleButton(38);
                if (ok->isEnabled())
                    QTest::mouseClick(ok, Qt::LeftButton);
                else if (pass->isEnabled())
                    QTest::mouseClick(pass, Qt::LeftButton);
                continue;
            }
            QPushButton* b7 = window.TableButton7();
            if (b7->isVisible() && b7->isEnabled()) {
                QTest::mouseClick(b7, Qt::LeftButton);
                continue;
            }
            int place = 0;
            if (g.Phase == kPhasePlayBase + 4 && g.Dummy != 4) place = 4;
            if (g.Phase == kPhasePlayBase + 2 && g.Dummy == 2) place = 2;
            if (place == 0) continue;
            int good = 0, wrong = 0;
            for (int slot = 1; slot <= g.CardsLeft[place]; ++slot) {
                if (table.CardPlayable(place, slot))
                    good = good ? good : slot;
                else
                    wrong = wrong ? wrong : slot;
            }
            QVERIFY(good != 0);
            if (wrong != 0 && g.TrickPos != 1) {
                // A card that does not follow suit is refused and changes nothing.
                const int before = g.CardsLeft[place];
                QTest::mouseClick(&window, Qt::LeftButton, {}, SlotPoint(window, place, wrong));
                QCOMPARE(int(g.CardsLeft[place]), before);
                // The refused card is marked on the table, for a player without sound.
                QCOMPARE(window.Scene().State().RefusedPlace, place);
                QCOMPARE(window.Scene().State().RefusedSlot, wrong);
                QVERIFY(window.Scene().State().RefusedTint > 0);
                ++refused;
            }
            if (humanCards == 0) {
                // A right click names the visible cards only: the own hand and the trick.
                QVERIFY(window.SpokenCardAt(SlotPoint(window, 4, 1)) == g.Hands[4][1]);
                if (g.Dummy != 1) QVERIFY(!window.SpokenCardAt(SlotPoint(window, 1, 1)));
                if (g.TrickPos > 1) {
                    const int opener = g.TrickOpener;
                    const QPoint spot = window.Scene().TrickSpot(opener) + QPoint(3, 3);
                    QVERIFY(window.SpokenCardAt(spot) == g.TrickCards[1]);
                }
            }
            const CardCode card = g.Hands[place][good];
            const int pos = g.TrickPos;
            QTest::mouseClick(&window, Qt::LeftButton, {}, SlotPoint(window, place, good));
            // The card has flown to the place's spot in the table centre.
            QVERIFY(g.TrickCards[pos] == card);
            QVERIFY(window.Scene().State().Trick[place] == card || g.TrickPos == 1);
            QVERIFY(window.Scene().State().Flying.empty());
            ++humanCards;
        }
        QCOMPARE(int(g.Phase), int(kPhaseDealOver));
        for (int p = 1; p <= 4; ++p) QCOMPARE(int(g.CardsLeft[p]), 0);
        if (g.TricksNeeded != 0) {
            QCOMPARE(g.TricksWon[1] + g.TricksWon[2], 13);
            QVERIFY(humanCards > 0);
            QVERIFY(closer.Closed() >= 1); // the tricks window booked the deal
        }
        // The dealt hands lie open at the end of the deal.
        for (int p = 1; p <= 4; ++p) {
            QCOMPARE(int(window.Scene().State().Shown[p].size()), 13);
            QVERIFY(window.Scene().State().FaceUp[p]);
        }
        QVERIFY(window.SpokenCardAt(SlotPoint(window, 1, 1)).has_value());
        QVERIFY(window.TableButton7()->isVisible());
        QCOMPARE(window.TableButton7()->text(), QString("Next game"));
        qInfo("deals %d, human cards %d, refused %d, clicks as dummy %d", deals, humanCards, refused,
              dummyClicks);
    }
};

QTEST_MAIN(TablePlayTest)
#include "TablePlayTest.moc"
