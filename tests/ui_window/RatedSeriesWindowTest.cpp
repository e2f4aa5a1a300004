// A new player creates an account through the menu's account picture, then
// plays a series for the global rating from the account's roster entry, and
// the service holds the settled record.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "QuickGameFolder.h"
#include "TestService.h"
#include "WindowPlay.h"
#include "online/RatingRules.h"
#include "storage/InitialFiles.h"
#include "ui/MainWindow.h"
#include "ui/NoticeBox.h"
#include "ui/online/AccountDialog.h"
#include "ui/online/OnlineMenu.h"

using namespace quor;

namespace {

// Answers the modal windows as they open: the account dialog by `script`,
// any other dialog with its Ok.
struct ModalScript {
    QTimer poll;
    std::function<void(TFAcc1&)> script;
    int accountDialogs = 0;
    QPointer<TFAcc1> handled;
    QStringList others;
    ModalScript() {
        QObject::connect(&poll, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* account = qobject_cast<TFAcc1*>(modal)) {
                if (account == handled) return;
                handled = account;
                ++accountDialogs;
                // Run apart from the poll, which must go on closing the boxes the script opens.
                QTimer::singleShot(0, account, [this, account] {
                    if (script) script(*account);
                    account->accept();
                });
            } else if (auto* d = qobject_cast<QDialog*>(modal)) {
                others << d->metaObject()->className();
                d->accept();
            }
        });
        poll.start(20);
    }
};

} // namespace

class RatedSeriesWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void aNewAccountPlaysARatedSeries() {
        testing::TestService service;
        QVERIFY(!service.url.isEmpty());
        const std::filesystem::path folder = std::filesystem::path(service.dir.path().toStdString()) / "game";
        QVERIFY(testing::WriteQuickGameFolder(folder));

        TForm1 window(folder, 11, service.url.toStdString());
        window.show();
        window.LeaveTitle();
        QTest::qWait(50);
        QPushButton* entry5 = window.MenuButton(MenuControl::Roster5);
        QVERIFY(!entry5->text().contains("Ann"));

        ModalScript modals;
        // The account picture: create the account (without the rating box, which is off there).
        modals.script = [](TFAcc1& d) {
            QVERIFY(!d.RatingBox()->isEnabled());
            d.NickEdit()->setText("Ann");
            d.CityEdit()->setText("Tver");
            d.PasswordEdit()->setText("secret1");
            d.EMailEdit()->setText("ann@b.org");
            QTest::mouseClick(d.CreateButton(), Qt::LeftButton);
        };
        QPushButton* picture = window.Menu().Online().AccountPicture();
        QVERIFY(picture->isVisible());
        QTest::mouseClick(picture, Qt::LeftButton);
        QCOMPARE(modals.accountDialogs, 1);
        QVERIFY(window.Online().Session().LoggedIn());
        QVERIFY2(modals.others.contains("quor::NoticeBox"), qPrintable(modals.others.join(",")));
        // The fifth entry is now the account's.
        QVERIFY(entry5->text().startsWith("Ann"));
        QVERIFY(entry5->isEnabled());

        // The entry: the dialog with the rating box ticked starts a rated series.
        modals.script = [](TFAcc1& d) {
            QVERIFY(d.RatingBox()->isEnabled());
            d.RatingBox()->click();
        };
        QTest::mouseClick(entry5, Qt::LeftButton);
        QCOMPARE(modals.accountDialogs, 2);
        const TGameState& g = window.GameTable().State();
        QCOMPARE(window.CurrentScreen(), TForm1::Screen::Table);
        QCOMPARE(int(g.AccountMode), int(kAccountRated));
        QCOMPARE(int(g.PlayerSlot), int(kAccountSlot));
        QVERIFY(window.Online().Session().RatingSeriesRunning());

        for (int deal = 1; deal <= 4; ++deal) {
            QVERIFY(testing::PlayDealThroughWindow(window));
            if (deal < 4) {
                QVERIFY(window.TableButton7()->isEnabled());
                QVERIFY(!window.TableButton8()->isEnabled());
                window.TableButton7()->click();
            }
        }
        const int balance = g.DealBalance;
        QVERIFY(window.TableButton8()->isEnabled());
        window.TableButton8()->click();
        QTest::qWait(50);
        QCOMPARE(window.CurrentScreen(), TForm1::Screen::Menu);
        QCOMPARE(int(g.AccountMode), int(kAccountSignedIn));
        QVERIFY(!window.Online().Session().RatingSeriesRunning());

        online::TJexGame record;
        QVERIFY(window.Online().Client().ReadGame("Ann", "secret1", record));
        QCOMPARE(record.Kon, 4LL);
        QCOMPARE(record.KonL, 4LL);
        QCOMPARE(record.Score, static_cast<long long>(balance));
        QVERIFY(std::abs(record.Rating - online::RatingOf(balance, 4)) < 1e-6);
        // The entry shows the running cycle.
        QVERIFY2(entry5->text().contains(QString::number(balance)), qPrintable(entry5->text()));
    }
};

QTEST_MAIN(RatedSeriesWindowTest)
#include "RatedSeriesWindowTest.moc"
