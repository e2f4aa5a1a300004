// The expert level in the window: the options switch, the hint for the
// human's call and card marked where they are made, its refusal where others
// share the table, and the replay of a finished deal with the same cards.

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "core/Seats.h"
#include "storage/InitialFiles.h"
#include "storage/Settings.h"
#include "support/ModalCloser.h"
#include "support/NoService.h"
#include "support/WindowPlay.h"
#include "ui/MainWindow.h"
#include "ui/MoveTexts.h"
#include "ui/PhraseRows.h"

using namespace quor;
using quor::testing::ModalCloser;
using quor::testing::NoServiceUrl;
using quor::testing::SlotPoint;

class ExpertEntriesTest : public QObject {
    Q_OBJECT

    std::filesystem::path folder_;

    // With QUOR_SHOT_DIR set (a real display), the screen is saved there for a look.
    static void Shot(const char* name) {
        const QString folder = qEnvironmentVariable("QUOR_SHOT_DIR");
        if (folder.isEmpty()) return;
        QTest::qWait(500);
        const QString language = qEnvironmentVariable("QUOR_SHOT_LANGUAGE", "0");
        QProcess::execute("import", {"-window", "root", folder + "/" + name + "-" + language + ".png"});
    }

    QString Phrase(TForm1& window, RowKey row) {
        return QString::fromStdString(quor::Phrase(BuiltInPhrases(), row, window.CurrentSettings().Language));
    }

    // Drives the window until `stop` holds: the human passes and plays its first legal card.
    static bool PlayUntil(TForm1& window, const std::function<bool()>& stop, int ms = 120000) {
        const TGameState& g = window.GameTable().State();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            if (stop()) return true;
            QTest::qWait(10);
            if (stop()) return true;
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
            if (g.Phase != kPhaseDealOver && b7->isVisible() && b7->isEnabled()) {
                QTest::mouseClick(b7, Qt::LeftButton);
                continue;
            }
            int place = 0;
            if (g.Phase == kPhasePlayBase + 4 && g.Dummy != 4) place = 4;
            if (g.Phase == kPhasePlayBase + 2 && g.Dummy == 2) place = 2;
            if (place == 0) continue;
            for (int slot = 1; slot <= g.CardsLeft[place]; ++slot)
                if (window.GameTable().CardPlayable(place, slot)) {
                    QTest::mouseClick(&window, Qt::LeftButton, {}, SlotPoint(window, place, slot));
                    break;
                }
        }
        return stop();
    }

  private slots:
    void init() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("quor-expert-entries-test-" + std::to_string(QCoreApplication::applicationPid()));
        std::filesystem::remove_all(folder_);
        QVERIFY(WriteInitialFiles(folder_).failed.empty());
        // The same checks in another language (QUOR_SHOT_LANGUAGE, the settings' number).
        if (const int language = qEnvironmentVariableIntValue("QUOR_SHOT_LANGUAGE"); language > 0) {
            TSettings settings = DefaultSettings();
            settings.Language = language;
            settings.SoundOn = settings.MusicOn = false;
            QVERIFY(SaveSettings(folder_ / "Quor.ini", settings, false) == SaveResult::Saved);
        }
    }
    void cleanup() { std::filesystem::remove_all(folder_); }

    void movesAreWrittenAsTheCardsShowThem() {
        const struct {
            CardCode card;
            const char* text;
        } cards[] = {{{kRankTen, kHearts}, "10\u2665"},
                     {{kRankAce, kSpades}, "A\u2660"},
                     {{kRankQueen, kDiamonds}, "Q\u2666"},
                     {{'2', kClubs}, "2\u2663"},
                     {kNoCard, ""}};
        for (const auto& c : cards) QCOMPARE(CardShownText(c.card), QString::fromUtf8(c.text));
        QCOMPARE(CallShownText(kPass, "Pass", "NT"), QString("Pass"));
        QCOMPARE(CallShownText(BidCodeOf(3, 4), "Pass", "NT"), QString("3 NT"));
        QCOMPARE(CallShownText(BidCodeOf(7, 0), "Pass", "NT"), QString::fromUtf8("7\u2660"));
    }

    void theOptionsSwitchTheLevel() {
        TForm1 window(folder_, 21, NoServiceUrl());
        window.show();
        window.LeaveTitle();
        QVERIFY(!window.CurrentSettings().ExpertLevel); // every run starts at the classic level
        bool ran = false;
        QTimer::singleShot(0, [&] {
            TFormOptions* dialog = window.OptionsDialog();
            QVERIFY(dialog != nullptr);
            auto* box = dialog->findChild<QCheckBox*>("expertBox");
            QVERIFY(box != nullptr);
            QCOMPARE(box->text(), Phrase(window, Row::ExpertLevel));
            QVERIFY(!box->isChecked());
            // The box is on a page of its own, as a player finds it.
            auto* pages = dialog->findChild<QTabWidget*>();
            QVERIFY(pages != nullptr && pages->indexOf(box->parentWidget()) >= 0);
            pages->setCurrentWidget(box->parentWidget());
            box->click();
            Shot("options-level");
            ran = true;
            dialog->OkButton()->click();
        });
        window.OpenOptions();
        QVERIFY(ran);
        QVERIFY(window.CurrentSettings().ExpertLevel);
    }

    void theHintNamesTheExpertsCallAndCard() {
        TForm1 window(folder_, 22, NoServiceUrl());
        window.show();
        window.LeaveTitle();
        window.StartSeries(6, "Ann", "");
        ModalCloser closer;
        const TGameState& g = window.GameTable().State();
        // Before the human's turn: nothing to advise.
        window.HintAction()->trigger();
        QCOMPARE(window.LastHint(), Phrase(window, Row::HintNothingDue));

        QVERIFY(PlayUntil(window,
                          [&] { return g.Phase == 4 && !g.AuctionOver && g.AuctionStage == kAuctionOpen; }));
        window.HintAction()->trigger();
        QVERIFY2(window.LastHint().startsWith(Phrase(window, Row::HintCall)), qPrintable(window.LastHint()));
        // The call is framed in the auction dialog and has the focus: pressing it makes that call.
        TFormTorg* auction = window.Dialogs().AuctionDialog();
        QVERIFY(auction != nullptr);
        const int marked = auction->MarkedCall();
        QVERIFY(marked != 0);
        QVERIFY2(window.LastHint().endsWith(
                     CallShownText(marked, Phrase(window, Row::Pass), Phrase(window, Row::NoTrump))),
                 qPrintable(window.LastHint()));
        QAbstractButton* markedButton = auction->VisibleButton(marked);
        QVERIFY(markedButton->isEnabled());
        QCOMPARE(auction->focusWidget(), markedButton);
        Shot("hint-call");
        const int seat = g.SeatAtPlace[4];
        const auto lastCall = [&] {
            int call = kNoCall;
            for (int lap = 1; lap <= kLaps; ++lap)
                if (g.Bids[seat][lap] != kNoCall) call = g.Bids[seat][lap];
            return call;
        };
        QTest::mouseClick(markedButton, Qt::LeftButton);
        QCOMPARE(lastCall(), marked);
        QTRY_COMPARE(auction->MarkedCall(), 0); // the frame goes with the call

        // A deal where the human plays: the hint names a card the human may play now.
        const auto humanToPlay = [&] {
            return (g.Phase == kPhasePlayBase + 4 && g.Dummy != 4) ||
                   (g.Phase == kPhasePlayBase + 2 && g.Dummy == 2);
        };
        QVERIFY(PlayUntil(window, [&] {
            if (g.Phase == kPhaseDealOver) QTest::mouseClick(window.TableButton7(), Qt::LeftButton);
            return humanToPlay();
        }));
        window.HintAction()->trigger();
        const QString hint = window.LastHint();
        QVERIFY2(hint.startsWith(Phrase(window, Row::HintCard)), qPrintable(hint));
        const int place = g.Phase - kPhasePlayBase;
        bool named = false;
        for (int slot = 1; slot <= g.CardsLeft[place]; ++slot)
            if (hint.endsWith(CardShownText(g.Hands[place][slot])))
                named = named || window.GameTable().CardPlayable(place, slot);
        QVERIFY2(named, qPrintable(hint));
        // The named card is the one lifted and framed in the hand.
        const TableSceneState& scene = window.Scene().State();
        QCOMPARE(scene.SelectedPlace, place);
        const int slot = scene.SelectedSlot;
        QVERIFY(window.GameTable().CardPlayable(place, slot));
        const CardCode card = g.Hands[place][slot];
        QVERIFY2(hint.endsWith(CardShownText(card)), qPrintable(hint));
        Shot("hint-card");
        // A click on the framed card plays it, also where it covers its right-hand neighbour.
        const QRect hand = window.Scene().HandArea(place);
        const int x =
            hand.left() + window.Scene().SlotX(g, place)[slot - 1] + window.CurrentGeometry().CardW - 4;
        const int left = g.CardsLeft[place];
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(x, hand.top() + hand.height() / 2));
        QTRY_COMPARE(int(g.CardsLeft[place]), left - 1);
        for (int k = 1; k <= g.CardsLeft[place]; ++k) QVERIFY(!(g.Hands[place][k] == card));
        QCOMPARE(scene.SelectedPlace, 0);

        // A rated series is shared with the service's other players: no hints there.
        QVERIFY(PlayUntil(window, humanToPlay));
        window.GameTable().SetAccountMode(kAccountRated);
        window.HintAction()->trigger();
        QCOMPARE(window.LastHint(), Phrase(window, Row::HintRefused));
        QCOMPARE(scene.SelectedPlace, 0); // and nothing marked
    }

    void replayDealsTheSameCardsAgain() {
        TForm1 window(folder_, 23, NoServiceUrl());
        window.show();
        window.LeaveTitle();
        window.StartSeries(6, "Ann", "");
        ModalCloser closer;
        const TGameState& g = window.GameTable().State();
        // Refused while the deal is under way.
        window.ReplayAction()->trigger();
        QCOMPARE(window.LastHint(), Phrase(window, Row::ReplayRefused));

        QVERIFY(PlayUntil(window, [&] { return g.Phase == kPhaseDealOver; }));
        const CardList dealt = g.DealtCards;
        const int dealNo = g.DealNo;
        window.ReplayAction()->trigger();
        QCOMPARE(g.DealNo, dealNo + 1);
        QVERIFY(g.Phase != kPhaseDealOver);
        QVERIFY(g.DealtCards == dealt);
        // The deal after the replay is shuffled again.
        QVERIFY(PlayUntil(window, [&] { return g.Phase == kPhaseDealOver; }));
        QTest::mouseClick(window.TableButton7(), Qt::LeftButton);
        QVERIFY(!(g.DealtCards == dealt));
    }
};

QTEST_MAIN(ExpertEntriesTest)
#include "ExpertEntriesTest.moc"
