// The dialogs of a deal on a real table: the auction dialog, the tricks
// window, the general score sheet and the speed dialog, offscreen.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/CardSets.h"
#include "core/TricksWindowPoints.h"
#include "support/TableDoubles.h"
#include "ui/dialogs/AuctionDialog.h"
#include "ui/dialogs/DealDialogs.h"
#include "ui/dialogs/ScoreSheetDialog.h"
#include "ui/dialogs/SpeedDialog.h"
#include "ui/dialogs/TricksWindow.h"

using namespace quor;

namespace {

using Calls = std::map<int, std::deque<int>>;

// The recording view with the real dialogs behind its dialog calls.
struct DialogView : test::RecordingView {
    // Set by DialogRig once DealDialogs exists. Every override calls through it, so no dialog call
    // may reach this view before the rig sets it.
    DealDialogs* dialogs = nullptr;
    // Open and close are both recorded in the RecordingView and forwarded to the real dialog.
    // Tests can then check the recorded flag as well as the widget.
    void OpenAuctionDialog() override {
        RecordingView::OpenAuctionDialog();
        dialogs->OpenAuctionDialog();
    }
    void RefreshAuctionDialog() override { dialogs->RefreshAuctionDialog(); }
    void CloseAuctionDialog() override {
        RecordingView::CloseAuctionDialog();
        dialogs->CloseAuctionDialog();
    }
    // Counts every tricks window shown and those shown in scoring mode, then shows the real, modal
    // window.
    void ShowTricksWindow(bool scoring) override {
        ++tricksWindowsShown;
        tricksWindowsScored += scoring ? 1 : 0;
        dialogs->ShowTricksWindow(scoring);
    }
    void CloseTricksWindow() override { dialogs->CloseTricksWindow(); }
};

// Test doubles for every seam the Table needs, a 760x500 window, settings, mode 1 geometry and the
// real DealDialogs on top.
struct DialogRig {
    DialogView view;
    test::RecordingLink link;
    test::ScriptedPlayers computer;
    test::MemoryRecords records;
    test::ScriptedOnline online;
    Table table;
    QWidget window;
    TSettings settings;
    Geometry geometry = GeometryFor(1, true);
    QImage background;
    QMenu popup;
    QAction* quit = nullptr;
    DealDialogs* dialogs = nullptr;

    explicit DialogRig(Calls calls = {}, bool theme = false)
        : table(TableSeams{view, link, computer, records, online}, 7) {
        settings.DialogTheme = theme;
        window.resize(760, 500);
        quit = popup.addAction("Exit to menu");
        // The dialogs are parented to the window, which deletes them. Modules are looked for only
        // in the installed folder.
        dialogs = new DealDialogs(&window, table, settings, geometry, background, online,
                                  ModuleFolders{QString(), InstalledModuleFolder()});
        // The entries are placed around quit. A later test checks the order: score sheet, quit,
        // then discard.
        dialogs->AddMenuEntries(&popup, quit, quit);
        // Sounds land in view.sounds, where CountSound can count them.
        dialogs->SetSoundPlayer([this](std::string_view name) { view.sounds.emplace_back(name); });
        view.dialogs = dialogs;
        // The scripted calls must be in place before StartSeries, because the computer players
        // answer from them.
        computer.calls = std::move(calls);
        // A local series for a new player named "Ann", the name the score sheet's title later
        // shows.
        table.StartSeries(SeriesStart{TableKind::Local, kNewPlayerSlot, "Ann"});
        // Brings the menu entries in line with the state of the new table.
        dialogs->ControlsChanged();
    }
    TGameState& g() { return TableTestAccess::State(table); }
    // Null whenever no auction dialog is open.
    TFormTorg* auction() { return dialogs->AuctionDialog(); }
};

// Runs `act` on the next modal window as soon as it shows, then closes it with its Ok.
void OnNextModal(std::function<void(QWidget*)> act) {
    // A modal exec blocks the caller, so the poll must be armed before the call that opens the
    // window. It runs every 5 ms inside the modal's event loop, and the timer deletes itself once
    // it has found a window.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        poll->stop();
        poll->deleteLater();
        act(w);
        // Accepting ends exec, so the opening call returns. A modal window that is not a QDialog
        // is left open.
        if (auto* d = qobject_cast<QDialog*>(w)) d->accept();
    });
    poll->start(5);
}

// Answers for the human (calls through the dialog's buttons) or ticks, until `done`.
bool PlayUntil(DialogRig& rig, const std::function<bool()>& done, std::deque<int> humanCalls = {}) {
    // Takes one action per step, at most 3000 times. The result is done() at the end, so it is
    // false if the state was never reached.
    for (int step = 0; step < 3000; ++step) {
        if (done()) return true;
        TGameState& g = rig.g();
        Table& t = rig.table;
        // Phase 4 with Pass enabled means the human is to call. The next scripted call is clicked,
        // or Pass once the script is empty.
        if (!g.AuctionOver && g.Phase == 4 && t.Controls().PassEnabled) {
            int code = kPass;
            if (!humanCalls.empty()) {
                code = humanCalls.front();
                humanCalls.pop_front();
            }
            QTest::mouseClick(rig.auction()->VisibleButton(code), Qt::LeftButton);
        } else if (g.AuctionOver && g.Phase <= 4 && t.Controls().OkEnabled) {
            QTest::mouseClick(rig.auction()->VisibleButton(0), Qt::LeftButton);
        } else if (const int place = t.PlaceAwaiting(PlayerKind::Human); place != 0 && IsPlayPhase(g.Phase)) {
            t.CardAreaRelease(place, FirstLegalSlot(g, place));
        } else if (g.Phase == kPhaseTrickComplete && t.Controls().Button7.enabled) {
            t.Button7Click();
        } else {
            // Otherwise the table's timer is ticked, which lets the computer players act.
            t.Timer1Timer();
        }
    }
    return done();
}

// Strong red with little green or blue: (200,40,40) counts, while (200,100,40) does not.
bool Reddish(QRgb c) {
    return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90;
}

} // namespace

class DealDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void bidButtonsFollowThePhaseAndTheHighestBid() {
        // Each dialog has two button sets, one per card style. Only the set matching the theme is
        // visible, and the other one stays hidden.
        for (bool theme : {false, true}) {
            DialogRig rig(Calls{{2, {12}}}, theme); // North opens three clubs
            QVERIFY(!rig.auction());
            rig.table.Button7Click();
            TFormTorg* dialog = rig.auction();
            QVERIFY(dialog);
            QVERIFY(dialog->isVisible());
            QCOMPARE(dialog->CardStyle(), theme);
            QVERIFY(dialog->VisibleButton(1)->isVisible());
            QVERIFY(dialog->Button(1, !theme)->isHidden());

            rig.table.Timer1Timer(); // North bids 12
            QCOMPARE(int(rig.g().Phase), 3);
            // While the phase is 3, neither set has Pass or the top call enabled.
            for (bool set : {false, true}) {
                QVERIFY(!dialog->Button(kPass, set)->isEnabled());
                QVERIFY(!dialog->Button(35, set)->isEnabled());
            }
            rig.table.Timer1Timer(); // East passes
            QCOMPARE(int(rig.g().Phase), 4);
            // In phase 4 only the calls above North's 12 are enabled, together with Pass. Ok (0)
            // stays disabled, and this holds in the hidden set too.
            for (bool set : {false, true}) {
                for (int code = 1; code <= 35; ++code)
                    QCOMPARE(dialog->Button(code, set)->isEnabled(), code > 12);
                QVERIFY(dialog->Button(kPass, set)->isEnabled());
                QVERIFY(!dialog->Button(0, set)->isEnabled());
            }
        }
    }

    void theCloseBoxIsRefusedDuringTheAuction() {
        DialogRig rig;
        rig.window.show();
        rig.table.Button7Click();
        QPointer<TFormTorg> dialog = rig.auction();
        // In the small window the dialog stays clear of the player's own name plate.
        QVERIFY(dialog->pos().y() + dialog->frameGeometry().height() <=
                rig.window.mapToGlobal(QPoint(0, 372)).y());
        // close() is refused and returns false. Escape also leaves the dialog up, and the view
        // still records it as open.
        QVERIFY(!dialog->close());
        QVERIFY(dialog->isVisible());
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        QVERIFY(rig.view.auctionDialogOpen);

        // A window opened over the auction stays above the auction dialog.
        bool onTop = false;
        // F2 opens a modal window, so the check is armed before KeyF2.
        OnNextModal([&](QWidget* w) { onTop = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint); });
        rig.table.KeyF2();
        QVERIFY(onTop);
        QVERIFY(dialog->isVisible());
    }

    void aCallThroughTheDialogReachesTheTableAndOkClosesIt() {
        DialogRig rig(Calls{{2, {1}}}); // North opens one spade, everyone else passes
        rig.table.Button7Click();
        QPointer<TFormTorg> dialog = rig.auction();
        // Plays until the human is to call.
        QVERIFY(PlayUntil(rig, [&] { return rig.g().Phase == 4; }));
        QTest::mouseClick(dialog->VisibleButton(16), Qt::LeftButton); // four spades
        // Bids is indexed by place and lap. South's call in lap 1 is 16, after which the phase
        // moves on to 1.
        QCOMPARE(rig.g().Bids[4][1], 16);
        QCOMPARE(int(rig.g().Phase), 1);
        QCOMPARE(FindContract(rig.g()).contract, 16);
        QVERIFY(!dialog->VisibleButton(20)->isEnabled()); // not our turn any more
        // The table of calls shows the bid: the South column of lap 1 is no longer blank.
        const QImage picture = dialog->AuctionPicture();
        // The area x 152..197, y 60..83 of the picture must hold at least one pixel darker than
        // gray 128.
        bool inked = false;
        for (int y = 60; y < 84; ++y)
            for (int x = 152; x < 198; ++x) inked = inked || qGray(picture.pixel(x, y)) < 128;
        QVERIFY(inked);

        QVERIFY(PlayUntil(rig, [&] { return bool(rig.g().AuctionOver); }));
        QVERIFY(dialog->VisibleButton(0)->isEnabled());
        QVERIFY(!dialog->VisibleButton(kPass)->isEnabled());
        // Ok ends the auction and drops the dialog. It is deleted later, so the QPointer becomes
        // null only after the deferred deletes are sent.
        QTest::mouseClick(dialog->VisibleButton(0), Qt::LeftButton);
        QCOMPARE(int(rig.g().Phase), int(kPhaseAuctionClosed));
        QVERIFY(!rig.auction());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
    }

    void theTablesOfCallsShowTheLastSixLaps() {
        TGameState g;
        QCOMPARE(FirstShownLap(g), 1);
        // North bids in laps 1..8 and passes in lap 9. The first shown lap becomes 4, so laps 4 to
        // 9, six in all, are shown.
        for (int lap = 1; lap <= 9; ++lap) g.Bids[2][lap] = lap <= 8 ? lap : kPass;
        QCOMPARE(FirstShownLap(g), 4);
    }

    void theTricksWindowShowsTheDealTheTableBooked() {
        DialogRig rig(Calls{{2, {1}}});
        rig.table.Button7Click();
        DealScoreResult shown;
        bool booked = false;
        int scoresWhileShown[2] = {};
        QImage picture;
        // Runs while the modal window is up. The scores it reads show that the deal is booked
        // before the window opens.
        OnNextModal([&](QWidget* w) {
            auto* window = qobject_cast<TFormDiscard*>(w);
            QVERIFY(window);
            shown = window->Points();
            booked = window->Scoring();
            picture = window->Picture();
            scoresWhileShown[0] = rig.g().Scores[1];
            scoresWhileShown[1] = rig.g().Scores[2];
        });
        QVERIFY(PlayUntil(rig, [&] { return rig.g().Phase == kPhaseDealOver; }, {16}));
        QCOMPARE(rig.view.tricksWindowsScored, 1);
        QVERIFY(booked);
        QVERIFY(shown.side1.Tricks + shown.side2.Tricks > 0);
        QCOMPARE(scoresWhileShown[0], shown.side1.All());
        QCOMPARE(scoresWhileShown[1], shown.side2.All());
        QCOMPARE(rig.g().Scores[1], shown.side1.All());
        QCOMPARE(rig.g().Scores[2], shown.side2.All());
        QCOMPARE(rig.table.BookedDeal().side1, shown.side1);
        QCOMPARE(rig.table.BookedDeal().side2, shown.side2);
        QCOMPARE(rig.g().Phase, kPhaseDealOver);
        // Exactly one of the two result sounds is played.
        QVERIFY(rig.view.CountSound("WKoGutX") + rig.view.CountSound("WKoBadX") == 1);

        // Every card lies face up in its team's grid and crossed out in the other's.
        const char suits[4] = {kSpades, kClubs, kDiamonds, kHearts};
        for (int row = 1; row <= 4; ++row)
            for (int column = 1; column <= 13; ++column) {
                // Column c holds rank value 14 - c, so column 1 holds 13 and column 13 holds 1.
                // Rows follow the suits array.
                const CardCode card{RankCharOfValue(14 - column), suits[row - 1]};
                const int owner = ListHasCard(rig.g().TakenTricks[1], card) ? 1 : 2;
                QVERIFY(ListHasCard(rig.g().TakenTricks[owner], card));
                // A card's cell is checked at the same offset (21,32) in both grids. It must be
                // red where it is crossed out. Where it lies face up it may be red only in rows 3
                // and 4, which may hold red suits.
                const QPoint crossed = TricksCellOrigin(3 - owner, column, row) + QPoint(3 + 18, 14 + 18);
                const QPoint open = TricksCellOrigin(owner, column, row) + QPoint(21, 32);
                QVERIFY2(Reddish(picture.pixel(crossed)),
                         qPrintable(QString::fromStdString(CardToUtf8(card))));
                QVERIFY(!Reddish(picture.pixel(open)) || row >= 3);
            }
    }

    void theTricksWindowInTheMiddleOfThePlayOnlyShows() {
        DialogRig rig(Calls{{2, {1}}});
        rig.table.Button7Click();
        // Plays until at least four tricks are taken, then opens the window once from the menu and
        // once with F2.
        QVERIFY(PlayUntil(rig, [&] { return rig.g().TricksWon[1] + rig.g().TricksWon[2] >= 4; }, {16}));
        const int scores[2] = {rig.g().Scores[1], rig.g().Scores[2]};
        const DealScoreResult expected = TricksWindowPoints(rig.g());
        for (int how = 0; how < 2; ++how) {
            DealScoreResult shown;
            bool booked = true;
            bool opened = false;
            OnNextModal([&](QWidget* w) {
                auto* window = qobject_cast<TFormDiscard*>(w);
                QVERIFY(window);
                opened = true;
                shown = window->Points();
                booked = window->Scoring();
            });
            if (how == 0)
                rig.dialogs->MConvAction()->trigger();
            else
                rig.table.KeyF2();
            QVERIFY(opened);
            QVERIFY(!booked);
            QCOMPARE(shown.side1, expected.side1);
            QCOMPARE(shown.side2, expected.side2);
            // In the middle of the play, tricks, penalty and slams are all 0. Neither the scores
            // nor the scored count change.
            for (const ScoreItems& items : {shown.side1, shown.side2}) {
                QCOMPARE(items.Tricks, 0);
                QCOMPARE(items.Penalty, 0);
                QCOMPARE(items.Slams, 0);
            }
        }
        QCOMPARE(rig.g().Scores[1], scores[0]);
        QCOMPARE(rig.g().Scores[2], scores[1]);
        QCOMPARE(rig.view.tricksWindowsScored, 0);
        QVERIFY(rig.g().Phase != kPhaseDealOver);
    }

    void theTricksWindowTakesTheSuitIconsOfTheDeck() {
        TGameState g;
        ClearCardList(g.TakenTricks[1]);
        ClearCardList(g.TakenTricks[2]);
        AddToList(g.TakenTricks[1], CardCode{kRankAce, kSpades});
        AddToList(g.TakenTricks[1], CardCode{kRankAce, kHearts});
        TricksWindowLook look;
        QImage blue(20, 20, QImage::Format_ARGB32);
        blue.fill(QColor(0, 0, 255));
        // Only the spades icon is replaced. Row 1 therefore shows blue, while row 4 keeps its own
        // red icon.
        look.deckSuitIcons[3] = blue; // spades only; the other suits keep the own icons
        const QImage picture = DrawTricksPicture(g, DealScoreResult{}, look);
        const QPoint iconCentre(21, 46);
        QCOMPARE(QColor(picture.pixel(TricksCellOrigin(1, 1, 1) + iconCentre)), QColor(0, 0, 255));
        QVERIFY(Reddish(picture.pixel(TricksCellOrigin(1, 1, 4) + iconCentre)));
    }

    void theTricksWindowClosesWithF2AndEscape() {
        DialogRig rig;
        for (Qt::Key key : {Qt::Key_F2, Qt::Key_Escape}) {
            bool closed = false;
            auto* poll = new QTimer;
            // The key is sent inside the modal loop, and closed is read once ShowTricksWindow
            // returns. Nothing accepts the window, so only the key can close it.
            QObject::connect(poll, &QTimer::timeout, [&, poll] {
                QWidget* w = QApplication::activeModalWidget();
                if (!w) return;
                poll->stop();
                poll->deleteLater();
                QTest::keyClick(w, key);
                closed = !w->isVisible();
            });
            poll->start(5);
            rig.dialogs->ShowTricksWindow(false);
            QVERIFY(closed);
        }
    }

    void theMenuEntriesFollowTheTable() {
        DialogRig rig;
        QVERIFY(rig.dialogs->GenCountAction()->isEnabled());
        QVERIFY(rig.dialogs->MConvAction()->isEnabled());
        const QList<QAction*> order = rig.popup.actions();
        QCOMPARE(order.indexOf(rig.dialogs->GenCountAction()), 0);
        QCOMPARE(order.indexOf(rig.quit), 1);
        QCOMPARE(order.indexOf(rig.dialogs->MConvAction()), 2);
        QCOMPARE(rig.dialogs->MConvAction()->text(), QString("Discard (F2)"));
        // After leaving the table and syncing, both entries are disabled.
        rig.table.QuitTable();
        rig.dialogs->ControlsChanged();
        QVERIFY(!rig.dialogs->GenCountAction()->isEnabled());
        QVERIFY(!rig.dialogs->MConvAction()->isEnabled());
    }

    void theScoreSheetShowsTheSeries() {
        DialogRig rig;
        rig.g().DealNo = 41;
        rig.g().ProfileScore = 250;
        rig.g().DealBalance = -30;
        QStringList values;
        QString title;
        OnNextModal([&](QWidget* w) {
            auto* sheet = qobject_cast<TFormCount*>(w);
            QVERIFY(sheet);
            title = sheet->windowTitle();
            for (int k = 0; k < 7; ++k) values << sheet->Value(k);
        });
        rig.dialogs->GenCountAction()->trigger();
        QCOMPARE(title, QString("Player:  Ann"));
        QCOMPARE(values.size(), 7);
        QCOMPARE(values[0], QString("41"));
        QCOMPARE(values[1], QString("1"));
        QCOMPARE(values[2], QString("250"));
        QCOMPARE(values[3], QString("-30"));
        // The values are read back as shown: 250 for the profile score, -30 for the deal balance,
        // and 220 in the fifth field, which equals their sum.
        QCOMPARE(values[4], QString("220"));
    }

    void theScoreSheetInEachDialogDesign() {
        // Plain, the module's heading, the ribbon, the themed sheet with its turning icon.
        const struct {
            bool theme;
            int style;
            int choice;
        } designs[] = {{false, 2, 1}, {false, 1, 2}, {false, 3, 3}, {true, 2, 4}};
        for (const auto& d : designs) {
            DialogRig rig;
            rig.settings.DialogTheme = d.theme;
            rig.settings.DialogStyle = d.style;
            rig.g().DealNo = 7;
            int choice = 0;
            QString first;
            QSize size;
            OnNextModal([&](QWidget* w) {
                auto* sheet = qobject_cast<TFormCount*>(w);
                QVERIFY(sheet);
                choice = sheet->DesignChoice();
                first = sheet->Value(0);
                size = sheet->size();
            });
            rig.dialogs->GenCountClick();
            QCOMPARE(choice, d.choice);
            QCOMPARE(first, QString("7"));
            // Every design leaves the sheet at least 450x300.
            QVERIFY(size.width() >= 450 && size.height() >= 300);
        }
    }

    void theThemedSpeedDialogPreviewsWithTheModulesIcon() {
        DialogRig rig;
        rig.settings.DialogTheme = true;
        rig.settings.Speed = 6;
        bool themed = false;
        bool advanced = false;
        OnNextModal([&](QWidget* w) {
            auto* dialog = qobject_cast<TFormSpeed*>(w);
            QVERIFY(dialog);
            themed = dialog->Themed();
            const int frame = dialog->PreviewFrame();
            // Waits four preview frames at speed 6, plus 40 ms of slack, and the shown frame must
            // have changed.
            QTest::qWait(4 * PreviewFrameMs(6) + 40);
            advanced = dialog->PreviewFrame() != frame;
        });
        rig.dialogs->MSpeedClick();
        QVERIFY(themed);
        QVERIFY(advanced);
    }

    void theSpeedDialogSetsTheSpeedAtOnce() {
        DialogRig rig;
        rig.settings.Speed = 4;
        QList<int> seen;
        QList<int> intervals;
        OnNextModal([&](QWidget* w) {
            auto* dialog = qobject_cast<TFormSpeed*>(w);
            QVERIFY(dialog);
            QCOMPARE(dialog->TrackBar1()->value(), 4);
            // Speed 4 gives a 65 ms interval. Moving the slider writes the setting at once: 6
            // gives 25, 1 gives 110 and 2 gives 95.
            QCOMPARE(dialog->Timer48().interval(), 65);
            for (int speed : {6, 1, 2}) {
                dialog->TrackBar1()->setValue(speed);
                seen << rig.settings.Speed;
                intervals << dialog->Timer48().interval();
            }
            const int frame = dialog->PreviewFrame();
            QTest::qWait(3 * PreviewFrameMs(2) + 40);
            QVERIFY(dialog->PreviewFrame() != frame);
        });
        rig.dialogs->MSpeedAction()->trigger();
        QCOMPARE(seen, (QList<int>{6, 1, 2}));
        QCOMPARE(intervals, (QList<int>{25, 110, 95}));
        QCOMPARE(rig.settings.Speed, 2);
        // The dialog's sound plays once, and speed 2 remains after the dialog is accepted.
        QCOMPARE(rig.view.CountSound("WOpenFo"), 1);
    }
};

QTEST_MAIN(DealDialogsTest)
#include "DealDialogsTest.moc"
