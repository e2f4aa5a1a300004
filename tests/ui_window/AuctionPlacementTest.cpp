// Where the auction dialog opens over the table: in the small window it would
// hide the name plates of the players at the left and the right and the
// player's own; it stands above them.

#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <filesystem>

#include "support/QuickGameFolder.h"
#include "ui/MainWindow.h"
#include "ui/TableMotion.h"
#include "ui/dialogs/AuctionDialog.h"

using namespace quor;

class AuctionPlacementTest : public QObject {
    Q_OBJECT

    std::filesystem::path folder_;

  private slots:
    void init() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("quor-auction-placement-test-" + std::to_string(QCoreApplication::applicationPid()));
        std::filesystem::remove_all(folder_);
        QVERIFY(testing::WriteQuickGameFolder(folder_, [](TSettings& s) { s.WindowMode = 1; }));
    }
    void cleanup() { std::filesystem::remove_all(folder_); }

    void theDialogLeavesTheSideAndOwnPlatesInSight() {
        TForm1 window(folder_, 11);
        window.show();
        window.LeaveTitle();
        window.StartSeries(6, "Kay", "");
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.TableButton7()->click();
        TFormTorg* dialog = nullptr;
        QTRY_VERIFY((dialog = window.Dialogs().AuctionDialog()) && dialog->isVisible());
        const QRect frame = dialog->frameGeometry();
        for (int place : {1, 3, 4}) {
            const QRect plate = window.Scene().PlateArea(place);
            const QRect onScreen(window.mapToGlobal(plate.topLeft()), plate.size());
            QVERIFY2(!frame.intersects(onScreen),
                     qPrintable(QString("the plate of place %1 is covered").arg(place)));
        }
        QVERIFY(dialog->screen()->availableGeometry().contains(frame));
    }
};

QTEST_MAIN(AuctionPlacementTest)
#include "AuctionPlacementTest.moc"
