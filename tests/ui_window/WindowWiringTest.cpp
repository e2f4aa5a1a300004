// Every button of the menu and every entry of the popup menu opens what it
// should, pressed where the player presses it.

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
#include "storage/RosterFile.h"
#include "storage/RosterFormat.h"
#include "support/NoService.h"
#include "ui/MainWindow.h"
#include "ui/PasswordDialog.h"
#include "ui/dialogs/ScoreSheetDialog.h"
#include "ui/dialogs/SpeedDialog.h"
#include "ui/dialogs/StatisticsDialog.h"
#include "ui/dialogs/TricksWindow.h"

using namespace quor;
using quor::testing::NoServiceUrl;

namespace {

// What opens next as a modal window: its class, and the text of a message box.
struct Opened {
    QString kind;
    QString text;
};

// Runs `trigger`, closes the modal window it opens with Escape (or by `close`)
// and says what it was.
Opened OpenedBy(const std::function<void()>& trigger, const std::function<void(QWidget*)>& close = {}) {
    Opened seen;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        poll.stop();
        seen.kind = modal->metaObject()->className();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) seen.text = box->text();
        if (close)
            close(modal);
        else
            static_cast<QDialog*>(modal)->reject();
    });
    poll.start();
    trigger();
    QTest::qWait(40);
    return seen;
}

QAction* PopupEntry(QWidget& window, const QString& text) {
    for (QAction* a : window.findChildren<QAction*>())
        if (a->text() == text) return a;
    return nullptr;
}

} // namespace

class WindowWiringTest : public QObject {
    Q_OBJECT

    std::filesystem::path folder_;

  private slots:
    void init() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("quor-window-wiring-test-" + std::to_string(QCoreApplication::applicationPid()));
        std::filesystem::remove_all(folder_);
        QVERIFY(WriteInitialFiles(folder_).failed.empty());
    }
    void cleanup() { std::filesystem::remove_all(folder_); }

    void theMenuButtons() {
        {
            Lines roster = *ReadRoster(folder_ / kLocalRosterName);
            roster[0] = EntryLine("Vera", 1.25, 12, 340, PasswordCode("k9"));
            QVERIFY(WriteRoster(folder_ / kLocalRosterName, roster) == WriteOutcome::Written);
        }
        TForm1 window(folder_, std::nullopt, NoServiceUrl());
        window.show();
        window.LeaveTitle();

        // A member's entry asks for the member's password; the name is given.
        QString name;
        bool nameLocked = false;
        const Opened member = OpenedBy([&] { window.MenuButton(MenuControl::Roster1)->click(); },
                                       [&](QWidget* modal) {
                                           auto* edit = modal->findChildren<QLineEdit*>().value(0);
                                           name = edit ? edit->text() : QString();
                                           nameLocked = edit && !edit->isEnabled();
                                           static_cast<QDialog*>(modal)->reject();
                                       });
        QCOMPARE(member.kind, QString("quor::TFormPassword"));
        QCOMPARE(name, QString("Vera"));
        QVERIFY(nameLocked);
        QCOMPARE(window.CurrentScreen(), TForm1::Screen::Menu); // Cancel keeps the menu

        // "New Player": the same dialog with a name to type; Ok starts the first deal.
        const Opened newPlayer =
            OpenedBy([&] { window.MenuButton(MenuControl::NewPlayer)->click(); },
                     [](QWidget* modal) {
                         QTest::keyClick(modal->findChildren<QLineEdit*>().value(0), Qt::Key_Return);
                     });
        QCOMPARE(newPlayer.kind, QString("quor::TFormPassword"));
        QCOMPARE(window.CurrentScreen(), TForm1::Screen::Table);
        QCOMPARE(QString::fromStdString(window.GameTable().State().PlaceNames[4]).trimmed(), QString("Mr.X"));
        window.ExitToMenuConfirmed();
        QCOMPARE(window.CurrentScreen(), TForm1::Screen::Menu);

        // "Mode" turns the list between score and rating.
        const int view = window.CurrentSettings().RosterView;
        const QString before = window.MenuButton(MenuControl::Roster1)->text();
        window.MenuButton(MenuControl::Mode)->click();
        QCOMPARE(window.CurrentSettings().RosterView, view == 1 ? 2 : 1);
        QVERIFY(window.MenuButton(MenuControl::Roster1)->text() != before);

        // "Exit" closes the window from the menu without a question.
        window.MenuButton(MenuControl::Exit)->click();
        QVERIFY(!window.isVisible());
    }

    void thePopupEntries() {
        TForm1 window(folder_, std::nullopt, NoServiceUrl());
        window.show();
        window.LeaveTitle();

        const Opened about = OpenedBy([&] { PopupEntry(window, "About")->trigger(); });
        QCOMPARE(about.kind, QString("QMessageBox"));
        QVERIFY2(about.text.contains("Quor V 5.7f"), qPrintable(about.text));
        QCOMPARE(OpenedBy([&] { PopupEntry(window, "Statistics")->trigger(); }).kind,
                 QString("quor::TFormStat"));

        window.StartSeries(6, "Ann", "");
        QCOMPARE(OpenedBy([&] { PopupEntry(window, "General score")->trigger(); }).kind,
                 QString("quor::TFormCount"));
        QCOMPARE(OpenedBy([&] { window.Dialogs().MConvAction()->trigger(); }).kind,
                 QString("quor::TFormDiscard"));
        QCOMPARE(OpenedBy([&] { PopupEntry(window, "Speed")->trigger(); }).kind, QString("quor::TFormSpeed"));
        // The tricks window opened in the middle of a deal books nothing.
        QCOMPARE(window.GameTable().State().Scores[1] + window.GameTable().State().Scores[2], 0);

        // "Exit to menu" of the popup asks first; Yes leaves without scoring.
        const Opened question = OpenedBy(
            [&] { PopupEntry(window, "Exit to menu")->trigger(); },
            [](QWidget* modal) { static_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click(); });
        QCOMPARE(question.kind, QString("QMessageBox"));
        QVERIFY(question.text.startsWith("You want to leave in the main menu?"));
        QCOMPARE(window.CurrentScreen(), TForm1::Screen::Menu);
        QCOMPARE(int(window.GameTable().State().Running), 0);
    }
};

QTEST_MAIN(WindowWiringTest)
#include "WindowWiringTest.moc"
