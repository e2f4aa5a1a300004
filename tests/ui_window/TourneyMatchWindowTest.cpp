// The tournament through the window: the player takes a seat, fills the
// table with robots, and plays at the server table with the panel's button
// and the table's, the panel clear of the chat at every window size.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "ModalCloser.h"
#include "TestService.h"
#include "online/TourneyRequests.h"
#include "support/TourneyWindowKit.h"
#include "ui/PhraseRows.h"
#include "ui/online/OnlineHub.h"
#include "ui/online/TourneyRobots.h"
#include "ui/screens/ChatArea.h"
#include "ui/table/TableScene.h"

using namespace quor;
using namespace quor::testing;

class TourneyMatchWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void aWindowAndThreeRobotsPlayAtTheServerTable() {
        // A move clock short enough that a stalled player ends the match within the test, roomy enough for a
        // busy machine.
        TestService service(true, {"--move-seconds", "60"});
        QVERIFY(service.gameBase > 0);
        GameFolder game;
        TForm1 window(game.folder, 3, service.url.toStdString());
        online::TourneyNumbers before;
        ShowAndCreate(window, "Ann", before);
        if (QTest::currentTestFailed()) return;
        SitWithRobots(window, "Ann", before);
        if (QTest::currentTestFailed()) return;
        const TGameState& g = window.GameTable().State();
        QPushButton* panel = window.TourneyPanelButton();

        // The first deal: the panel's button is shown only to begin it, and
        // never offers to leave while it is played.
        ModalCloser closer;
        bool clockRan = false, shot = false;
        int wrongPanel = 0;
        QString wrongCaption;
        const bool over = WaitFor(
            [&] {
                if (g.MoveClockPlace != 0 && g.MoveClock < kMoveClockSeconds) clockRan = true;
                if (!shot && g.TrickNo == 3 && g.MoveClockPlace != 0) {
                    SaveShot(window, "server-table");
                    shot = true;
                }
                const bool playing = g.AuctionStage != kAuctionWaiting && g.Phase != kPhaseDealOver;
                if (playing && panel->isVisible()) {
                    ++wrongPanel;
                    wrongCaption = panel->text();
                }
                if (g.Phase == kPhaseDealOver) return true;
                StepAtServerTable(window);
                return false;
            },
            120000);
        QVERIFY(over);
        QVERIFY2(wrongPanel == 0, qPrintable(wrongCaption));
        QVERIFY2(!closer.opened.contains("quor::NoticeBox"), qPrintable(closer.texts.join(" | ")));
        // A deal that all four pass out ends before the clock's first second.
        if (g.Contract != 0) QVERIFY(clockRan);
        QCOMPARE(g.TricksWon[1] + g.TricksWon[2], g.Contract == 0 ? 0 : 13);
        QCOMPARE(window.GameTable().RefusedMoves(), 0);
        // Not the match's last deal: nothing offers to leave.
        QVERIFY(!panel->isVisible());
        QVERIFY(!window.TableButton8()->isEnabled());
        // Seat 1 asks the server for the next deal, which arrives for everybody.
        QVERIFY(WaitFor([&] { return window.TableButton7()->isEnabled(); }, 10000));
        window.TableButton7()->click();
        QVERIFY(WaitFor([&] { return g.DealNo == 2 && g.Phase != kPhaseDealOver; }, 20000));
        QVERIFY(WaitFor([&] { return panel->isVisible() && panel->isEnabled(); }, 5000));
        QCOMPARE(panel->text(), T(Row::ToBegin));
        window.Tourney().Robots().Stop();
    }
};

QTEST_MAIN(TourneyMatchWindowTest)
#include "TourneyMatchWindowTest.moc"
