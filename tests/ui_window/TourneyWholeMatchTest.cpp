// A whole tournament match through the window: the player takes a seat,
// fills the table with robots, plays the four deals at the server table with
// the panel's button and the table's, ends the match, and finds the lobby
// again with the tournament numbers and place the service now holds.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "ModalCloser.h"
#include "TestService.h"
#include "online/TourneyRequests.h"
#include "storage/HistoryFile.h"
#include "support/TourneyWindowKit.h"
#include "ui/NoticeBox.h"
#include "ui/PhraseRows.h"
#include "ui/online/OnlineHub.h"
#include "ui/online/TourneyRobots.h"
#include "ui/online/TourneyTopTenDialog.h"
#include "ui/screens/ChatArea.h"
#include "ui/table/TableScene.h"

using namespace quor;
using namespace quor::testing;

class TourneyWholeMatchTest : public QObject {
    Q_OBJECT
  private slots:
    void aPlayerAndThreeRobotsPlayTheWholeMatch() {
        // A move clock short enough that a stalled player ends the match within the test, roomy enough for a
        // busy machine.
        TestService service(true, {"--move-seconds", "60"});
        QVERIFY(service.gameBase > 0);
        GameFolder game;
        TForm1 window(game.folder, 3, service.url.toStdString());
        online::TourneyNumbers before;
        ShowAndCreate(window, "Ann", before);
        if (QTest::currentTestFailed()) return;
        const std::optional<online::TJexStat> statsBefore = window.Online().Client().ReadServiceStats();
        QVERIFY(statsBefore.has_value());
        SitWithRobots(window, "Ann", before);
        if (QTest::currentTestFailed()) return;
        const TGameState& g = window.GameTable().State();
        QPushButton* panel = window.TourneyPanelButton();
        online::TourneyRequests& requests = window.Online().TourneyService();

        // The four deals: the panel's button is shown only to begin a deal, and
        // never offers to leave while a deal is played.
        std::optional<ModalCloser> closer(std::in_place);
        bool clockRan = false, shot = false;
        int dealsEnded = 0, wrongPanel = 0;
        bool dealOver = false;
        QString wrongCaption;
        const bool over = WaitFor(
            [&] {
                if (g.MoveClockPlace != 0 && g.MoveClock < kMoveClockSeconds) clockRan = true;
                if (!shot && g.TrickNo == 3 && g.MoveClockPlace != 0) {
                    SaveShot(window, "server-table");
                    shot = true;
                }
                if (g.Phase == kPhaseDealOver && !dealOver) ++dealsEnded;
                dealOver = g.Phase == kPhaseDealOver;
                const bool playing = g.AuctionStage != kAuctionWaiting && g.Phase != kPhaseDealOver;
                if (playing && panel->isVisible()) {
                    ++wrongPanel;
                    wrongCaption = panel->text();
                }
                // "e": the server ends the match once the fourth deal is over.
                if (window.Tourney().Seat().LinkState() == 10 && window.TableButton8()->isEnabled() &&
                    dealOver)
                    return true;
                StepAtServerTable(window);
                return false;
            },
            300000);
        QVERIFY2(over, qPrintable(QString("deal %1, phase %2").arg(g.DealNo).arg(g.Phase)));
        QVERIFY2(!closer->opened.contains("quor::NoticeBox"), qPrintable(closer->texts.join(" | ")));
        QCOMPARE(dealsEnded, 4);
        QVERIFY2(wrongPanel == 0, qPrintable(wrongCaption));
        QVERIFY(clockRan);
        QCOMPARE(window.GameTable().RefusedMoves(), 0);
        QCOMPARE(window.TableButton8()->text(), T(Row::ExitToMenu));
        QVERIFY(!window.Chat().Input()->isEnabled());
        const int balance = g.DealBalance;
        // Seat 1 ends the match with the panel's button unless the last deal was passed out.
        QPushButton* exit = panel->isVisible() ? panel : window.TableButton8();
        QVERIFY(exit->isEnabled());
        QCOMPARE(exit->text(), T(Row::ExitToMenu));
        QTest::qWait(100);
        closer.reset();

        // The lobby opens again with the numbers the service holds after the match.
        online::TourneyNumbers after;
        long long placeAfter = -2;
        QStringList ownShown, topTenLines;
        QString topTenPlaceText;
        bool medalShown = false, reopened = false, buttonsShown = false;
        // "My results": the top ten of scores as the service holds them.
        QTimer topTenWatch;
        QObject::connect(&topTenWatch, &QTimer::timeout, [&] {
            auto* top = qobject_cast<TFormTourTop10*>(QApplication::activeModalWidget());
            if (top == nullptr) return;
            top->ChooseList(0);
            for (int i = 0; i < top->TopTen()->count(); ++i) topTenLines << top->TopTen()->item(i)->text();
            topTenPlaceText = top->OwnPlace()->text();
            medalShown = !top->Medal()->pixmap().isNull();
            SaveShot(*top, "top-ten-after-match");
            top->accept();
        });
        topTenWatch.start(20);
        // A notice in place of the lobby would hold the test: it is closed and reported.
        QStringList notices;
        QTimer noticeWatch;
        QObject::connect(&noticeWatch, &QTimer::timeout, [&] {
            if (auto* notice = qobject_cast<NoticeBox*>(QApplication::activeModalWidget())) {
                for (const QLabel* label : notice->findChildren<QLabel*>()) notices << label->text();
                notice->accept();
            }
        });
        noticeWatch.start(20);
        window.Tourney().onLobbyShown = [&](TFTour4& lobby) {
            reopened = true;
            QTimer::singleShot(0, &lobby, [&] {
                after = requests.ReadTourneyRating("Ann");
                placeAfter = requests.ReadTourneyPlace(online::TourneyListAt(0), double(after.Score));
                for (int row = 0; row < 6; ++row) ownShown << OwnValue(lobby, row);
                SaveShot(lobby, "lobby-after-match");
                buttonsShown = lobby.ResultsButton()->isEnabled() && lobby.CloseButton()->isEnabled();
                lobby.ResultsButton()->click();
                lobby.close();
                // A lobby that refuses to close would hold the test.
                if (lobby.isVisible()) lobby.CloseForMatch();
            });
        };
        exit->click();
        QVERIFY2(WaitFor([&] { return reopened && !ownShown.isEmpty(); }, 20000),
                 qPrintable(notices.join(" / ")));
        window.Tourney().onLobbyShown = nullptr;
        QVERIFY(buttonsShown);
        QVERIFY2(!topTenLines.isEmpty(), "the top ten did not open");
        QCOMPARE(window.CurrentScreen(), WindowScreen::Menu);
        QCOMPARE(int(g.TourneyGame), 0);

        // The service booked the match: four deals more, and the score moved with the balance.
        QVERIFY(after.read);
        QCOMPARE(after.Kon, before.Kon + 4);
        QCOMPARE(after.Score - before.Score, static_cast<long long>(balance));
        QCOMPARE(ownShown.value(0), QString("Ann"));
        QCOMPARE(ownShown.value(1), QString::number(after.Score));
        QCOMPARE(ownShown.value(2), QString::number(placeAfter));
        QCOMPARE(ownShown.value(3), QString::number(static_cast<long long>(after.Rating)));
        QCOMPARE(ownShown.value(4), QString::number(after.Kon));
        // The top ten lists the player with the new score, and the place beside it.
        QVERIFY2(std::any_of(topTenLines.begin(), topTenLines.end(),
                             [&](const QString& line) {
                                 return line.contains("Ann") && line.endsWith(QString::number(after.Score));
                             }),
                 qPrintable(topTenLines.join(" | ")));
        if (placeAfter >= 1 && placeAfter <= 10)
            QVERIFY(medalShown);
        else
            QCOMPARE(topTenPlaceText, T(Row::YourPlace) + ": " + QString::number(placeAfter));

        // The history keeps the match as the service booked it, and seat 1 reported R6.
        const std::vector<HistoryRow> rows = ReadHistoryRows(game.folder, 1);
        QCOMPARE(int(rows.size()), 1);
        QCOMPARE(rows[0].Kind, GameKind::Tournament);
        QCOMPARE(QString::fromStdString(rows[0].Result).trimmed().toLongLong(), after.Score - before.Score);
        QVERIFY2(QString::fromStdString(rows[0].Player).startsWith("Ann/Robot1_"), rows[0].Player.c_str());
        QCOMPARE(QString::fromStdString(rows[0].Games).trimmed(), QString("4"));
        const std::optional<online::TJexStat> statsAfter = window.Online().Client().ReadServiceStats();
        QVERIFY(statsAfter.has_value());
        QCOMPARE(statsAfter->StatX[5], statsBefore->StatX[5] + 1);
        window.Tourney().Robots().Stop();
    }
};

QTEST_MAIN(TourneyWholeMatchTest)
#include "TourneyWholeMatchTest.moc"
