#pragma once
// What the tournament's window tests share: a player's account, a quick game
// folder, the lobby run with a check, phrases in the language under test,
// pictures to look at, a seat at a table of robots, and one move of the
// window's player at a server table.

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "online/ServiceRecords.h"
#include "online/TourneyRequests.h"
#include "storage/InitialFiles.h"
#include "support/WaitFor.h"
#include "support/WindowPlay.h"
#include "ui/MainWindow.h"
#include "ui/PhraseRows.h"
#include "ui/online/OnlineHub.h"
#include "ui/online/TourneyLobbyDialog.h"
#include "ui/online/TourneyWindow.h"
#include "ui/screens/ChatArea.h"
#include "ui/table/TableScene.h"

namespace quor::testing {

inline online::TJexUser Profile(const std::string& nick) {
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

// The language under test: QUOR_SHOT_LANGUAGE (0 English, 1 Russian, ...).
inline int ShotLanguage() {
    return qEnvironmentVariableIntValue("QUOR_SHOT_LANGUAGE");
}

// The window size under test: QUOR_SHOT_SIZE (1..5), window size 1 without it.
inline int ShotWindowSize() {
    const int size = qEnvironmentVariableIntValue("QUOR_SHOT_SIZE");
    return size >= 1 && size <= 5 ? size : 1;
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
        // The pictures to look at may be taken in another language and size.
        quick.Language = ShotLanguage();
        quick.WindowMode = ShotWindowSize();
        SaveSettings(folder / "Quor.ini", quick, false);
    }
};

// Runs `check` on the lobby while it is open, then lets it close; false when it never opened.
inline bool WithLobby(TForm1& window, const std::function<void(TFTour4&)>& check) {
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
inline QString T(RowKey row) {
    DialogContext context;
    context.settings.Language = ShotLanguage();
    return context.Text(row);
}

// With QUOR_SHOT_DIR set, what a window shows is saved there, to look at.
inline void SaveShot(QWidget& widget, const QString& name) {
    const QString folder = qEnvironmentVariable("QUOR_SHOT_DIR");
    if (folder.isEmpty()) return;
    const QString language = ShotLanguage() == 1 ? "ru" : "en";
    widget.grab().save(QString("%1/%2-%3-size%4.png").arg(folder, name, language).arg(ShotWindowSize()));
}

// One move of the window's player at a server table: seat 1 opens the deal
// with the panel's button and asks for the next deal with the table's; the
// rest as at any table. False when none was due.
inline bool StepAtServerTable(TForm1& window) {
    const TGameState& g = window.GameTable().State();
    QPushButton* panel = window.TourneyPanelButton();
    if (panel->isVisible() && panel->isEnabled() && g.AuctionStage == kAuctionWaiting) {
        panel->click();
        return true;
    }
    return StepWindow(window);
}

// The own-numbers grid's value in a row: 0 nick, 1 score, 2 place, 3 rating, 4 games, 5 city.
inline QString OwnValue(TFTour4& lobby, int row) {
    return lobby.OwnNumbers()->item(row, 1)->text();
}

// The panel's button sits clear of every other part of the server table.
inline void CheckPanelClear(TForm1& window, const QString& where) {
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

// Shows the window and makes the account `nick` once the window has signed in
// with what it has stored (nothing, in a new game folder); `before` gets the
// account's tournament numbers. Checks fail the calling test: see
// QTest::currentTestFailed().
inline void ShowAndCreate(TForm1& window, const std::string& nick, online::TourneyNumbers& before) {
    window.show();
    window.LeaveTitle();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(100);
    QCOMPARE(window.Online().Session().Create(Profile(nick), false, "13.12.2026"),
             online::RegisterOutcome::Created);
    before = window.Online().TourneyService().ReadTourneyRating(nick);
    QVERIFY(before.read);
}

// The signed-in player `nick` takes seat 1 of table 1 and fills the table with
// robots; the lobby's own numbers show `before`, the window moves to the
// server table with the seat holders as place names, and the panel's button
// offers to begin, clear of the table at every window size.
inline void SitWithRobots(TForm1& window, const std::string& nick, const online::TourneyNumbers& before) {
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
    QCOMPARE(QString::fromStdString(g.PlaceNames[4]), QString::fromStdString(nick));
    for (int place = 1; place <= 3; ++place)
        QVERIFY2(QString::fromStdString(g.PlaceNames[place]).startsWith("Robot1_"), g.PlaceNames[place].c_str());

    // The deal waits for seat 1: the panel's button offers to begin, clear of
    // the chat and the table's buttons at every window size.
    QPushButton* panel = window.TourneyPanelButton();
    QVERIFY(WaitFor([&] { return panel->isVisible() && panel->isEnabled(); }, 5000));
    QCOMPARE(panel->text(), T(Row::ToBegin));
    for (int mode : {1, 3, 4, 5}) {
        window.SetWindowMode(mode);
        QTest::qWait(20);
        CheckPanelClear(window, QString("window size %1").arg(mode));
        if (QTest::currentTestFailed()) return;
    }
    window.SetWindowMode(ShotWindowSize());
    QTest::qWait(20);
}

inline QString SeatCaption(TFTour4& lobby, int table, int seat) {
    return lobby.SeatButton(table, seat)->text();
}

} // namespace quor::testing
