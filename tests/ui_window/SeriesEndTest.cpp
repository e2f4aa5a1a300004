// The end of a series through the window's own buttons: "Exit to menu" after
// a deal records the series (history, roster entry, rating), and the fortieth
// deal of a cycle ends with the end-of-game dialog and the top-ten entry.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "core/Text1251.h"
#include "storage/HistoryFile.h"
#include "storage/InitialFiles.h"
#include "storage/RosterFile.h"
#include "storage/RosterFormat.h"
#include "storage/Settings.h"
#include "support/ModalCloser.h"
#include "support/NoService.h"
#include "support/QuickGameFolder.h"
#include "support/WindowPlay.h"
#include "ui/MainWindow.h"
#include "ui/Phrases.h"
#include "ui/dialogs/EndGameDialog.h"

using namespace quor;
using quor::testing::ModalCloser;
using quor::testing::NoServiceUrl;
using quor::testing::PlayDealThroughWindow;

namespace {

// Scans the first kRosterEntries lines and returns the whole line whose first name.size() bytes,
// converted from cp1251 to UTF-8, equal name. Returns nullopt when the roster can't be read or no
// line matches.
std::optional<std::string> RosterEntryOf(const std::filesystem::path& folder, const std::string& name) {
    const std::optional<Lines> roster = ReadRoster(folder / kLocalRosterName);
    if (!roster) return std::nullopt;
    for (int i = 0; i < kRosterEntries; ++i)
        if (Cp1251ToUtf8((*roster)[i].substr(0, name.size())) == name) return (*roster)[i];
    return std::nullopt;
}

// Gives the phrase for row in language 1, the Russian that the tests switch to with
// WriteSettings(1).
QString RussianText(RowKey row) {
    return QString::fromStdString(Phrase(BuiltInPhrases(), row, 1));
}

} // namespace

class SeriesEndTest : public QObject {
    Q_OBJECT

    std::filesystem::path folder_;

  private slots:
    void init() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("quor-series-end-test-" + std::to_string(QCoreApplication::applicationPid()));
        std::filesystem::remove_all(folder_);
        // Language 0 by default. A test that needs Russian rewrites the folder with
        // WriteSettings(1) before building its window.
        WriteSettings(0);
    }
    void WriteSettings(int language) {
        QVERIFY(testing::WriteQuickGameFolder(folder_, [&](TSettings& s) { s.Language = language; }));
    }
    void cleanup() { std::filesystem::remove_all(folder_); }

    void exitToMenuAfterADealRecordsTheSeries() {
        // In Russian at the small size, where the table's captions are longest.
        WriteSettings(1);
        TForm1 window(folder_, std::nullopt, NoServiceUrl());
        window.show();
        window.LeaveTitle();
        window.StartSeries(6, "Ann", "");
        // ModalCloser collects the class names of the modals it closes during the deal; they show
        // in the failure message if the deal does not end.
        ModalCloser closer;
        PlayDealThroughWindow(window);
        QVERIFY2(window.GameTable().State().Phase == kPhaseDealOver, qPrintable(closer.opened.join(", ")));
        // Captured before leaving, because the history row and the roster score are both checked
        // against it.
        const int balance = window.GameTable().State().DealBalance;

        QPushButton* exit = window.TableButton8();
        QVERIFY(exit->isVisible() && exit->isEnabled());
        QCOMPARE(exit->text(), RussianText(RowA(21)));
        QCOMPARE(window.TableButton7()->text(), RussianText(RowB(5)));
        // Russian captions are the longest, so each button's text must fit its width in the
        // button's own font.
        for (QPushButton* b : {window.TableButton7(), exit})
            QVERIFY2(QFontMetrics(b->font()).horizontalAdvance(b->text()) <= b->width(),
                     qPrintable(b->text()));
        QTest::mouseClick(exit, Qt::LeftButton);
        // Gives queued events 50 ms to settle before the checks.
        QTest::qWait(50);

        // No quit question: the series ended with scoring and the menu is back.
        QVERIFY(!closer.opened.contains("QMessageBox"));
        QCOMPARE(window.CurrentScreen(), TForm1::Screen::Menu);
        QCOMPARE(int(window.GameTable().State().Running), 0);

        const std::vector<HistoryRow> rows = ReadHistoryRows(folder_, 1);
        QCOMPARE(int(rows.size()), 1);
        QCOMPARE(QString::fromStdString(rows[0].Player).trimmed(), QString("Ann"));
        QCOMPARE(QString::fromStdString(rows[0].Result).trimmed().toInt(), balance);

        const std::optional<std::string> entry = RosterEntryOf(folder_, "Ann");
        QVERIFY2(entry.has_value(), "the new player's roster entry");
        // The new player's entry counts one game and holds the balance as its score.
        QCOMPARE(QString::fromStdString(MenuGamesColumn(*entry)).trimmed(), QString("1"));
        QCOMPARE(EntryScore(*entry), static_cast<long long>(balance));
        // The rating is set from the series (an unset entry shows "######").
        QVERIFY(MenuRatingColumn(*entry).find('#') == std::string::npos);
    }

    void thePopupsExitToMenuAsksInTheGamesLanguageAndNoKeepsTheSeries() {
        WriteSettings(1);
        TForm1 window(folder_, std::nullopt, NoServiceUrl());
        window.show();
        window.LeaveTitle();
        window.StartSeries(6, "Ann", "");
        QAction* quit = nullptr;
        for (QAction* a : window.findChildren<QAction*>())
            if (a->text() == RussianText(RowA(21))) quit = a;
        QVERIFY(quit && quit->isEnabled());
        QStringList buttons;
        // The single shot fires inside the message box's event loop. quit->trigger() below enters
        // that loop and does not leave it until the box is answered.
        QTimer::singleShot(50, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            // Accelerator ampersands are removed and the list is sorted later, so neither the
            // markers nor the button order matter.
            for (QAbstractButton* b : box->buttons()) buttons << b->text().remove('&');
            box->button(QMessageBox::No)->click();
        });
        quit->trigger();
        buttons.sort();
        QCOMPARE(buttons, QStringList({"Да", "Нет"}));
        QCOMPARE(window.CurrentScreen(), TForm1::Screen::Table);
        QCOMPARE(int(window.GameTable().State().Running), 1);
    }

    void theFortiethDealEndsWithTheEndOfGameDialogAndTheTopTen() {
        {
            // Ann's entry is written to the roster's first line before the window reads it. After
            // the one deal played here, DealNo then reaches 40 and the cycle ends.
            Lines roster = *ReadRoster(folder_ / kLocalRosterName);
            roster[0] = EntryLine("Ann", 0.5, 39, 900000, PasswordCode(""));
            QVERIFY(WriteRoster(folder_ / kLocalRosterName, roster) == WriteOutcome::Written);
        }
        TForm1 window(folder_, std::nullopt, NoServiceUrl());
        window.show();
        window.LeaveTitle();
        window.StartSeries(1, "Ann", "");
        ModalCloser closer;
        PlayDealThroughWindow(window);
        const TGameState& g = window.GameTable().State();
        QCOMPARE(int(g.DealNo), 40);
        // The cycle is complete: only "Exit to menu" is left.
        QVERIFY(!window.TableButton7()->isEnabled());
        QVERIFY(window.TableButton8()->isEnabled());
        QTest::mouseClick(window.TableButton8(), Qt::LeftButton);
        QTest::qWait(50);

        QVERIFY2(closer.opened.contains("quor::TFormEndGame"), qPrintable(closer.opened.join(", ")));
        QVERIFY(!closer.opened.contains("QMessageBox"));
        const Lines roster = *ReadRoster(folder_ / kLocalRosterName);
        bool inTopTen = false;
        // kTopTenFirstLine counts from 1, hence the -1. A top-ten line belongs to Ann when it
        // starts with "Ann".
        for (int i = kTopTenFirstLine - 1; i < kTopTenFirstLine - 1 + kTopTenLines; ++i)
            inTopTen = inTopTen || roster[i].rfind("Ann", 0) == 0;
        QVERIFY2(inTopTen, "the finished cycle enters the local top ten");
        QCOMPARE(window.CurrentScreen(), TForm1::Screen::Menu);
    }
};

QTEST_MAIN(SeriesEndTest)
#include "SeriesEndTest.moc"
