// The tournament in the window: the lobby against a real service (seat
// states, taking and leaving, closing refused while seated, the server off,
// the own numbers, robots that cannot play) and the top ten.

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "ModalCloser.h"
#include "TestService.h"
#include "online/TourneyRequests.h"
#include "support/TourneyWindowKit.h"
#include "ui/MainWindow.h"
#include "ui/PhraseRows.h"
#include "ui/online/OnlineMenu.h"
#include "ui/online/TourneyLobbyDialog.h"
#include "ui/online/TourneyRobots.h"
#include "ui/online/TourneyTopTenDialog.h"
#include "ui/online/WorldThemedDialog.h"

using namespace quor;
using namespace quor::testing;

namespace {

// A lobby of the window's own seat with robots of the test's choosing, in a
// language of the test's choosing.
struct OwnLobby {
    // Members are built in declaration order, so the context and the robots exist before the
    // lobby, which takes both of them by reference.
    DialogContext context;
    TourneyRobots robots;
    TFTour4 lobby;
    // The language defaults to ShotLanguage(). The lobby is tied to the window's online hub, its
    // tournament seat and the nick of the logged-in user, so seats taken here show in
    // window.Tourney().Seat().
    OwnLobby(TForm1& window, QString robotProgram, int language = ShotLanguage())
        : context(WithLanguage(language)), robots(std::move(robotProgram)),
          lobby(&window, context, window.Online(), window.Tourney().Seat(), robots,
                window.Online().Session().User().Nick) {
        // The short wait lets queued events run, so the lobby has its layout and its first reading
        // of the service before the test looks at captions or geometry.
        lobby.show();
        QTest::qWait(20);
    }
    // The robots are stopped first. The destructor then looks only at table 1, where every test
    // that uses this type takes its seat, and clicks any seat still showing LogOff.
    ~OwnLobby() {
        robots.Stop();
        // A seat still held is given up, so the lobby may close.
        for (int s = 1; s <= 4; ++s)
            if (lobby.SeatButton(1, s)->text() == context.Text(Row::LogOff)) lobby.SeatButton(1, s)->click();
        // This close only takes effect once no seat is held, because a seated lobby ignores
        // close().
        lobby.close();
    }
    // Builds a default context with only the language changed.
    static DialogContext WithLanguage(int language) {
        DialogContext c;
        c.settings.Language = language;
        return c;
    }
};

// An executable shell script in `dir` that does `body`.
QString Script(const QTemporaryDir& dir, const QString& name, const QByteArray& body) {
    // Writes a /bin/sh script into the temporary folder, so the folder must outlive every use of
    // the returned path.
    QFile file(dir.filePath(name));
    // If the file cannot be opened, the result is an empty string and the case gets no program at
    // all.
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write("#!/bin/sh\n" + body + "\n");
    file.close();
    // setPermissions replaces every permission bit, so the script ends up readable, writable and
    // executable by its owner alone, which is enough for QProcess to run it.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return file.fileName();
}

} // namespace

// Each slot builds its own service, game folder and window, so no state carries over from one slot
// to the next.
class TourneyWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // No session is created here, so pressing the tournament picture brings up a notice instead of
    // the lobby.
    void thePictureAsksToLogInFirst() {
        TestService service;
        GameFolder game;
        TForm1 window(game.folder, 3, service.url.toStdString());
        window.show();
        window.LeaveTitle();
        ModalCloser closer;
        QTest::mouseClick(window.Menu().Online().TourneyButton(), Qt::LeftButton);
        // The notice box is the only modal window recorded, so no lobby opened behind it.
        QCOMPARE(closer.opened, QStringList({"quor::NoticeBox"}));
    }

    // Unlike the other lobby tests, this service is built without the true argument, and every
    // seat is expected to read server off.
    void theServerOffShowsEverySeatOff() {
        TestService service;
        GameFolder game;
        TForm1 window(game.folder, 3, service.url.toStdString());
        QCOMPARE(window.Online().Session().Create(Profile("Ann"), false, "13.12.2026"),
                 online::RegisterOutcome::Created);
        window.show();
        window.LeaveTitle();
        // WithLobby reports through its bool whether the lobby ran the lambda. A failing QCOMPARE
        // inside the lambda only returns from the lambda itself.
        QVERIFY(WithLobby(window, [](TFTour4& lobby) {
            // Ten tables of four seats each: all forty buttons must be disabled and captioned
            // ServerOff.
            for (int t = 1; t <= 10; ++t)
                for (int s = 1; s <= 4; ++s) {
                    QCOMPARE(SeatCaption(lobby, t, s), T(Row::ServerOff));
                    QVERIFY(!lobby.SeatButton(t, s)->isEnabled());
                }
            QVERIFY(lobby.LampBalloon().contains(T(Row::ServerOffShort)));
            // Refresh stays usable so the player can try the server again. Robots stay off,
            // because no seat can be taken.
            QVERIFY(lobby.RefreshButton()->isEnabled());
            QVERIFY(!lobby.RobotsButton()->isEnabled());
            // For table 3, the expected caption is the translated word for table followed by " №
            // 3".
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
        // The requests object talks to the service directly, so the test can seat Bob and read
        // seats back without going through the lobby.
        online::TourneyRequests& requests = window.Online().TourneyService();
        // Another player holds seat 1 of table 3.
        QTemporaryDir otherDir;
        // A second hub in its own temporary folder registers Bob, so the service knows him as a
        // user.
        OnlineHub other(otherDir.path().toStdString() + "/game", TSettings{}, service.url.toStdString());
        QCOMPARE(other.Session().Create(Profile("Bob"), false, "13.12.2026"),
                 online::RegisterOutcome::Created);
        online::TJexClient bob;
        bob.Nick = "Bob";
        bob.IP = "10.0.0.9";
        // SeatRequest takes the table first and the seat second: (3, 1) is seat 1 of table 3.
        QCOMPARE(requests.SeatRequest(3, 1, online::SeatCan::Take, bob), online::SeatOutcome::Done);
        window.show();
        window.LeaveTitle();

        QStringList opened;
        bool checked = false;
        QVERIFY(WithLobby(window, [&](TFTour4& lobby) {
            // A seat held by someone else shows "nick : number" and is disabled.
            QCOMPARE(SeatCaption(lobby, 3, 1), QString("Bob : 0"));
            QVERIFY(!lobby.SeatButton(3, 1)->isEnabled());
            // At table 3, only seat 2 offers TakeThePlace. Seat 3 reads FreeSeat and seat 4 is
            // disabled, while seat 1 of the empty table 1 can be taken.
            QCOMPARE(SeatCaption(lobby, 3, 2), T(Row::TakeThePlace));
            QVERIFY(lobby.SeatButton(3, 2)->isEnabled());
            QCOMPARE(SeatCaption(lobby, 3, 3), T(Row::FreeSeat));
            QVERIFY(!lobby.SeatButton(3, 4)->isEnabled());
            QCOMPARE(SeatCaption(lobby, 1, 1), T(Row::TakeThePlace));
            QVERIFY(lobby.LampBalloon().contains(T(Row::ServerOn)));
            QCOMPARE(lobby.Welcome()->text(), QString("Welcome to the Quor tournament!"));
            // Row 0, column 1 of the own-numbers grid holds the player's nick.
            QCOMPARE(lobby.OwnNumbers()->item(0, 1)->text(), QString("Ann"));

            // My results opens the top ten and comes back.
            lobby.onMyResults = [&] { opened << "top ten"; };
            // The replaced callback only records the call; the list is checked after WithLobby
            // returns.
            lobby.ResultsButton()->click();

            // Taking seat 2 of table 3: the service holds it, the lobby offers to leave it.
            lobby.SeatButton(3, 2)->click();
            // ReadClient takes the seat first and the table second, the reverse of SeatRequest:
            // (2, 3) reads seat 2 of table 3.
            const std::optional<online::TJexClient> holder = requests.ReadClient(2, 3);
            QVERIFY(holder && holder->Nick == "Ann");
            QCOMPARE(SeatCaption(lobby, 3, 2), T(Row::LogOff));
            // Once seated, seats at other tables turn off; seat 1 of table 1 is one of them.
            QVERIFY(!lobby.SeatButton(1, 1)->isEnabled());
            SaveShot(lobby, "lobby-seated");
            QVERIFY(window.Tourney().Seat().Seated());
            QCOMPARE(window.Tourney().Seat().TableNumber(), 3);
            // While seated the lobby stays open.
            QVERIFY(!lobby.CloseButton()->isEnabled());
            // close() is refused while seated, so the lobby must still be visible afterwards.
            lobby.close();
            QVERIFY(lobby.isVisible());
            // A fresh reading of the service still shows LogOff, so the seated state survives a
            // reload.
            lobby.Refresh();
            QCOMPARE(SeatCaption(lobby, 3, 2), T(Row::LogOff));

            // Leaving frees the seat at the service and closes the link.
            lobby.SeatButton(3, 2)->click();
            const std::optional<online::TJexClient> after = requests.ReadClient(2, 3);
            QVERIFY(after && after->Free());
            QVERIFY(!window.Tourney().Seat().Seated());
            QCOMPARE(SeatCaption(lobby, 3, 2), T(Row::TakeThePlace));
            QVERIFY(lobby.CloseButton()->isEnabled());
            // The flag is set only at the end of the lambda. A failed check inside returns early
            // and leaves it false, and the outer QVERIFY catches that.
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
            // qEnvironmentVariableIntValue yields 0 when the variable is unset or not a number, so
            // the list uses the default language unless a shot language is set.
            context.settings.Language = qEnvironmentVariableIntValue("QUOR_SHOT_LANGUAGE");
            // The top-ten window is a child of the lobby and is not shown until after the three
            // lists have been read.
            TFormTourTop10 top(&lobby, context, window.Online());
            // Every list reads through; the player's own place is shown one way or the other.
            for (int list = 0; list < 3; ++list) {
                top.ListButton(list)->click();
                QCOMPARE(top.List(), list);
                QVERIFY(top.TopTen()->count() >= 0);
                // With the service up, no list falls back to the no-connection text.
                QVERIFY(!top.OwnPlace()->text().contains(T(Row::NoConnection)));
                // The medal and the place text exclude each other: a null pixmap must go with
                // non-empty text, and a pixmap with empty text. Having both, or neither, fails.
                QVERIFY(top.Medal()->pixmap().isNull() != top.OwnPlace()->text().isEmpty());
            }
            top.show();
            // The wait gives the shown window its layout before the screenshot.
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
        // The click below blocks in the world window's own event loop, so a 20 ms timer finds the
        // window as the active modal widget, records its page and status, and accepts it to let
        // the click return.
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
        // Exactly one world window must open, on the tournament page. A non-empty status is
        // printed as the failure message.
        QCOMPARE(pages, std::vector<WorldPage>{WorldPage::Tournament});
        QVERIFY2(status.isEmpty(), qPrintable(status));
    }

    // The own-numbers grid shows all six rows whole, with its frame, in every
    // language, and keeps clear of the buttons below it.
    void theOwnNumbersGridShowsEveryRowWhole() {
        TestService service(true);
        GameFolder game;
        TForm1 window(game.folder, 3, service.url.toStdString());
        // A longer nick is used here so its cell tests the column width.
        QCOMPARE(window.Online().Session().Create(Profile("Vladislav"), false, "13.12.2026"),
                 online::RegisterOutcome::Created);
        for (int language = 0; language < 10; ++language) {
            // One lobby per language, built and destroyed in each pass, so its destructor closes
            // it before the next language opens.
            OwnLobby own(window, RobotProgram(), language);
            QTableWidget* grid = own.lobby.OwnNumbers();
            const QString where = QString("language %1").arg(language);
            const int last = grid->rowCount() - 1;
            QCOMPARE(grid->rowCount(), 6);
            // The first row starts at the very top of the viewport.
            QVERIFY2(grid->rowViewportPosition(0) == 0, qPrintable(where));
            // Comparing with height + 1 is the same as "at most the height". For example, six rows
            // of 20 pixels put the last row at 100 with its bottom at 120, so the viewport must be
            // at least 120 high.
            QVERIFY2(grid->rowViewportPosition(last) + grid->rowHeight(last) < grid->viewport()->height() + 1,
                     qPrintable(where + ": the last row is cut"));
            // A scroll bar maximum of 0 means no row is hidden behind scrolling.
            QVERIFY2(grid->verticalScrollBar()->maximum() == 0, qPrintable(where + ": the grid scrolls"));
            QVERIFY2(own.lobby.rect().contains(grid->geometry()), qPrintable(where));
            // The grid must sit between the welcome label above it and the robots' button below
            // it.
            QVERIFY2(grid->geometry().bottom() < own.lobby.RobotsButton()->geometry().top(),
                     qPrintable(where + ": the grid runs under the robots' button"));
            QVERIFY2(grid->geometry().top() > own.lobby.Welcome()->geometry().bottom(), qPrintable(where));
            for (int row = 0; row <= last; ++row)
                for (int column = 0; column < 2; ++column) {
                    const QString text = grid->item(row, column)->text();
                    // Each of the two columns must be wider than the pixel width of every text in
                    // it, measured with the grid's own font.
                    QVERIFY2(grid->fontMetrics().horizontalAdvance(text) < grid->columnWidth(column),
                             qPrintable(where + ": " + text));
                }
            // Screenshots are taken only for languages 0 and 1.
            if (language <= 1) SaveShot(own.lobby, QString("lobby-own-numbers-%1").arg(language));
        }
    }

    // "Play with robots" that cannot play says why in the lobby, and the
    // button may be pressed again.
    void aRobotStartThatFailsSaysWhyInTheLobby() {
        // The scripts live in this folder, so it must outlive the whole loop.
        QTemporaryDir scripts;
        struct Case {
            QString name;
            QString program;
            QStringList said; // what the note says after "could not be started"
        };
        // Missing: the note names the absent path. Refused: the script writes two lines to stderr
        // and exits with 3, and only the last line, "Login failed!", appears. Silent: the script
        // kills itself, so there is nothing to quote.
        const Case cases[] = {
            {"missing", "/nonexistent/quor-cli", {T(Row::RobotProgramMissing), "/nonexistent/quor-cli"}},
            {"refused",
             Script(scripts, "refused", "echo 'starting' >&2; echo 'Login failed!' >&2; exit 3"),
             {"Login failed!"}},
            {"silent", Script(scripts, "silent", "kill -9 $$"), {T(Row::RobotStoppedSilently)}},
        };
        TestService service(true);
        GameFolder game;
        TForm1 window(game.folder, 3, service.url.toStdString());
        QCOMPARE(window.Online().Session().Create(Profile("Ann"), false, "13.12.2026"),
                 online::RegisterOutcome::Created);
        for (const Case& c : cases) {
            OwnLobby own(window, c.program);
            // Robots stay off until a seat is taken.
            QVERIFY2(!own.lobby.RobotsButton()->isEnabled(), "robots before a seat is taken");
            own.lobby.SeatButton(1, 1)->click();
            QVERIFY(own.lobby.RobotsButton()->isEnabled());
            own.lobby.RobotsButton()->click();
            QLabel* note = own.lobby.RobotsNote();
            // For the missing case, this is the RobotsCannotStart text, then the
            // RobotProgramMissing text, then the path, joined by single spaces.
            const QString expected = T(Row::RobotsCannotStart) + " " + c.said.join(" ");
            // WaitFor polls until the note matches or the limit passes. The message shows the case
            // name and the note's actual text.
            QVERIFY2(WaitFor([&] { return note->text() == expected; }, 10000),
                     qPrintable(c.name + ": " + note->text()));
            // The button comes back on after the failure, so robots may be started again.
            QVERIFY2(WaitFor([&] { return own.lobby.RobotsButton()->isEnabled(); }, 5000),
                     qPrintable(c.name));
            // No robot process may be left running after a failed start.
            QCOMPARE(own.robots.Running(), 0);
            // The reason is read whole, clear of the buttons around it.
            QVERIFY2(note->height() >= note->heightForWidth(note->width()), qPrintable(c.name));
            for (QPushButton* b : {own.lobby.RobotsButton(), own.lobby.RefreshButton()})
                QVERIFY2(!note->geometry().intersects(b->geometry()), qPrintable(c.name));
            if (c.name == "refused") SaveShot(own.lobby, "lobby-robots-failed");
        }
    }

    // Robots of this computer share the player's address: with the server on
    // another computer the seat rules would refuse them, and the lobby says so
    // without starting any.
    void robotsBesideARemoteServerAreRefusedWithAReason() {
        TestService service(true, {"--public-url", "http://localhost"});
        GameFolder game;
        TForm1 window(game.folder, 3, service.url.toStdString());
        QCOMPARE(window.Online().Session().Create(Profile("Ann"), false, "13.12.2026"),
                 online::RegisterOutcome::Created);
        ModalCloser closer; // a failed link to the game server would show its notice
        OwnLobby own(window, RobotProgram());
        own.lobby.SeatButton(1, 1)->click();
        // The seat must really be held first; otherwise the robots' button would stay disabled and
        // the refusal would go untested.
        QCOMPARE(own.lobby.SeatButton(1, 1)->text(), T(Row::LogOff));
        own.lobby.RobotsButton()->click();
        QCOMPARE(own.lobby.RobotsNote()->text(),
                 T(Row::RobotsCannotStart) + " " + T(Row::RobotsShareAddress));
        // Busy() is false, so the refusal came before any robot was started.
        QVERIFY(!own.robots.Busy());
    }
};

// QTEST_MAIN supplies main, which creates the application object and runs every private slot in
// order.
QTEST_MAIN(TourneyWindowTest)
#include "TourneyWindowTest.moc"
