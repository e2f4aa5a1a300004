// The world windows: the world statistics with "I like this game!", the
// themed world window's pages and its tournament seam, the flags of the
// lists, and how the menu opens them.

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMovie>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "online/ServiceClient.h"
#include "storage/InitialFiles.h"
#include "storage/Settings.h"
#include "support/ModalCloser.h"
#include "support/NoService.h"
#include "support/TestHub.h"
#include "support/TestService.h"
#include "ui/MainWindow.h"
#include "ui/online/CountryFlags.h"
#include "ui/online/OnlineMenu.h"
#include "ui/online/PassportDialog.h"
#include "ui/online/WorldListItems.h"
#include "ui/online/WorldStatisticsDialog.h"
#include "ui/online/WorldThemedDialog.h"
#include "ui/online/WorldTopTenDialog.h"
#include "ui/screens/MenuScreen.h"

using namespace quor;
using quor::testing::ModalCloser;
using quor::testing::NoServiceUrl;
using quor::testing::TestService;
using Hub = quor::testing::TestHub;

namespace {

// Writes one result with the city fixed to "Tver". Because QVERIFY returns only from this helper,
// a failed write is recorded and the calling test carries on.
void WriteEntry(online::ServiceClient& client, int gid, const std::string& nick, const std::string& country,
                long long score) {
    online::ResultEntry e;
    e.gid = gid;
    e.nick = nick;
    e.city = "Tver";
    e.country = country;
    e.score = score;
    QVERIFY(client.WriteResult(e) > 0);
}

// The picture of a list line shows a flag at its left.
bool WorldLinePictureHasFlag(const WorldLine& line) {
    // Looks for any non-transparent pixel in the leftmost 16 columns, which is the width of a
    // flag.
    const QImage picture = WorldLinePicture(line);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < 16; ++x)
            if (qAlpha(picture.pixel(x, y)) != 0) return true;
    return false;
}

// Runs `inside` on the next modal dialog of type T, then closes it. The
// dialog may read the service before it shows, so the poll waits for it.
template <typename T> void OnNextModal(const std::function<void(T&)>& inside, bool& ran) {
    // The timer lives on the heap so it keeps polling after OnNextModal returns. It deletes itself
    // later, once it has found the dialog.
    auto* poll = new QTimer;
    // inside is copied into the lambda, but ran is captured by reference, so the caller's flag
    // must outlive the dialog.
    QObject::connect(poll, &QTimer::timeout, [poll, &ran, inside] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog) return;
        // Stopping first means later ticks do nothing, so inside runs once.
        poll->stop();
        poll->deleteLater();
        inside(*dialog);
        ran = true;
        // Accepting closes the modal dialog, so the click that opened it can return and the caller
        // can check ran.
        dialog->accept();
    });
    poll->start(20);
}

} // namespace

class WorldWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    // The field is either a "continent-number" code or a country key, with underscores for spaces.
    // Continent 0 means no country is expected. For example, "6-054" gives continent 6, country
    // 54, while "7-001" and "4-015" give none.
    void countryFieldsAndTheirFlags_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("continent");
        QTest::addColumn<int>("number");
        QTest::newRow("code") << "1-001" << 1 << 1;
        QTest::newRow("key") << "Russia" << 1 << 1;
        QTest::newRow("key with an underscore") << "United_Kingdom" << 1 << 48;
        QTest::newRow("last of Africa") << "6-054" << 6 << 54;
        QTest::newRow("unknown by code") << "1-000" << 0 << 0;
        QTest::newRow("unknown by key") << "Unknown" << 0 << 0;
        QTest::newRow("no country") << "#" << 0 << 0;
        QTest::newRow("empty") << "" << 0 << 0;
        QTest::newRow("a city") << "Moscow" << 0 << 0;
        QTest::newRow("continent 7") << "7-001" << 0 << 0;
        QTest::newRow("past the list") << "4-015" << 0 << 0;
    }
    void countryFieldsAndTheirFlags() {
        QFETCH(QString, field);
        QFETCH(int, continent);
        QFETCH(int, number);
        const auto choice = CountryOfField(field.toStdString());
        // The result has a value exactly when the row expects a continent.
        QCOMPARE(choice.has_value(), continent != 0);
        const QImage flag = CountryFlag(field.toStdString());
        // With no country the flag is null. With one, it must be a 16 by 11 image.
        if (!choice) {
            QVERIFY(flag.isNull());
            return;
        }
        QCOMPARE(choice->continent, continent);
        QCOMPARE(choice->number, number);
        QCOMPARE(flag.size(), QSize(16, 11));
    }

    void flagsDifferByCountryAndAMissingFlagDrawsNothing() {
        const QImage russia = CountryFlag("1-001"), france = CountryFlag("France");
        QVERIFY(!russia.isNull() && !france.isNull());
        QVERIFY(russia != france);
        // The top stripe of Russia's flag is white, France's first band blue.
        QVERIFY(qRed(russia.pixel(8, 1)) > 200 && qBlue(russia.pixel(8, 1)) > 200);
        QVERIFY(qBlue(france.pixel(1, 5)) > qRed(france.pixel(1, 5)));
        // Guernsey is in the list, but the flag collection has none.
        QVERIFY(CountryFlag("Guernsey").isNull());
    }

    void ratingsShowThreeDecimalsAfterAComma_data() {
        // A rating shows three decimals with a comma. For example, 12.34567 rounds to "12,346",
        // and a value that is not a number shows as "0,000".
        QTest::addColumn<double>("rating");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one decimal") << 300.1 << "300,100";
        QTest::newRow("negative") << -7499.9 << "-7499,900";
        QTest::newRow("rounded up") << 12.34567 << "12,346";
        QTest::newRow("zero") << 0.0 << "0,000";
        QTest::newRow("not a number") << std::nan("") << "0,000";
    }
    void ratingsShowThreeDecimalsAfterAComma() {
        QFETCH(double, rating);
        QFETCH(QString, shown);
        QCOMPARE(RatingWithComma(rating), shown);
    }

    void worldStatisticsShowTheCountersAndSendTheLikeOnce() {
        TestService service;
        Hub h(service.url.toStdString());
        // After these two calls, the starts counter reads 2 and the installations counter reads 1.
        QVERIFY(h.Client().SendStats12(1, 1));
        QVERIFY(h.Client().SendStats12(1, 0));
        // Series index 0 appears in value label 4 and index 2 in value label 6, four places
        // further on.
        std::array<long long, 12> series{};
        series[0] = 4;   // deals
        series[2] = 120; // points won
        QVERIFY(h.Client().SendResults12(series));
        TSettings settings;
        settings.GameLiked = false;
        settings.OnlineNick = "Liker";
        int saved = 0;
        // The callback counts how many times the dialog asks for the settings to be saved.
        TFormWorldStat dialog(nullptr, DialogContext{}, *h.hub, settings, [&] { ++saved; });
        QCOMPARE(dialog.ValueLabel(0)->text(), QString("2")); // starts
        QCOMPARE(dialog.ValueLabel(1)->text(), QString("1")); // installations
        QCOMPARE(dialog.ValueLabel(kLikeCounter)->text(), QString("0"));
        QCOMPARE(dialog.ValueLabel(4)->text(), QString("4"));
        QCOMPARE(dialog.ValueLabel(6)->text(), QString("120"));
        QVERIFY(dialog.LikeButton()->isEnabled());

        // One click raises the like counter, names the liker, turns the button off, marks the
        // settings and saves them once. The service then holds the count in Stat3 and the nick in
        // Stat4.
        QTest::mouseClick(dialog.LikeButton(), Qt::LeftButton);
        QCOMPARE(dialog.ValueLabel(kLikeCounter)->text(), QString("1"));
        QCOMPARE(dialog.LikerLabel()->text(), QString("Liker"));
        QVERIFY(!dialog.LikeButton()->isEnabled());
        QVERIFY(settings.GameLiked);
        QCOMPARE(saved, 1);
        const auto stats = h.Client().ReadServiceStats();
        QVERIFY(stats);
        QCOMPARE(stats->Stat3, 1LL);
        QCOMPARE(stats->Stat4, std::string("Liker"));

        // A copy that has liked the game opens the dialog with the button off.
        TFormWorldStat again(nullptr, DialogContext{}, *h.hub, settings, {});
        QVERIFY(!again.LikeButton()->isEnabled());
        QCOMPARE(again.LikerLabel()->text(), QString("Liker"));
    }

    void anIncognitoLikeAsksForANickUntilTheRulesAcceptIt() {
        TestService service;
        Hub h(service.url.toStdString());
        TSettings settings;
        settings.GameLiked = false;
        TFormWorldStat dialog(nullptr, DialogContext{}, *h.hub, settings, {});
        // The answers are taken in order until one is accepted: the first three are refused and
        // "Ann" is accepted on the fourth question.
        QStringList answers = {"x", "Incognito", "Bad nick", "Ann"};
        int asked = 0;
        dialog.SetNickQuestion([&]() -> std::optional<QString> { return answers.value(asked++); });
        QTest::mouseClick(dialog.LikeButton(), Qt::LeftButton);
        QCOMPARE(asked, 4);
        QCOMPARE(dialog.LikerLabel()->text(), QString("Ann"));
        // The accepted nick is both kept in the settings and sent to the service.
        QCOMPARE(settings.OnlineNick, std::string("Ann"));
        QCOMPARE(h.Client().ReadServiceStats()->Stat4, std::string("Ann"));

        // Giving up sends nothing and leaves the button for later.
        TSettings other;
        other.GameLiked = false;
        TFormWorldStat later(nullptr, DialogContext{}, *h.hub, other, {});
        // Returning no answer means the player gave up.
        later.SetNickQuestion([]() -> std::optional<QString> { return std::nullopt; });
        QTest::mouseClick(later.LikeButton(), Qt::LeftButton);
        QVERIFY(later.LikeButton()->isEnabled());
        QVERIFY(!other.GameLiked);
        // Stat3 still counts only the earlier like made against the same service.
        QCOMPARE(h.Client().ReadServiceStats()->Stat3, 1LL);
    }

    void withoutAServiceTheStatisticsSayNoConnectAndTheLikeStaysOpen() {
        Hub h(NoServiceUrl());
        TSettings settings;
        settings.GameLiked = false;
        settings.OnlineNick = "Liker";
        int saved = 0;
        TFormWorldStat dialog(nullptr, DialogContext{}, *h.hub, settings, [&] { ++saved; });
        // Without a service, every counter shows "No Connect", and the like click below changes
        // nothing and saves nothing.
        QCOMPARE(dialog.ValueLabel(0)->text(), QString("No Connect"));
        QTest::mouseClick(dialog.LikeButton(), Qt::LeftButton);
        QVERIFY(dialog.LikeButton()->isEnabled());
        QVERIFY(!settings.GameLiked);
        QCOMPARE(saved, 0);
    }

    void theThemedWindowShowsEveryPage() {
        TestService service;
        Hub h(service.url.toStdString());
        online::ServiceClient& client = h.Client();
        // Bob's country is a continent-number code; Ann's "Mars" matches no country, so her line
        // gets no flag.
        WriteEntry(client, online::kWindowsList, "Bob", "1-015", 900); // France
        WriteEntry(client, online::kWindowsList, "Ann", "Mars", 600);  // no country code
        WriteEntry(client, online::kAndroidList, "Droid", "1-001", 700);
        online::TJexUser user;
        user.Nick = "Vera";
        user.Pw = "secret1";
        user.City = "Omsk";
        user.Country1 = "Russia";
        user.Country2 = "1-001";
        user.Sex = "W";
        user.EMail = "vera@example.org";
        // Vera's one saved game gives her the only line on the account-rating page, with 300.1
        // shown as "300,100".
        QVERIFY(client.RegisterUser(user) == online::RegisterOutcome::Created);
        online::TJexGame game;
        game.Kon = 4;
        game.Rating = 300.1;
        QVERIFY(client.SaveGame("Vera", "secret1", game));

        QTemporaryDir folder;
        QVERIFY(WriteInitialFiles(folder.path().toStdString()).failed.empty());
        DialogContext context;
        // The context points at a folder seeded with the initial files; the local-games page below
        // finds ten lines there.
        context.gameFolder = folder.path().toStdString();
        TSettings settings;
        // With the settings' nick set to Ann, her own entry appears under the Windows list as "2.
        // Ann".
        settings.OnlineNick = "Ann";
        settings.OnlineCity = "Tver";
        TFormWorldTheme dialog(nullptr, context, *h.hub, settings);

        QTest::mouseClick(dialog.PageButton(WorldPage::AccountRating), Qt::LeftButton);
        QCOMPARE(dialog.Page(), WorldPage::AccountRating);
        QCOMPARE(dialog.HeadingLabel()->text(), QString("ACCOUNT. RATING. ALL GAMES"));
        QCOMPARE(dialog.TopTen()->count(), 1);
        // A list line reads rank, nick, city and value, separated by three spaces.
        QVERIFY(dialog.TopTen()->item(0)->text().startsWith("1. Vera   Omsk   300,100"));
        QVERIFY(!dialog.TopTen()->item(0)->icon().isNull());

        QTest::mouseClick(dialog.PageButton(WorldPage::Windows), Qt::LeftButton);
        QCOMPARE(dialog.HeadingLabel()->text(), QString("WINDOWS. SCORE. GAMES IN CYCLE"));
        QCOMPARE(dialog.TopTen()->count(), 2);
        QVERIFY(dialog.TopTen()->item(0)->text().startsWith("1. Bob   Tver   900"));
        // France's flag beside Bob; beside Ann only her face.
        const std::vector<WorldLine>& lines = dialog.Content().lines;
        QVERIFY(!CountryFlag(lines[0].country).isNull());
        QVERIFY(CountryFlag(lines[1].country).isNull());
        QVERIFY(WorldLinePictureHasFlag(lines[0]) && !WorldLinePictureHasFlag(lines[1]));
        // The length label ends with the number of entries in the list.
        QVERIFY(dialog.LengthLabel()->text().endsWith(": 2"));
        QCOMPARE(dialog.OwnEntries()->count(), 1);
        QVERIFY(dialog.OwnEntries()->item(0)->text().startsWith("2. Ann"));

        QTest::mouseClick(dialog.PageButton(WorldPage::Android), Qt::LeftButton);
        // On the Android page the place shows as the city and the country field together.
        QVERIFY(dialog.TopTen()->item(0)->text().startsWith("1. Droid   Tver, 1-001   700"));

        QTest::mouseClick(dialog.PageButton(WorldPage::AccountCycle), Qt::LeftButton);
        QCOMPARE(dialog.HeadingLabel()->text(), QString("ACCOUNT. SCORE. GAMES IN CYCLE"));
        // No account has a cycle score yet, so this page lists nobody.
        QCOMPARE(dialog.TopTen()->count(), 0);

        QTest::mouseClick(dialog.PageButton(WorldPage::LocalGames), Qt::LeftButton);
        QCOMPARE(dialog.HeadingLabel()->text(), QString("WINDOWS. LOCAL GAMES WITH PC"));
        QCOMPARE(dialog.TopTen()->count(), 10);
        QVERIFY(dialog.TopTen()->item(9)->text().startsWith("10. "));
        // The local-games page has no own-entries list.
        QVERIFY(dialog.OwnEntries()->isHidden());
        QTest::mouseClick(dialog.PageButton(WorldPage::NetGames), Qt::LeftButton);
        QCOMPARE(dialog.HeadingLabel()->text(), QString("WINDOWS. NET GAMES"));
        QCOMPARE(dialog.TopTen()->count(), 10);

        // The tournament's lists come from the same service: nobody has played a match yet.
        QTest::mouseClick(dialog.PageButton(WorldPage::Tournament), Qt::LeftButton);
        QCOMPARE(dialog.HeadingLabel()->text(), QString("WINDOWS. ONLINE TOURNAMENT"));
        // An empty status means the tournament lists were read without a problem.
        QVERIFY2(dialog.Content().status.isEmpty(), qPrintable(dialog.Content().status));
    }

    void theTournamentPageDrawsWhatItsSourceSupplies() {
        Hub h(NoServiceUrl());
        std::vector<int> asked;
        // This source replaces the tournament lists. It records each request and returns one line
        // worth 100 × (list + 1): list 1 gives "200" and list 2 gives "300".
        h.hub->SetTournamentTop([&](int list) -> std::optional<std::vector<WorldLine>> {
            asked.push_back(list);
            WorldLine line;
            line.number = "1.";
            line.country = "Russia";
            line.sex = "M";
            line.nick = "Robot";
            line.where = "Omsk";
            line.value = QString::number(100 * (list + 1));
            return std::vector<WorldLine>{line};
        });
        TSettings settings;
        // The last argument is the tournament list the page opens on, as the checked button 1 and
        // the first request show.
        TFormWorldTheme dialog(nullptr, DialogContext{}, *h.hub, settings, {}, 1);
        dialog.ShowPage(WorldPage::Tournament);
        dialog.show();
        QVERIFY(dialog.TournamentListButton(1)->isChecked());
        QVERIFY(dialog.TopTen()->item(0)->text().endsWith("200"));
        QTest::mouseClick(dialog.TournamentListButton(2), Qt::LeftButton);
        QCOMPARE(dialog.TournamentList(), 2);
        QVERIFY(dialog.TopTen()->item(0)->text().endsWith("300"));
        // Each list is requested once, in the order it was chosen.
        QCOMPARE(asked, (std::vector<int>{1, 2}));
        // The list buttons belong to the tournament page alone.
        QTest::mouseClick(dialog.PageButton(WorldPage::LocalGames), Qt::LeftButton);
        QVERIFY(dialog.TournamentListButton(0)->isHidden());
    }

    void theThemedWindowsButtons() {
        Hub h(NoServiceUrl());
        TSettings settings;
        TFormWorldTheme dialog(nullptr, DialogContext{}, *h.hub, settings);
        dialog.ShowPage(WorldPage::Windows);
        // The refresh button hides after a click and returns only when Timer1Timer runs.
        QTest::mouseClick(dialog.RefreshButton(), Qt::LeftButton);
        QVERIFY(dialog.RefreshButton()->isHidden());
        dialog.Timer1Timer();
        QVERIFY(!dialog.RefreshButton()->isHidden());
        bool ran = false;
        // The watcher must be set before the click, because the click blocks until the passport
        // window closes; the nick typed there reaches the settings.
        OnNextModal<TFormServerInfo>([](TFormServerInfo& passport) { passport.NickEdit()->setText("Petya"); },
                                     ran);
        QTest::mouseClick(dialog.PassportButton(), Qt::LeftButton);
        QVERIFY(ran);
        QCOMPARE(settings.OnlineNick, std::string("Petya"));
        ran = false;
        OnNextModal<TFormWorldStat>(
            [](TFormWorldStat& statistics) {
                QCOMPARE(statistics.ValueLabel(0)->text(), QString("No Connect"));
            },
            ran);
        QTest::mouseClick(dialog.StatisticsButton(), Qt::LeftButton);
        QVERIFY(ran);
    }

    void thePlainWindowsStatisticsButtonOpensTheWorldStatistics() {
        Hub h(NoServiceUrl());
        TSettings settings;
        // The plain window gets the same statistics button as the themed one.
        TFormServerRead dialog(nullptr, DialogContext{}, *h.hub, settings, 1);
        ModalCloser closer;
        QTest::mouseClick(dialog.StatisticsButton(), Qt::LeftButton);
        QCOMPARE(closer.opened, QStringList({"quor::TFormWorldStat"}));
    }

    void theMenuOpensTheThemedWindowOnItsPage() {
        QTemporaryDir dir;
        const std::filesystem::path folder = dir.path().toStdString() + "/game";
        QVERIFY(WriteInitialFiles(folder).failed.empty());
        TSettings themed = DefaultSettings();
        themed.SoundOn = themed.MusicOn = false;
        // Sound and music are off so the test stays quiet, and the themed dialogs are chosen for
        // the menu.
        themed.DialogTheme = true;
        QVERIFY(SaveSettings(folder / "Quor.ini", themed, false) == SaveResult::Saved);
        TForm1 window(folder, 3, NoServiceUrl(), QString(QUOR_BUILT_MODULES));
        window.show();
        window.LeaveTitle();
        QTest::qWait(20);
        QVERIFY(window.CurrentSettings().DialogTheme);
        std::vector<WorldPage> opened;
        QTimer poll;
        // Each themed window records its page. The second one switches to AccountCycle before
        // closing, so the third opening, from the world picture, must come back on that page.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<TFormWorldTheme*>(QApplication::activeModalWidget())) {
                opened.push_back(d->Page());
                if (opened.size() == 2) d->ShowPage(WorldPage::AccountCycle);
                d->accept();
            }
        });
        poll.start(20);
        QTest::mouseClick(window.MenuButton(MenuControl::TopTenButton), Qt::LeftButton);
        // The world picture opens the "WINDOWS" page unless an account or Android page was last.
        QTest::mouseClick(window.Menu().Online().WorldButton(), Qt::LeftButton);
        QTest::mouseClick(window.Menu().Online().WorldButton(), Qt::LeftButton);
        QCOMPARE(opened, (std::vector<WorldPage>{WorldPage::LocalGames, WorldPage::Windows,
                                                 WorldPage::AccountCycle}));
    }

    // News raises the siren in a small window and the shelf with its text in a large one.
    void theNoticesTakeTheFormOfTheWindowsScale() {
        TestService service;
        QProcess admin;
        // The service's admin command publishes news into its data folder before any window reads
        // it.
        admin.start(QUOR_SERVICE, {"admin", "--data", service.dir.path(), "news", "7"});
        QVERIFY(admin.waitForFinished(10000) && admin.exitCode() == 0);
        // Window modes 1 and 4 give a small and a large window; only mode 4 must reach the scale
        // for the notice panel.
        for (int mode : {1, 4}) {
            QTemporaryDir dir;
            const std::filesystem::path folder = dir.path().toStdString() + "/game";
            QVERIFY(WriteInitialFiles(folder).failed.empty());
            TSettings settings = DefaultSettings();
            settings.SoundOn = settings.MusicOn = false;
            settings.WindowMode = mode;
            QVERIFY(SaveSettings(folder / "Quor.ini", settings, false) == SaveResult::Saved);
            TForm1 window(folder, 3, service.url.toStdString());
            window.show();
            window.LeaveTitle();
            QTest::qWait(20);
            OnlineMenu& menu = window.Menu().Online();
            QVERIFY(menu.NewsNotice()->isHidden());
            // Running the menu's timer by hand lets it poll the service and pick up the news.
            for (int tick = 0; tick < 4; ++tick) menu.TimerCalTimer();
            QVERIFY(menu.NewsNotice()->isVisible());
            QVERIFY(menu.ChatNotice()->isHidden());
            const bool large = window.CurrentGeometry().Scale >= OnlineMenu::kNoticePanelScale;
            QCOMPARE(large, mode == 4);
            QCOMPARE(menu.NoticesOnPanel(), large);
            QCOMPARE(menu.NoticePanel()->isVisible(), large);
            // The large window shows the news text on the panel; the small one leaves the text
            // empty and runs the siren instead.
            QCOMPARE(menu.NewsNotice()->text(), large ? QString("Jex News!") : QString());
            QCOMPARE(menu.NewsSiren()->state() == QMovie::Running, !large);
            QCOMPARE(menu.ChatSiren()->state(), QMovie::NotRunning);
            QVERIFY(!menu.NewsNotice()->icon().isNull());

            // Opening the news clears the notice, its siren and the shelf.
            QDesktopServices::setUrlHandler("http", this, "Open");
            QTest::mouseClick(menu.NewsNotice(), Qt::LeftButton);
            QDesktopServices::unsetUrlHandler("http");
            QVERIFY(menu.NewsNotice()->isHidden());
            QVERIFY(menu.NoticePanel()->isHidden());
            QCOMPARE(menu.NewsSiren()->state(), QMovie::NotRunning);
        }
    }

  public slots:
    // The URL handler calls this slot by name, so it must stay a public slot; it deliberately does
    // nothing.
    void Open(const QUrl&) {}
};

// QTEST_MAIN supplies main, which runs every private slot, including each data row of the
// data-driven tests.
QTEST_MAIN(WorldWindowsTest)
#include "WorldWindowsTest.moc"
