// The window opens the record dialogs from its menu and popup.

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "storage/InitialFiles.h"
#include "storage/Settings.h"
#include "support/NoService.h"
#include "ui/MainWindow.h"
#include "ui/MenuLayout.h"
#include "ui/dialogs/ChangeNameDialog.h"
#include "ui/dialogs/HistoryDialog.h"
#include "ui/dialogs/TopTenDialog.h"

using namespace quor;
using quor::testing::NoServiceUrl;

namespace {

// Runs `step` on the next modal window that opens, then closes it the way its user would.
void OnNextModal(std::function<void(QWidget*)> step) {
    // Polls every 20 ms rather than waiting once. The caller sets this up before the click or
    // trigger that opens the dialog, and that call blocks in the dialog's own event loop, where
    // this timer keeps firing. The timer has no parent, so deleteLater frees it once the event
    // loop runs again.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        QWidget* modal = QApplication::activeModalWidget();
        // Ticks that come before any modal is up do nothing, so the handler waits as long as the
        // dialog takes to appear.
        if (!modal) return;
        // The timer stops before step runs. A step that opens a further modal and registers its
        // own handler is then not handed to this one a second time.
        timer->stop();
        timer->deleteLater();
        step(modal);
    });
    timer->start();
}

// Returns the first QAction anywhere under the window whose text equals text exactly, or nullptr
// when none does. This finds popup entries without needing a pointer to the menu.
QAction* PopupEntry(QWidget& window, const QString& text) {
    for (QAction* a : window.findChildren<QAction*>())
        if (a->text() == text) return a;
    return nullptr;
}

} // namespace

class RecordsWiringTest : public QObject {
    Q_OBJECT

    std::filesystem::path folder_;

  private slots:
    // The folder name carries the process id, so separate test processes do not share files.
    // remove_all first clears anything an earlier failed run left there.
    void init() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("quor-records-wiring-test-" + std::to_string(QCoreApplication::applicationPid()));
        std::filesystem::remove_all(folder_);
        QVERIFY(WriteInitialFiles(folder_).failed.empty());
    }
    void cleanup() { std::filesystem::remove_all(folder_); }

    void menuButtonsOpenTopTenAndHistory() {
        TForm1 window(folder_, std::nullopt, NoServiceUrl());
        window.show();
        window.LeaveTitle();
        QString seen;
        QSize topTenSize;
        // Registered before the click, which only returns once the dialog is closed. If the wrong
        // dialog opens, its class name lands in seen, so the comparison shows what opened instead.
        OnNextModal([&](QWidget* modal) {
            seen = qobject_cast<TFormTopTen*>(modal) ? "top ten" : modal->metaObject()->className();
            topTenSize = modal->size();
            static_cast<QDialog*>(modal)->accept();
        });
        window.MenuButton(MenuControl::TopTenButton)->click();
        QCOMPARE(seen, QString("top ten"));
        // The top ten (809 high as designed) is drawn smaller over the 500-pixel window.
        QVERIFY2(topTenSize.height() <= window.height() && topTenSize.width() <= window.width(),
                 qPrintable(QString("%1 x %2").arg(topTenSize.width()).arg(topTenSize.height())));
        OnNextModal([&](QWidget* modal) {
            seen = qobject_cast<TFormHistory*>(modal) ? "history" : modal->metaObject()->className();
            static_cast<QDialog*>(modal)->accept();
        });
        window.MenuButton(MenuControl::History)->click();
        QCOMPARE(seen, QString("history"));
    }

    void aPlayerRenamesThemselvesDuringASeries() {
        TForm1 window(folder_, std::nullopt, NoServiceUrl());
        window.LeaveTitle();
        // Before a series starts, renaming is disabled, while the statistics entry already exists.
        QAction* changeName = PopupEntry(window, "To change a name");
        QVERIFY(changeName);
        QVERIFY(!changeName->isEnabled());
        QVERIFY(PopupEntry(window, "Statistics"));

        window.StartSeries(6, "Ann", "");
        QVERIFY(changeName->isEnabled());
        QString message;
        // The handler fills the dialog and presses Return. The nested handler then answers the
        // confirmation box that follows and keeps its text for the check below.
        OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<TFormChangeName*>(modal);
            QVERIFY(dialog);
            dialog->NameEdit()->setText("Bob");
            dialog->PasswordEdit()->setText("x1");
            dialog->PasswordAgainEdit()->setText("x1");
            QTest::keyClick(dialog->NameEdit(), Qt::Key_Return);
            OnNextModal([&](QWidget* box) {
                if (auto* m = qobject_cast<QMessageBox*>(box)) message = m->text();
                static_cast<QDialog*>(box)->accept();
            });
        });
        changeName->trigger();
        QCOMPARE(message, QString("Your name and/or the password were successfully changed!\nBob"));
        // Place 4 is the human's seat, as the network test below also shows, so the new name must
        // reach the table's own list of names.
        QCOMPARE(QString::fromStdString(window.GameTable().State().PlaceNames[4]), QString("Bob"));

        window.ExitToMenuConfirmed();
        // Leaving the series turns the entry off again.
        QVERIFY(!changeName->isEnabled());
    }

    void aPlayerOfTheNetworkClubSitsAtANetworkTable() {
        // "Multiplayer" is on: the menu shows the network club, and the series is a network
        // table's, whose roster is "Quor.net"; the computer holds the seats nobody has taken.
        TSettings settings = LoadSettings(folder_ / "Quor.ini");
        // Written to Quor.ini before the window is built; the window then reports NetGame in its
        // current settings.
        settings.NetGame = true;
        QCOMPARE(SaveSettings(folder_ / "Quor.ini", settings, false), SaveResult::Saved);
        TForm1 window(folder_, std::nullopt, NoServiceUrl());
        window.LeaveTitle();
        QVERIFY(window.CurrentSettings().NetGame);
        window.StartSeries(6, "Zed", "");
        const Table& table = window.GameTable();
        QVERIFY(table.State().Running);
        QVERIFY(table.State().IsHost());
        // Seats 1 to 3 are the computer's and seat 4 is the player's.
        for (int place = 1; place <= 3; ++place) QVERIFY(table.PlayerAt(place) == PlayerKind::Computer);
        QVERIFY(table.PlayerAt(4) == PlayerKind::Human);
        window.ExitToMenuConfirmed();
    }
};

QTEST_MAIN(RecordsWiringTest)
#include "RecordsWiringTest.moc"
