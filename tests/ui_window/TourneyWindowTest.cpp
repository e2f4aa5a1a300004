// The tournament in the window: the lobby against a real service (seat
// states, taking and leaving, closing refused while seated, the server off),
// the top ten, and a window that plays a deal at a server table with robots.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "ModalCloser.h"
#include "TestService.h"
#include "online/TourneyRequests.h"
#include "storage/InitialFiles.h"
#include "support/WindowPlay.h"
#include "ui/MainWindow.h"
#include "ui/PhraseRows.h"
#include "ui/online/OnlineMenu.h"
#include "ui/online/TourneyLobbyDialog.h"
#include "ui/online/TourneyRobots.h"
#include "ui/online/TourneyTopTenDialog.h"
#include "ui/online/WorldThemedDialog.h"

using namespace quor;
using quor::testing::ModalCloser;
using quor::testing::TestService;

namespace {

online::TJexUser Profile(const std::string& nick) {
    online::TJexUser u;
    u.Nick = nick;
    u.Pw = "pw-" + nick;
    u.City = "Tver";
    u.Country1 = "Russia";
    u.Country2 = "1-001";
    u.Sex = "M";
    u.EMail = nick + "@example.org";
    return u;
}

struct GameFolder {
    QTemporaryDir dir;
    std::filesystem::path folder;
    explicit GameFolder(bool themedDialogs = false) : folder(dir.path().toStdString() + "/game") {
        WriteInitialFiles(folder);
        TSettings quick = DefaultSettings();
        quick.DialogTheme = themedDialogs;
        quick.SoundOn = quick.MusicOn = false;
        quick.AnimateCards = false;
        // The pictures to look at may be taken in another language.
        quick.Language = qEnvironmentVariableIntValue("QUOR_SHOT_LANGUAGE");
        SaveSettings(folder / "Quor.ini", quick, false);
    }
};

// Runs `check` on the lobby while it is open, then lets it close; false when it never opened.
bool WithLobby(TForm1& window, const std::function<void(TFTour4&)>& check) {
    bool opened = false;
    window.Tourney().onLobbyShown = [&](TFTour4& lobby) {
        opened = true;
        QTimer::singleShot(0, &lobby, [&lobby, &check] {
            check(lobby);
            lobby.close();
        });
    };
    window.Tourney().OpenLobby();
    window.Tourney().onLobbyShown = nullptr;
    return opened;
}

// A phrase in the language the window runs in.
QString T(RowKey row) {
    DialogContext context;
    context.settings.Language = qEnvironmentVariableIntValue("QUOR_SHOT_LANGUAGE");
    return context.Text(row);
}

// With QUOR_SHOT_DIR set, what a window shows is saved there, to look at.
void SaveShot(QWidget& widget, const QString& name) {
    const QString folder = qEnvironmentVariable("QUOR_SHOT_DIR");
    if (folder.isEmpty()) return;
    const QString language = qEnvironmentVariableIntValue("QUOR_SHOT_LANGUAGE") == 1 ? "ru" : "en";
    widget.grab().save(folder + "/" + name + "-" + language + ".png");
}

bool WaitFor(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        QTest::qWait(10);
    }
    return true;
}

// One move of the window's player at a server table; false when none was due.
bool StepAtServerTable(TForm1& window) {
    const TGameState& g = window.GameTable().State();
    QPushButton* panel = window.TourneyPanelButton();
    if (panel->isVisible() && panel->isEnabled() && g.AuctionStage == kAuctionWaiting) {
        panel->click();
        return true;
    }
    // The table's button would ask for the next deal: that is the panel's business here.
    if (g.Phase == kPhaseDealOver) return false;
    return testing::StepWindow(window);
}

QString SeatCaption(TFTour4& lobby, int table, int seat) {
    return lobby.SeatButton(table, seat)->text();
}

} // namespace

class TourneyWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void thePictureAsksToLogInFirst() {
        TestService service;
        GameFolder game;
        TForm1 window(game.folder, 3, service.url.toStdString());
        window.show();
        window.LeaveTitle();
        ModalCloser closer;
        QTest::mouseClick(window.Menu().Online().TourneyButton(), Qt::LeftButton);
        QCOMPARE(closer.opened, QStringList({"quor::NoticeBox"}));
    }

    void theServerOffShowsEverySeatOff() {
        TestService service;
        GameFolder game;
        TForm1 window(game.folder, 3, service.url.toStdString());
        QCOMPARE(window.Online().Session().Create(Profile("Ann"), false, "13.12.2026"),
                 online::RegisterOutcome::Created);
        window.show();
        window.LeaveTitle();
        QVERIFY(WithLobby(window, [](TFTour4& lobby) {
            for (int t = 1; t <= 10; ++t)
                for (int s = 1; s <= 4; ++s) {
                    QCOMPARE(SeatCaption(lobby, t, s), T(Row::ServerOff));
                    QVERIFY(!lobby.SeatButton(t, s)->isEnabled());
                }
            QVERIFY(lobby.LampBalloon().contains(T(Row::ServerOffShort)));
            QVERIFY(lobby.RefreshButton()->isEnabled());
            QVERIFY(!lobby.RobotsButton()->isEnabled());
            QCOMPARE(lobby.TableLabel(3)->text(), T(Row::TableWord) + QString::fromUtf8(" № 3"));
            SaveShot(lobby, "lobby-server-off");
        }));
    }

    void theLobbyShowsTakesAndLeavesSeats() {
        TestService service(true);
        QVERIFY(service.gameBase > 0);
        GameFolder game;
        TForm1 window(game.folder, 3, service.url.toStdString());
        QCOMPARE(window.Online().Session().Create(Profile("Ann"), false, "13.12.2026"),
                 online::RegisterOutcome::Created);
        online::TourneyRequests& requests = window.Online().TourneyService();
        // Another player holds seat 1 of table 3.
        QTemporaryDir otherDir;
        OnlineHub other(otherDir.path().toStdString() + "/game", TSettings{}, service.url.toStdString());
        QCOMPARE(other.Session().Create(Profile("Bob"), false, "13.12.2026"),
                 online::RegisterOutcome::Created);
        online::TJexClient bob;
        bob.Nick = "Bob";
        bob.IP = "10.0.0.9";
        QCOMPARE(requests.SeatRequest(3, 1, online::SeatCan::Take, bob), online::SeatOutcome::Done);
        window.show();
        window.LeaveTitle();

        QStringList opened;
        bool checked = false;
        QVERIFY(WithLobby(window, [&](TFTour4& lobby) {
            QCOMPARE(SeatCaption(lobby, 3, 1), QString("Bob : 0"));
            QVERIFY(!lobby.SeatButton(3, 1)->isEnabled());
            QCOMPARE(SeatCaption(lobby, 3, 2), T(Row::TakeThePlace));
            QVERIFY(lobby.SeatButton(3, 2)->isEnabled());
            QCOMPARE(SeatCaption(lobby, 3, 3), T(Row::FreeSeat));
            QVERIFY(!lobby.SeatButton(3, 4)->isEnabled());
            QCOMPARE(SeatCaption(lobby, 1, 1), T(Row::TakeThePlace));
            QVERIFY(lobby.LampBalloon().contains(T(Row::ServerOn)));
            QCOMPARE(lobby.Welcome()->text(), QString("Welcome to the Quor tournament!"));
            QCOMPARE(lobby.OwnNumbers()->item(0, 1)->text(), QString("Ann"));

            // My results opens the top ten and comes back.
            lobby.onMyResults = [&] { opened << "top ten"; };
            lobby.ResultsButton()->click();

            // Taking seat 2 of table 3: the service holds it, the lobby offers to leave it.
            lobby.SeatButton(3, 2)->click();
            const std::optional<online::TJexClient> holder = requests.ReadClient(2, 3);
            QVERIFY(holder && holder->Nick == "Ann");
            QCOMPARE(SeatCaption(lobby, 3, 2), T(Row::LogOff));
            QVERIFY(!lobby.SeatButton(1, 1)->isEnabled());
            SaveShot(lobby, "lobby-seated");
            QVERIFY(window.Tourney().Seat().Seated());
            QCOMPARE(window.Tourney().Seat().TableNumber(), 3);
            // While seated the lobby stays open.
            QVERIFY(!lobby.CloseButton()->isEnabled());
            lobby.close();
            QVERIFY(lobby.isVisible());
            lobby.Refresh();
            QCOMPARE(SeatCaption(lobby, 3, 2), T(Row::LogOff));

            // Leaving frees the seat at the service and closes the link.
            lobby.SeatButton(3, 2)->click();
            const std::optional<online::TJexClient> after = requests.ReadClient(2, 3);
            QVERIFY(after && after->Free());
            QVERIFY(!window.Tourney().Seat().Seated());
            QCOMPARE(SeatCaption(lobby, 3, 2), T(Row::TakeThePlace));
            QVERIFY(lobby.CloseButton()->isEnabled());
            checked = true;
        }));
        QVERIFY(checked);
        QCOMPARE(opened, QStringList({"top ten"}));
    }

    void theTopTenListsThePlayersAndThePlace() {
        TestService service(true);
        GameFolder game;
        TForm1 window(game.folder, 3, service.url.toStdString());
        QCOMPARE(window.Online().Session().Create(Profile("Ann"), false, "13.12.2026"),
                 online::RegisterOutcome::Created);
        window.show();
        window.LeaveTitle();
        QVERIFY(WithLobby(window, [&](TFTour4& lobby) {
            ModalCloser closer;
            DialogContext context;
            context.settings.Language = qEnvironmentVariableIntValue("QUOR_SHOT_LANGUAGE");
            TFormTourTop10 top(&lobby, context, window.Online());
            // Every list reads through; the player's own place is shown one way or the other.
            for (int list = 0; list < 3; ++list) {
                top.ListButton(list)->click();
                QCOMPARE(top.List(), list);
                QVERIFY(top.TopTen()->count() >= 0);
                QVERIFY(!top.OwnPlace()->text().contains(T(Row::NoConnection)));
                QVERIFY(top.Medal()->pixmap().isNull() != top.OwnPlace()->text().isEmpty());
            }
            top.show();
            QTest::qWait(50);
            SaveShot(top, "top-ten");
        }));
    }

    // With themed dialogs "My results" shows the world window on its tournament
    // page, filled from the tournament service's own lists.
    void themedMyResultsOpenTheWorldWindowsTournamentPage() {
        TestService service(true);
        GameFolder game(true);
        TForm1 window(game.folder, 3, service.url.toStdString());
        QCOMPARE(window.Online().Session().Create(Profile("Bea"), false, "13.12.2026"),
                 online::RegisterOutcome::Created);
        window.show();
        window.LeaveTitle();
        std::vector<WorldPage> pages;
        QString status;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* world = qobject_cast<TFormWorldTheme*>(QApplication::activeModalWidget())) {
                pages.push_back(world->Page());
                status = world->Content().status;
                world->accept();
            }
        });
        poll.start(20);
        QVERIFY(WithLobby(window, [&](TFTour4& lobby) { lobby.ResultsButton()->click(); }));
        QCOMPARE(pages, std::vector<WorldPage>{WorldPage::Tournament});
        QVERIFY2(status.isEmpty(), qPrintable(status));
    }

    void aWindowAndThreeRobotsPlayADeal() {
        QProcess probe;
        probe.start(RobotProgram(), {"tourney-robot"});
        probe.waitForFinished(10000);
        if (QString::fromLocal8Bit(probe.readAllStandardError()).contains("unknown command"))
            QSKIP("this quor-cli has no tourney-robot command");
        TestService service(true);
        QVERIFY(service.gameBase > 0);
        GameFolder game;
        TForm1 window(game.folder, 3, service.url.toStdString());
        QCOMPARE(window.Online().Session().Create(Profile("Ann"), false, "13.12.2026"),
                 online::RegisterOutcome::Created);
        window.show();
        window.LeaveTitle();
        QString robotsNote;
        window.Tourney().onLobbyShown = [&](TFTour4& lobby) {
            QTimer::singleShot(0, &lobby, [&lobby] {
                lobby.SeatButton(1, 1)->click();
                lobby.RobotsButton()->click();
            });
            // The lobby closes with the first deck; should the robots never come, it closes anyway.
            QTimer::singleShot(60000, &lobby, [&lobby, &robotsNote] {
                robotsNote = lobby.RobotsNote()->text();
                lobby.CloseForMatch();
            });
        };
        window.Tourney().OpenLobby();
        window.Tourney().onLobbyShown = nullptr;
        QVERIFY2(window.CurrentScreen() == WindowScreen::Table, qPrintable(robotsNote));
        const TGameState& g = window.GameTable().State();
        QCOMPARE(g.TourneyGame, Byte(1));
        QCOMPARE(g.TourneySeat, 1);
        QCOMPARE(g.PlayerSlot, Byte(kTourneySlot));
        // The seat holders' nicks are the place names: the robots at seats 2..4.
        QCOMPARE(QString::fromStdString(g.PlaceNames[4]), QString("Ann"));
        for (int place = 1; place <= 3; ++place)
            QVERIFY2(QString::fromStdString(g.PlaceNames[place]).startsWith("Robot1_"),
                     g.PlaceNames[place].c_str());

        ModalCloser closer;
        bool clockRan = false, shot = false;
        const bool over = WaitFor(
            [&] {
                if (g.MoveClockPlace != 0 && g.MoveClock < kMoveClockSeconds) clockRan = true;
                if (!shot && g.TrickNo == 3 && g.MoveClockPlace != 0) {
                    SaveShot(window, "server-table");
                    shot = true;
                }
                StepAtServerTable(window);
                return g.Phase == kPhaseDealOver;
            },
            120000);
        QVERIFY(over);
        // A deal that all four pass out ends before the clock's first second.
        if (g.Contract != 0) QVERIFY(clockRan);
        QCOMPARE(g.TricksWon[1] + g.TricksWon[2], g.Contract == 0 ? 0 : 13);
        QCOMPARE(window.GameTable().RefusedMoves(), 0);
        // Seat 1 asks the server for the next deal, which arrives for everybody.
        QVERIFY(WaitFor([&] { return window.TableButton7()->isEnabled(); }, 10000));
        window.TableButton7()->click();
        QVERIFY(WaitFor([&] { return g.DealNo == 2 && g.Phase != kPhaseDealOver; }, 20000));
        window.Tourney().Robots().Stop();
    }
};

QTEST_MAIN(TourneyWindowTest)
#include "TourneyWindowTest.moc"
