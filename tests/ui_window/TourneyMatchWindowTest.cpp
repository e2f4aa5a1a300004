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
        window.show();
        window.LeaveTitle();
        // The window signs in (with what it has stored: nothing here) once it is
        // first painted; the account is made after that.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(100);
        QCOMPARE(window.Online().Session().Create(Profile("Ann"), false, "13.12.2026"),
                 online::RegisterOutcome::Created);
        online::TourneyRequests& requests = window.Online().TourneyService();
        const online::TourneyNumbers before = requests.ReadTourneyRating("Ann");
        QVERIFY(before.read);

        QString robotsNote, scoreBefore, gamesBefore;
        window.Tourney().onLobbyShown = [&](TFTour4& lobby) {
            QTimer::singleShot(0, &lobby, [&] {
                scoreBefore = OwnValue(lobby, 1);
                gamesBefore = OwnValue(lobby, 4);
                lobby.SeatButton(1, 1)->click();
                lobby.RobotsButton()->click();
                robotsNote = lobby.RobotsNote()->text();
                SaveShot(lobby, "lobby-robots");
            });
            // The lobby closes with the first deck; should the robots never come, it closes anyway.
            QTimer::singleShot(60000, &lobby, [&lobby, &robotsNote] {
                robotsNote = lobby.RobotsNote()->text();
                lobby.CloseForMatch();
            });
        };
        window.Tourney().OpenLobby();
        window.Tourney().onLobbyShown = nullptr;
        QCOMPARE(scoreBefore, QString::number(before.Score));
        QCOMPARE(gamesBefore, QString::number(before.Kon));
        QVERIFY2(window.CurrentScreen() == WindowScreen::Table, qPrintable(robotsNote));
        QCOMPARE(robotsNote, T(Row::RobotsStarted));
        const TGameState& g = window.GameTable().State();
        QCOMPARE(g.TourneyGame, Byte(1));
        QCOMPARE(g.TourneySeat, 1);
        QCOMPARE(g.PlayerSlot, Byte(kTourneySlot));
        // The seat holders' nicks are the place names: the robots at seats 2..4.
        QCOMPARE(QString::fromStdString(g.PlaceNames[4]), QString("Ann"));
        for (int place = 1; place <= 3; ++place)
            QVERIFY2(QString::fromStdString(g.PlaceNames[place]).startsWith("Robot1_"),
                     g.PlaceNames[place].c_str());

        // The deal waits for seat 1: the panel's button offers to begin, clear of
        // the chat and the table's buttons at every window size.
        QPushButton* panel = window.TourneyPanelButton();
        QVERIFY(WaitFor([&] { return panel->isVisible() && panel->isEnabled(); }, 5000));
        QCOMPARE(panel->text(), T(Row::ToBegin));
        for (int mode : {1, 3, 4, 5}) {
            window.SetWindowMode(mode);
            QTest::qWait(20);
            CheckPanelClear(window, QString("window size %1").arg(mode));
        }
        window.SetWindowMode(ShotWindowSize());
        QTest::qWait(20);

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
