// A series played by the computer at all four places, once through the window
// (its flights, sounds, dialogs and timer) and once by quor-cli with the same
// seed: the game books the deals itself, so both come to the same totals and
// write the same roster entry.

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Seats.h"
#include "storage/InitialFiles.h"
#include "support/NoService.h"
#include "ui/MainWindow.h"
#include "ui/dialogs/AuctionDialog.h"
#include "ui/dialogs/DealDialogs.h"

using namespace quor;
using quor::testing::NoServiceUrl;

namespace {

constexpr std::uint64_t kSeed = 5;
constexpr int kDeals = 2;

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

class SeriesTotalsTest : public QObject {
    Q_OBJECT

    std::filesystem::path folder_;

  private slots:
    void init() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("quor-series-totals-test-" + std::to_string(QCoreApplication::applicationPid()));
        std::filesystem::remove_all(folder_);
        QVERIFY(WriteInitialFiles(folder_ / "window").failed.empty());
    }
    void cleanup() { std::filesystem::remove_all(folder_); }

    void theWindowAndQuorCliBookTheSameSeries() {
        int balance = 0, deals = 0;
        {
            TForm1 window(folder_ / "window", kSeed, NoServiceUrl());
            window.show();
            window.LeaveTitle();
            Table& table = window.GameTable();
            const TGameState& g = table.State();
            table.StartSeries(SeriesStart{TableKind::Local, kNewPlayerSlot, "Zed", 0, 0, true});
            QVERIFY(g.Running);
            // The tricks window at the end of a deal closes with its Ok.
            QTimer closer;
            connect(&closer, &QTimer::timeout, [] {
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();
            });
            closer.start(20);

            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < 240000) {
                QTest::qWait(10);
                if (g.Phase == kPhaseDealOver && g.SeriesDeals == kDeals) break;
                if (TFormTorg* auction = window.Dialogs().AuctionDialog(); auction && auction->isVisible()) {
                    // The computer calls for the player: the dialog's calls stay off.
                    QVERIFY(!auction->VisibleButton(kPass)->isEnabled());
                    if (auction->VisibleButton(0)->isEnabled())
                        QTest::mouseClick(auction->VisibleButton(0), Qt::LeftButton);
                    continue;
                }
                QPushButton* b7 = window.TableButton7();
                if (b7->isVisible() && b7->isEnabled()) QTest::mouseClick(b7, Qt::LeftButton);
            }
            QCOMPARE(int(g.Phase), int(kPhaseDealOver));
            QCOMPARE(int(g.SeriesDeals), kDeals);
            balance = g.DealBalance;
            deals = g.DealNo;
            QTest::mouseClick(window.TableButton8(), Qt::LeftButton);
            QCOMPARE(int(g.Running), 0);
        }

        QProcess cli;
        cli.start(QUOR_CLI, {"play-series", "--data-dir", QString::fromStdString((folder_ / "cli").string()),
                             "--slot", "6", "--name", "Zed", "--deals", QString::number(kDeals), "--seed",
                             QString::number(kSeed)});
        QVERIFY(cli.waitForFinished(120000));
        QCOMPARE(cli.exitCode(), 0);
        const QJsonObject report = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
        QCOMPARE(report["balance"].toInt(), balance);
        QCOMPARE(report["deals_after"].toInt(), deals);
        QVERIFY(balance != 0);
        // The same entry, to the byte, in both clubs.
        const std::string windowRoster = FileBytes(folder_ / "window" / "Quor.clb");
        QVERIFY(!windowRoster.empty());
        QCOMPARE(windowRoster, FileBytes(folder_ / "cli" / "Quor.clb"));
    }
};

QTEST_MAIN(SeriesTotalsTest)
#include "SeriesTotalsTest.moc"
