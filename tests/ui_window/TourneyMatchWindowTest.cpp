// The tournament through the window: the player takes a seat, fills the
// table with robots, and plays at the server table with the panel's button
// and the table's, the panel clear of the chat at every window size.

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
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

namespace {

// The own-numbers grid's value in a row: 0 nick, 1 score, 2 place, 3 rating, 4 games, 5 city.
QString OwnValue(TFTour4& lobby, int row) {
    return lobby.OwnNumbers()->item(row, 1)->text();
}

// The panel's button sits clear of every other part of the server table.
void CheckPanelClear(TForm1& window, const QString& where) {
    const QRect panel = window.TourneyPanelButton()->geometry();
    const TableScene& scene = window.Scene();
    struct Part {
        QString name;
        QRect rect;
    };
    std::vector<Part> parts = {{"button 7", window.TableButton7()->geometry()},
                               {"button 8", window.TableButton8()->geometry()},
                               {"chat", window.Chat().Area()},
                               {"chat entry", window.Chat().Input()->geometry()},
                               {"tablet 1", scene.TabletArea(1)},
                               {"tablet 2", scene.TabletArea(2)},
                               {"centre", scene.CentreArea()},
                               {"deal panel", scene.DealPanelArea()}};
    for (int place = 1; place <= 4; ++place) {
        parts.push_back({QString("hand %1").arg(place), scene.HandArea(place)});
        parts.push_back({QString("plate %1").arg(place), scene.PlateArea(place)});
    }
    QVERIFY2(window.rect().contains(panel), qPrintable(where + ": the panel leaves the window"));
    for (const Part& part : parts)
        QVERIFY2(!panel.intersects(part.rect), qPrintable(where + ": the panel overlaps the " + part.name));
    QPushButton* button = window.TourneyPanelButton();
    QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= button->width(),
             qPrintable(where + ": " + button->text()));
}

} // namespace

class TourneyMatchWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void aWindowAndThreeRobotsPlayAtTheServerTable() {
        QProcess probe;
        probe.start(RobotProgram(), {"tourney-robot"});
        probe.waitForFinished(10000);
        if (QString::fromLocal8Bit(probe.readAllStandardError()).contains("unknown command"))
            QSKIP("this quor-cli has no tourney-robot command");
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
