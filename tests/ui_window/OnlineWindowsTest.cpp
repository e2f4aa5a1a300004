// The passport, the result writer, the chat, the world top ten and the menu's
// news and chat notices, against a service of their own.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "ModalCloser.h"
#include "TestHub.h"
#include "TestService.h"
#include "online/ChatAndNews.h"
#include "storage/InitialFiles.h"
#include "support/NoService.h"
#include "ui/MainWindow.h"
#include "ui/online/ChatDialog.h"
#include "ui/online/OnlineMenu.h"
#include "ui/online/PassportDialog.h"
#include "ui/online/WorldTopTenDialog.h"
#include "ui/online/WriteResultDialog.h"

using namespace quor;
using quor::testing::ModalCloser;
using quor::testing::NoServiceUrl;
using quor::testing::TestService;
using Hub = quor::testing::TestHub;

namespace {

// Only the nick and city are set. Every other field keeps TSettings' defaults.
TSettings Passport(const std::string& nick, const std::string& city) {
    TSettings s;
    s.OnlineNick = nick;
    s.OnlineCity = city;
    return s;
}

} // namespace

// Records the pages the news notice opens instead of starting a browser.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    QStringList opened;
  public slots:
    void Open(const QUrl& url) { opened << url.toString(); }
};

class OnlineWindowsTest : public QObject {
    Q_OBJECT
  private slots:
    void passportFieldRules_data() {
        QTest::addColumn<QString>("nick");
        QTest::addColumn<QString>("city");
        QTest::addColumn<bool>("ok");
        QTest::newRow("plain") << "Ann"
                               << "Tver" << true;
        // Cyrillic letters are accepted in both the nick and the city.
        QTest::newRow("Cyrillic nick") << "Аня"
                                       << "Тверь" << true;
        QTest::newRow("empty nick") << ""
                                    << "Tver" << false;
        // An empty nick and a one-letter city are both refused.
        QTest::newRow("one-letter city") << "Ann"
                                         << "T" << false;
    }
    void passportFieldRules() {
        QFETCH(QString, nick);
        QFETCH(QString, city);
        QFETCH(bool, ok);
        // The settings start from other values, so row 761 can tell whether the typed fields were
        // written through. Only valid fields reach the settings.
        TSettings settings = Passport("Incognito", "Moscow");
        DialogContext context;
        TFormServerInfo dialog(nullptr, context, settings);
        dialog.show();
        dialog.NickEdit()->setText(nick);
        dialog.CityEdit()->setText(city);
        QCOMPARE(dialog.OkButton()->isEnabled(), ok);
        QCOMPARE(settings.OnlineNick == nick.toStdString() && settings.OnlineCity == city.toStdString(), ok);
        // Closing is refused while a field is red.
        dialog.reject();
        QCOMPARE(dialog.isVisible(), !ok);
    }

    void passportDropsRefusedKeysAndKeepsTheCountry() {
        TSettings settings = Passport("Ann", "Tver");
        DialogContext context;
        TFormServerInfo dialog(nullptr, context, settings);
        dialog.NickEdit()->clear();
        // The space and '#' are dropped as they are typed, leaving "Ann".
        QTest::keyClicks(dialog.NickEdit(), "A n#n");
        QCOMPARE(dialog.NickEdit()->text(), QString("Ann"));
        dialog.ContinentBox()->setCurrentIndex(3);
        // Continent index 3 gives the prefix "4", so the code is one-based. The country part stays
        // "000" until a country is chosen; index 3 then gives "003".
        QCOMPARE(settings.OnlineCountry, std::string("4-000"));
        dialog.CountryBox()->setCurrentIndex(3);
        QCOMPARE(settings.OnlineCountry, std::string("4-003"));
        dialog.FemaleButton()->setChecked(true);
        QCOMPARE(settings.OnlineSex, std::string("W"));
    }

    void writeResultSendsOnceAndShowsThePlace() {
        TestService service;
        Hub h(service.url);
        TSettings settings = Passport("Ann", "Tver");
        DialogContext context;
        // TestService runs a service of its own for this test, so the hub starts with an empty
        // result list. A score of 1500 comes out in first place.
        TFormServerWrite dialog(nullptr, context, *h.hub, settings, 1500);
        QVERIFY(dialog.SendButton()->isEnabled());
        QTest::mouseClick(dialog.SendButton(), Qt::LeftButton);
        QCOMPARE(dialog.Place(), 1LL);
        QVERIFY(dialog.PlaceLabel()->text().endsWith(": 1"));
        // After one send the button is disabled, so the result cannot be sent twice.
        QVERIFY(!dialog.SendButton()->isEnabled());
        const auto top = h.hub->Client().ReadTopList(online::kWindowsList);
        QVERIFY(top && (*top)[0].Nick == "Ann" && (*top)[0].Score == 1500);
    }

    void aYellowNickMaySendOnlyUntilThePassportIsUsed() {
        // NoServiceUrl means nothing answers, so sending can only fail.
        Hub h(QString::fromStdString(NoServiceUrl()));
        TSettings settings = Passport("Аня", "Tver");
        DialogContext context;
        TFormServerWrite dialog(nullptr, context, *h.hub, settings, 10);
        QVERIFY(dialog.SendButton()->isEnabled());
        ModalCloser closer;
        QTest::mouseClick(dialog.PassportButton(), Qt::LeftButton);
        // The closer accepts the passport dialog at once. Just having opened it with the Cyrillic
        // nick disables sending.
        QCOMPARE(closer.opened, QStringList({"quor::TFormServerInfo"}));
        QVERIFY(!dialog.SendButton()->isEnabled());
        // A service that does not answer: the notice, and no place.
        settings.OnlineNick = "Ann";
        // After the nick becomes Latin, opening the passport again enables sending once more.
        QTest::mouseClick(dialog.PassportButton(), Qt::LeftButton);
        QVERIFY(dialog.SendButton()->isEnabled());
        QTest::mouseClick(dialog.SendButton(), Qt::LeftButton);
        QCOMPARE(closer.opened.last(), QString("quor::NoticeBox"));
        // A send that got no answer leaves the place at -1.
        QCOMPARE(dialog.Place(), -1LL);
    }

    void chatPostsReadsAndMarksTheNewest() {
        TestService service;
        Hub h(service.url);
        TSettings settings = Passport("Ann", "Tver");
        DialogContext context;
        TFChat chat(nullptr, context, *h.hub, settings);
        QCOMPARE(chat.Messages()->count(), 0);
        for (int i = 1; i <= 10; ++i) {
            chat.Entry()->setText(i == 1 ? "Hi there?" : QString("message %1").arg(i));
            QTest::mouseClick(chat.SendButton(), Qt::LeftButton);
            // The entry waits for the next Timer1 tick.
            QVERIFY(!chat.Entry()->isEnabled());
            chat.Timer1Timer();
        }
        QCOMPARE(chat.Messages()->count(), 10);
        // By default the newest message is at the top, numbered 10 and prefixed by the city.
        QVERIFY(chat.Messages()->item(0)->text().startsWith("10. Tver : "));
        // The oldest message is at the bottom. Its question mark shows as a space.
        QVERIFY(chat.Messages()->item(9)->text().endsWith("\nHi there "));
        // The number of the last message seen is stored in the chat file in the hub's shared
        // folder.
        QCOMPARE(online::ReadChatFile(h.hub->SharedFolder()).lastSeen, 10LL);
        chat.NewestAtBottomBox()->click();
        QVERIFY(chat.Messages()->item(9)->text().startsWith("10. "));
        // After switching to newest-at-bottom the box disables itself, and the choice is saved in
        // the same chat file.
        QVERIFY(!chat.NewestAtBottomBox()->isEnabled());
        QVERIFY(online::ReadChatFile(h.hub->SharedFolder()).newestAtBottom);
        chat.OpenOnNewBox()->click();
        QVERIFY(online::ReadChatFile(h.hub->SharedFolder()).openOnNew);
        QTest::mouseClick(chat.RefreshButton(), Qt::LeftButton);
        // Refresh hides itself until the next tick brings it back.
        QVERIFY(chat.RefreshButton()->isHidden());
        chat.Timer1Timer();
        QVERIFY(!chat.RefreshButton()->isHidden());
    }

    void worldTopTenListsAndOwnEntries() {
        TestService service;
        Hub h(service.url);
        // Bob gets 300 and 900 and Ann 600, so Ann's entry ranks second of three.
        for (int score : {300, 900, 600}) {
            online::ResultEntry e;
            e.nick = score == 600 ? "Ann" : "Bob";
            e.city = "Tver";
            e.country = "1-001";
            e.score = score;
            QVERIFY(h.hub->Client().WriteResult(e) > 0);
        }
        TSettings settings = Passport("Ann", "Tver");
        DialogContext context;
        TFormServerRead dialog(nullptr, context, *h.hub, settings, 1);
        QCOMPARE(dialog.TopTen()->count(), 3);
        QVERIFY(dialog.TopTen()->item(0)->text().startsWith("1. Bob   Tver   900"));
        QVERIFY(dialog.LengthLabel()->text().endsWith(": 3"));
        QCOMPARE(dialog.OwnEntries()->count(), 1);
        // Own entries keep their place in the full list: "2. Ann", not "1.".
        QVERIFY(dialog.OwnEntries()->item(0)->text().startsWith("2. Ann"));
        QTest::mouseClick(dialog.SourceButton(3), Qt::LeftButton);
        QCOMPARE(dialog.Source(), 3);
        // After choosing source 3 the list is empty, because only the default list has results
        // here.
        QCOMPARE(dialog.TopTen()->count(), 0);
        QTest::mouseClick(dialog.RefreshButton(), Qt::LeftButton);
        QVERIFY(dialog.RefreshButton()->isHidden());
        dialog.Timer1Timer();
        QVERIFY(!dialog.RefreshButton()->isHidden());
    }

    void theMenusOnlineButtonsAndNotices() {
        TestService service;
        QTemporaryDir dir;
        // The game folder sits inside a temporary directory that is removed with it.
        const std::filesystem::path folder = dir.path().toStdString() + "/game";
        QVERIFY(WriteInitialFiles(folder).failed.empty());
        TSettings quick = DefaultSettings();
        // Sound and music are off so the window can start quietly in a test.
        quick.SoundOn = quick.MusicOn = false;
        QVERIFY(SaveSettings(folder / "Quor.ini", quick, false) == SaveResult::Saved);
        TForm1 window(folder, 3, service.url.toStdString());
        window.show();
        window.LeaveTitle();
        // The short wait lets the menu's start-up events run before the buttons are clicked.
        QTest::qWait(50);
        OnlineMenu& menu = window.Menu().Online();
        ModalCloser closer;
        QTest::mouseClick(menu.ChatButton(), Qt::LeftButton);
        QTest::mouseClick(menu.WorldButton(), Qt::LeftButton);
        // The closer records each dialog as it accepts it, in the order the buttons opened them.
        QCOMPARE(closer.opened, QStringList({"quor::TFChat", "quor::TFormServerRead"}));

        // A message from someone else and a news number raise both notices.
        online::Passport bob;
        bob.nick = "Bob";
        // The chat file starts at message 1: the second message is the first news.
        QVERIFY(online::PostChatMessage(window.Online().Client(), bob, "hello", "stamp"));
        QVERIFY(online::PostChatMessage(window.Online().Client(), bob, "again", "stamp"));
        // The chat list must read back from the service before the notices are polled.
        QVERIFY(window.Online().Client().ReadTopList(online::kChatList));
        QProcess admin;
        // The service's admin command sets the news number directly in the service's data folder.
        admin.start(QUOR_SERVICE, {"admin", "--data", service.dir.path(), "news", "7"});
        QVERIFY(admin.waitForFinished(10000) && admin.exitCode() == 0);
        // The menu's timer slot is ticked 90 times directly, so both notices can react without
        // waiting on the real timer.
        for (int tick = 0; tick < 90; ++tick) menu.TimerCalTimer();
        QVERIFY(menu.NewsNotice()->isVisible());
        QVERIFY(menu.ChatNotice()->isVisible());

        UrlCatcher catcher;
        // Pages opened under http go to the catcher instead of a browser. The handler is removed
        // right after the click so that nothing else is routed to the catcher.
        QDesktopServices::setUrlHandler("http", &catcher, "Open");
        QTest::mouseClick(menu.NewsNotice(), Qt::LeftButton);
        QDesktopServices::unsetUrlHandler("http");
        QCOMPARE(catcher.opened, QStringList({service.url + "/news.html"}));
        // Following the news notice hides it.
        QVERIFY(!menu.NewsNotice()->isVisible());
        QTest::mouseClick(menu.ChatNotice(), Qt::LeftButton);
        QCOMPARE(closer.opened.last(), QString("quor::TFChat"));
        // The chat notice opens the chat dialog and hides itself as well.
        QVERIFY(!menu.ChatNotice()->isVisible());
    }
};

QTEST_MAIN(OnlineWindowsTest)
#include "OnlineWindowsTest.moc"
