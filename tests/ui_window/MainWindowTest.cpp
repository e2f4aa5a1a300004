// The window's screens and flows, offscreen.

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "storage/InitialFiles.h"
#include "support/NoService.h"
#include "ui/MainWindow.h"
#include "ui/MenuLayout.h"
#include "ui/PasswordDialog.h"

using namespace quor;
using quor::testing::NoServiceUrl;

class MainWindowTest : public QObject {
    Q_OBJECT

    std::filesystem::path folder_;

  private slots:
    // The folder name joins the process id with the test function's name. Tests in one run and
    // runs side by side never share a folder. Leftovers are removed before the initial files are
    // written again.
    void init() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("quor-window-test-" + std::to_string(QCoreApplication::applicationPid()) +
                   QTest::currentTestFunction());
        std::filesystem::remove_all(folder_);
        QVERIFY(WriteInitialFiles(folder_).failed.empty());
    }
    void cleanup() { std::filesystem::remove_all(folder_); }

    void titleMenuTableAndBack() {
        // NoServiceUrl keeps the window's online parts pointed away from any real service.
        TForm1 window(folder_, std::nullopt, NoServiceUrl());
        QVERIFY(window.StartupError().isEmpty());
        QCOMPARE(window.CurrentScreen(), TForm1::Screen::Title);
        window.LeaveTitle();
        QCOMPARE(window.CurrentScreen(), TForm1::Screen::Menu);
        // A fresh club has no members: only "New Player" starts a series.
        QVERIFY(!window.MenuButton(MenuControl::Roster1)->isEnabled());
        QVERIFY(window.MenuButton(MenuControl::NewPlayer)->isEnabled());
        QCOMPARE(window.MenuButton(MenuControl::NewPlayer)->text(), QString("New Player"));

        window.StartSeries(6, "Ann", "");
        QCOMPARE(window.CurrentScreen(), TForm1::Screen::Table);
        const TGameState& g = window.GameTable().State();
        // Places are numbered from 1. Each of the four places holds 13 cards after the deal.
        for (int place = 1; place <= 4; ++place) QCOMPARE(int(g.CardsLeft[place]), 13);
        // The human sits in place 4, under the name passed to StartSeries.
        QCOMPARE(QString::fromStdString(g.PlaceNames[4]), QString("Ann"));
        // At the table the menu's "New Player" button is hidden, not just disabled.
        QVERIFY(window.MenuButton(MenuControl::NewPlayer)->isHidden());

        window.ExitToMenuConfirmed();
        QCOMPARE(window.CurrentScreen(), TForm1::Screen::Menu);
        // Leaving to the menu also stops the game: Running drops to zero.
        QCOMPARE(int(window.GameTable().State().Running), 0);
    }

    void aSecondKeyOnTheMenuDoesNothing() {
        TForm1 window(folder_, std::nullopt, NoServiceUrl());
        // The first Space leaves the title for the menu. The second lands on the menu and must not
        // move anywhere.
        QTest::keyClick(&window, Qt::Key_Space);
        QCOMPARE(window.CurrentScreen(), TForm1::Screen::Menu);
        QTest::keyClick(&window, Qt::Key_Space);
        QCOMPARE(window.CurrentScreen(), TForm1::Screen::Menu);
    }

    void menuLayoutAtTheSmallAndTheLargeSize() {
        const Geometry one = GeometryFor(1, true);
        const Geometry five = GeometryFor(5, true);
        // At size 5 the roster row is exactly twice its size-1 rectangle in position and size.
        QCOMPARE(MenuRect(one, MenuControl::Roster1), QRect(180, 265, 400, 30));
        QCOMPARE(MenuRect(five, MenuControl::Roster1), QRect(360, 530, 800, 60));
        // Roster rows stack without a gap: at size 5, Roster3 sits two 60-pixel rows below
        // Roster1.
        QCOMPARE(MenuRect(five, MenuControl::Roster3), QRect(360, 650, 800, 60));
        QCOMPARE(MenuRect(one, MenuControl::NewPlayer), QRect(280, 265 + 150 + 10, 200, 30));
        // The heading sits one row height plus a 10-pixel gap above the first roster row.
        QCOMPARE(MenuRect(one, MenuControl::Heading), QRect(180, 265 - 30 - 10, 400, 30));
        QCOMPARE(MenuRect(five, MenuControl::Animation1), QRect(14 + 80, 580 + 100, 160, 200));
        QCOMPARE(MenuRect(five, MenuControl::Caption), QRect(360, 24, 800, 140));
    }

    void welcomeChecks() {
        // The first argument picks the language; row 187 shows that 1 gives the Russian text. A
        // name of only spaces counts as empty.
        QCOMPARE(CheckWelcome(0, true, "  ", "", "", ""), QString("Incorrect name!"));
        // With the flag true the fourth argument is checked against the fifth, and mismatching
        // confirmation is refused.
        QCOMPARE(CheckWelcome(0, true, "Ann", "abc", "abd", ""), QString("The passwords do not coincide!"));
        QCOMPARE(CheckWelcome(0, false, "Ann", "abd", "", "abc"), QString("The incorrect password!"));
        // With the flag false the typed password is checked against the stored one. Trailing
        // spaces on the stored value do not count.
        QVERIFY(CheckWelcome(0, false, "Ann", "abc", "", "abc  ").isEmpty());
        // A new player may choose an empty password.
        QVERIFY(CheckWelcome(0, true, "Ann", "", "", "").isEmpty());
        QCOMPARE(CheckWelcome(1, true, "", "", "", ""), QString("Неверное имя!"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
