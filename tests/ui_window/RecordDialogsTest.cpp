// The history viewer, the statistics dialog and the change of a name, offscreen.

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "core/GameState.h"
#include "storage/FileText.h"
#include "storage/GameFolderRecords.h"
#include "storage/InitialFiles.h"
#include "storage/RosterFile.h"
#include "storage/RosterFormat.h"
#include "storage/StatisticsFile.h"
#include "ui/dialogs/ChangeNameDialog.h"
#include "ui/dialogs/HistoryDialog.h"
#include "ui/dialogs/RecordsNotices.h"
#include "ui/dialogs/StatisticsDialog.h"

using namespace quor;

// Offscreen tests of the history, statistics and name-change dialogs; init writes fresh initial
// files into a folder named by process id only, and every dialog gets a context pointing at it.
class RecordDialogsTest : public QObject {
    Q_OBJECT

    std::filesystem::path folder_;

    // Only the game folder is set; every other field of the context keeps its default.
    DialogContext Context() const {
        DialogContext c;
        c.gameFolder = folder_;
        return c;
    }

    // A history record with fixed values 4, -150 and -1.5; tests change only the name and the
    // kind.
    static HisStr Record(const char* name, GameKind kind) {
        HisStr r;
        r.HName = name;
        r.HKon = 4;
        r.HRes = -150;
        r.HRei = -1.5;
        r.Ac = kind;
        return r;
    }

  private slots:
    void init() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("quor-record-dialogs-test-" + std::to_string(QCoreApplication::applicationPid()));
        std::filesystem::remove_all(folder_);
        QVERIFY(WriteInitialFiles(folder_).failed.empty());
    }
    void cleanup() { std::filesystem::remove_all(folder_); }

    // With no history files the list holds one placeholder item that cannot be chosen, the grid is
    // empty and ShownFile 0 means no file is shown.
    void historyWithoutFiles() {
        TFormHistory dialog(nullptr, Context());
        QCOMPARE(dialog.FileList()->count(), 1);
        QCOMPARE(dialog.FileList()->item(0)->text(), QString("No History Files"));
        QVERIFY(!(dialog.FileList()->item(0)->flags() & Qt::ItemIsEnabled));
        QCOMPARE(dialog.Grid()->rowCount(), 0);
        QCOMPARE(dialog.ShownFile(), 0);
    }

    void historyFilesListAndGrid() {
        // File 1 full with 840 records, then a network series starts file 2.
        std::vector<HisStr> full;
        // Even indexes are Account and odd ones Local, which is why grid rows 0 and 1 of file 1
        // read Account and Local.
        for (int i = 0; i < 840; ++i)
            full.push_back(Record("Ann", i % 2 ? GameKind::Local : GameKind::Account));
        std::filesystem::create_directories(HistoryFolder(folder_));
        // tm_year counts years from 1900 and tm_mon months from zero, so 126 and 11 give the year
        // and month the grid is expected to show on its first row.
        std::tm when{};
        when.tm_year = 126;
        when.tm_mon = 11;
        when.tm_mday = 12;
        when.tm_hour = 9;
        when.tm_min = 5;
        QVERIFY(WriteWholeFile(HistoryFilePath(folder_, 1), AppendHistoryText(std::nullopt, full, when)));
        // AppendHistory must report file 2, so the new network record does not go into the full
        // file 1.
        QCOMPARE(
            AppendHistory(folder_, {Record("Ann/Bob", GameKind::Network)}, std::time(nullptr)).fileNumber, 2);

        TFormHistory dialog(nullptr, Context());
        QCOMPARE(dialog.FileList()->count(), 2);
        // Each label starts with "File I" and the file number in four digits.
        QVERIFY(dialog.FileList()->item(0)->text().startsWith("File I0001 "));
        QVERIFY(dialog.FileList()->item(1)->text().startsWith("File I0002 "));
        // The most recent file is shown first.
        QCOMPARE(dialog.FileList()->currentRow(), 1);
        QCOMPARE(dialog.ShownFile(), 2);
        QTableWidget* grid = dialog.Grid();
        QCOMPARE(grid->columnCount(), 7);
        // Fixed column widths in pixels, one for each of the seven columns.
        const int widths[7] = {45, 65, 210, 45, 55, 55, 80};
        for (int c = 0; c < 7; ++c) QCOMPARE(grid->columnWidth(c), widths[c]);
        QCOMPARE(grid->horizontalHeaderItem(2)->text(), QString("Player"));
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(grid->item(0, 2)->text(), QString("Ann/Bob"));
        QCOMPARE(grid->item(0, 3)->text(), QString("4"));
        QCOMPARE(grid->item(0, 4)->text(), QString("-150"));
        // The rating -1.5 is shown with a comma and two decimals.
        QCOMPARE(grid->item(0, 5)->text(), QString("-1,50"));
        QCOMPARE(grid->item(0, 6)->text(), QString("Net"));

        dialog.FileList()->setCurrentRow(0);
        QCOMPARE(dialog.ShownFile(), 1);
        QCOMPARE(grid->rowCount(), 840);
        QCOMPARE(grid->item(0, 0)->text(), QString("09:05"));
        QCOMPARE(grid->item(0, 1)->text(), QString("12.12.2026"));
        QCOMPARE(grid->item(0, 6)->text(), QString("Account"));
        QCOMPARE(grid->item(1, 6)->text(), QString("Local"));

        // A file damaged while the viewer is open shows nothing when chosen again.
        std::string bytes = ReadWholeFile(HistoryFilePath(folder_, 2)).value();
        // Byte 20 becomes 'x', or 'y' if it already was 'x', so the content always changes.
        bytes[20] = bytes[20] == 'x' ? 'y' : 'x';
        QVERIFY(WriteWholeFile(HistoryFilePath(folder_, 2), bytes));
        // Choosing the damaged file again gives an empty grid and ShownFile 0.
        dialog.FileList()->setCurrentRow(1);
        QCOMPARE(grid->rowCount(), 0);
        QCOMPARE(dialog.ShownFile(), 0);
        // ...and ends the list the next time.
        TFormHistory again(nullptr, Context());
        QCOMPARE(again.FileList()->count(), 1);
        QCOMPARE(again.ShownFile(), 1);
    }

    void kindColours() {
        const QColor text(0x101010);
        // Account, network and tournament kinds have fixed colours; a local record keeps the text
        // colour passed in.
        QCOMPARE(HistoryKindColour(GameKind::Account, text), QColor(0xFF0000));
        QCOMPARE(HistoryKindColour(GameKind::Network, text), QColor(0x008000));
        QCOMPARE(HistoryKindColour(GameKind::Tournament, text), QColor(0x0000FF));
        QCOMPARE(HistoryKindColour(GameKind::Local, text), text);
    }

    void localStatisticsWithTheirDerivedRows() {
        const StatisticsCounters counters{100, 40, 5, 0, 0, 0, 30, 50, 3};
        QVERIFY(WriteWholeFile(folder_ / kStatisticsFileName, StatisticsText(counters)));
        int asked = 0;
        std::optional<StatisticsCounters> answer;
        // The global-statistics source counts its calls and returns `answer`; local mode must not
        // call it, so `asked` stays 0 until the first switch.
        TFormStat dialog(nullptr, Context(), [&] {
            ++asked;
            return answer;
        });
        QTableWidget* grid = dialog.Grid();
        QCOMPARE(grid->rowCount(), 14);
        QCOMPARE(grid->item(0, 0)->text(), QString("Played W-E (Your win):"));
        QCOMPARE(grid->item(0, 1)->text(), QString("100"));
        QCOMPARE(grid->item(9, 1)->text(), QString("8"));
        QCOMPARE(grid->item(10, 1)->text(), QString("40"));
        QCOMPARE(grid->item(11, 1)->text(), QString("75% +"));
        QCOMPARE(grid->item(12, 1)->text(), QString("0%"));
        QCOMPARE(grid->item(13, 1)->text(), QString("25% -"));
        QCOMPARE(dialog.ModeButton()->text(), QString("Show global statistics"));
        QCOMPARE(asked, 0);

        // Global mode: the service does not answer.
        QTest::mouseClick(dialog.ModeButton(), Qt::LeftButton);
        QVERIFY(dialog.GlobalMode());
        QCOMPARE(asked, 1);
        QCOMPARE(grid->item(0, 0)->text(), QString("No Connect"));
        QCOMPARE(grid->item(9, 1)->text(), QString());
        QCOMPARE(dialog.ModeButton()->text(), QString("Show local statistics"));

        // Back to the file, then global again with an answer.
        QTest::mouseClick(dialog.ModeButton(), Qt::LeftButton);
        QCOMPARE(grid->item(0, 0)->text(), QString("Played W-E (Your win):"));
        QCOMPARE(grid->item(13, 1)->text(), QString("25% -"));
        answer = StatisticsCounters{0, 0, 0, 10, 0, 1, 0, 0, 0};
        // Each entry into global mode asks the source again, so the counters set just before are
        // now shown.
        QTest::mouseClick(dialog.ModeButton(), Qt::LeftButton);
        QCOMPARE(grid->item(0, 1)->text(), QString("0"));
        QCOMPARE(grid->item(12, 1)->text(), QString("100% +"));
    }

    void anInvalidStatisticsFileIsSaidOnceWhileTheWindowPaints() {
        GameFolderRecords records(folder_);
        int shown = 0;
        StatisticsWatch watch(records, [&] { ++shown; });
        // With the valid initial file, painting reports nothing.
        watch.Painted();
        QCOMPARE(shown, 0);
        std::string bytes = ReadWholeFile(folder_ / kStatisticsFileName).value();
        bytes[0] = '7';
        QVERIFY(WriteWholeFile(folder_ / kStatisticsFileName, bytes));
        // After waiting just over a second, five paints of the damaged file report it once, and
        // one more paint after another such wait still adds nothing.
        QTest::qWait(1050);
        for (int i = 0; i < 5; ++i) watch.Painted();
        QCOMPARE(shown, 1);
        QTest::qWait(1050);
        watch.Painted();
        QCOMPARE(shown, 1);
    }

    void changeNameDialogChecks() {
        TFormChangeName dialog(nullptr, Context(), "Ann");
        QCOMPARE(dialog.NameEdit()->text(), QString("Ann"));
        dialog.show();
        // The passwords differ, so Enter keeps the dialog open with the mismatch message.
        dialog.PasswordEdit()->setText("ab");
        dialog.PasswordAgainEdit()->setText("ac");
        QTest::keyClick(dialog.PasswordAgainEdit(), Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.Message(), QString("The passwords do not coincide!"));
        dialog.NameEdit()->setText("  ");
        // The passwords still differ here, yet the name message is shown: a blank name is reported
        // before the password mismatch.
        QTest::keyClick(dialog.NameEdit(), Qt::Key_Return);
        QCOMPARE(dialog.Message(), QString("Incorrect name!"));
        dialog.NameEdit()->setText("Bob");
        dialog.PasswordAgainEdit()->setText("ab");
        // With a valid name and equal passwords, Enter in the name field accepts the dialog.
        QTest::keyClick(dialog.NameEdit(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Name(), QString("Bob"));
        QCOMPARE(dialog.Password(), QString("ab"));
    }

    void aNameChangeMovesTheSeriesWithIt() {
        // A club of one member, who is playing.
        Lines roster = ReadRoster(folder_ / kLocalRosterName).value();
        // Ann becomes the only club member, and the game state makes her the playing member in
        // slot 1.
        InsertEntry(roster, EntryLine("Ann", 1.25, 4, 100, PasswordCode("pw")));
        QCOMPARE(WriteRoster(folder_ / kLocalRosterName, roster), WriteOutcome::Written);
        GameFolderRecords records(folder_);
        TGameState g;
        g.Running = 1;
        g.PlayerSlot = 1;
        g.PlayerName = "Ann";
        std::string path;
        // Her roster line must be readable before the change.
        QVERIFY(records.ReadRecordLine(1, false, path));

        const NameChangeReport report = ApplyNameChange(Context(), records, g, "Борис", "new");
        QVERIFY(report.changed);
        QCOMPARE(report.message, QString("Your name and/or the password were successfully changed!\nБорис"));
        QCOMPARE(QString::fromStdString(report.playerName), QString("Борис"));
        QCOMPARE(report.playerSlot, 1);
        const Lines after = ReadRoster(folder_ / kLocalRosterName).value();
        // The password field decodes to the new password, the field at 21 keeps its old value, and
        // the roster still passes the start check.
        QCOMPARE(DecodePassword(FieldAt(after[0], 45, 15)).value(), std::string("new"));
        QCOMPARE(FieldAt(after[0], 21, 24), FieldAt(roster[0], 21, 24));
        QCOMPARE(CheckRosterAtStart(folder_ / kLocalRosterName).outcome, RosterStartOutcome::Ok);

        // Nobody on line 2: nothing changes and the failure is said.
        g.PlayerSlot = 2;
        // Slot 2 holds nobody, so nothing changes, the disk-writing message is given and the
        // player name is empty.
        const NameChangeReport none = ApplyNameChange(Context(), records, g, "Eve", "");
        QVERIFY(!none.changed);
        QCOMPARE(none.message, QString("Error of disk writing!"));
        QCOMPARE(none.playerName, std::string());
    }
};

QTEST_MAIN(RecordDialogsTest)
#include "RecordDialogsTest.moc"
