// The web client and the account flows against a real quor-service on the loopback.

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QTcpServer>
#include <QTimer>
#include <gtest/gtest.h>

#include "ServiceProcess.h"
#include "online/AccountSession.h"
#include "online/ChatAndNews.h"
#include "online/FieldLamps.h"
#include "online/QtWebClient.h"
#include "online/ServiceConfiguration.h"

namespace quor::online {
namespace {

using Events = std::vector<std::string>;

// Each prompt is recorded as "kind:text" in call order so tests can compare the sequence.
// `AskRepeat` returns `repeat`, which is false unless set, so a flow asking to retry is told no.
class Prompts : public IOnlinePrompts {
  public:
    Events events;
    bool repeat = false;
    void Notice(OnlineText t) override { events.push_back(std::string("notice:") + EnglishText(t)); }
    bool AskRepeat(OnlineText t) override {
        events.push_back(std::string("ask:") + EnglishText(t));
        return repeat;
    }
    void PlaySound(const std::string& n) override { events.push_back("sound:" + n); }
    void Pause(int ms) override { events.push_back("pause:" + std::to_string(ms)); }
    void BusyCursor(bool) override {}
};

// Members initialise in declaration order. The service must come before the client so
// `service.Port()` is known, and the folder before the session that keeps its files there.
// `TearDown` removes that folder.
struct ServiceFixture : ::testing::Test {
    quor::test::ServiceProcess service;
    QtWebClient web;
    ServiceClient client{web, AddressesUnder("http://127.0.0.1:" + std::to_string(service.Port()))};
    std::string folder = quor::test::NewTempDir();
    AccountSession session{client, folder};
    Prompts prompts;

    // An assertion in SetUp ends the test before any request is sent to a service that did not
    // start.
    void SetUp() override { ASSERT_TRUE(service.Running()); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Every profile uses the password "secret1", which later `Login`, `ReadGame` and `AddBalance`
    // calls depend on.
    TJexUser NewProfile(const std::string& nick) {
        TJexUser u;
        u.Nick = nick;
        u.Pw = "secret1";
        u.City = "Tver";
        u.Country1 = "Russia";
        u.Country2 = "1-001";
        u.Sex = "W";
        u.EMail = "ann@example.org";
        return u;
    }
};

// Creating with the rated flag leaves the session in Rated mode. The given date is stored as
// DateR, and the club count is 1 after this single account.
TEST_F(ServiceFixture, CreateLogInAndARatedSeriesWithTheWorkedNumbers) {
    EXPECT_EQ(session.Create(NewProfile("Ann"), true, "13.12.2026"), RegisterOutcome::Created);
    EXPECT_EQ(session.Mode(), AccountMode::Rated);
    EXPECT_EQ(session.User().City, "Tver");
    EXPECT_EQ(session.User().DateR, "13.12.2026");
    EXPECT_EQ(session.ClubMembers(), 1);
    // A second session shares the client and folder but keeps its own login state.
    AccountSession other(client, folder);
    // Nicks differ by more than letter case; a refused creation leaves the dialog logged out.
    EXPECT_EQ(other.Create(NewProfile("ann"), false, "13.12.2026"), RegisterOutcome::NickTaken);
    EXPECT_EQ(other.Mode(), AccountMode::LoggedOut);
    EXPECT_FALSE(other.Login("Ann", "wrong-pw"));
    ASSERT_TRUE(other.Login("Ann", "secret1"));
    EXPECT_EQ(other.Mode(), AccountMode::LoggedIn);
    EXPECT_EQ(other.User().Sex, "W");

    // Registering the series shows no prompt. The stored game afterwards already carries four
    // games and a negative rating, before any score is settled.
    ASSERT_TRUE(session.RegisterRatingSeries(prompts));
    EXPECT_TRUE(prompts.events.empty());
    TJexGame charged;
    ASSERT_TRUE(client.ReadGame("Ann", "secret1", charged));
    EXPECT_EQ(charged.Kon, 4);
    EXPECT_NEAR(charged.Rating, -7499.9, 1e-6);

    // Settling returns false here because no cycle closes. The stored rating 300.1 equals 1200 / 4
    // + 4 / 40, with KonL and Score updated.
    EXPECT_FALSE(session.SettleRatingSeries(1200, 1200, prompts));
    TJexGame settled;
    ASSERT_TRUE(client.ReadGame("Ann", "secret1", settled));
    EXPECT_NEAR(settled.Rating, 300.1, 1e-6);
    EXPECT_EQ(settled.KonL, 4);
    EXPECT_EQ(settled.Score, 1200);
    // With a single rated account, its rating is in first place and the list has one entry.
    EXPECT_EQ(client.ReadRatingPlace(settled.Rating), 1);
    const auto list = client.ReadRatingList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0].Nick, "Ann");
    EXPECT_NEAR((*list)[0].Rating, 300.1, 1e-6);
}

// `SaveGame` writes 36 played games directly. `RefreshAccount` makes the session read those
// numbers before it registers the next series.
TEST_F(ServiceFixture, ACompletedCycleEntersTheWorldListWithItsAward) {
    ASSERT_EQ(session.Create(NewProfile("Cycler"), true, "13.12.2026"), RegisterOutcome::Created);
    // 36 games of the cycle played.
    TJexGame g;
    g.Kon = 36;
    g.KonL = 36;
    g.Score = 800;
    g.Rating = 20;
    ASSERT_TRUE(client.SaveGame("Cycler", "secret1", g));
    session.RefreshAccount();
    ASSERT_TRUE(session.RegisterRatingSeries(prompts));
    // Settling returns true when the series completes the cycle: Sessions counts 1, Best takes
    // 1100 and KonL restarts at 0.
    EXPECT_TRUE(session.SettleRatingSeries(300, 1100, prompts));
    EXPECT_EQ(session.Game().Sessions, 1);
    EXPECT_EQ(session.Game().Best, 1100);
    EXPECT_EQ(session.Game().KonL, 0);

    // The world result reports place and award, and the award appears both in the user's R04 and
    // in the service balance.
    const std::optional<WorldResult> r = session.WriteWorldResult(1100, prompts);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->place, 1);
    EXPECT_EQ(r->award, 25);
    EXPECT_EQ(session.User().R04, 25);
    EXPECT_EQ(client.ReadBalance("Cycler"), 25);
    const auto top = client.ReadTopList(kAccountList);
    ASSERT_TRUE(top);
    EXPECT_EQ((*top)[0].Nick, "Cycler");
    EXPECT_EQ((*top)[0].Score, 1100);
    EXPECT_EQ((*top)[0].R07, "W");
    EXPECT_EQ((*top)[0].R08, "5.7f");
    EXPECT_TRUE((*top)[1].Empty());
    EXPECT_EQ(client.ReadListLength(kAccountList), 1);
    // The award is booked once only, and nobody else can book it.
    EXPECT_FALSE(client.AddBalance("Cycler", "secret1", 25));
    EXPECT_FALSE(client.AddBalance("Cycler", "not-it", 25));
    // A result of the account list needs the account's password.
    ResultEntry forged;
    forged.gid = kAccountList;
    forged.nick = "Cycler";
    forged.password = "not-it";
    forged.city = "Tver";
    forged.country = "Russia";
    forged.score = 99999;
    EXPECT_EQ(client.WriteResult(forged), -1);
}

// `PostChatMessage` returns the running message number, 1 then 2, and the newest message sits
// first in the list.
TEST_F(ServiceFixture, ChatPostingIsNumberedAndRaisesTheNotice) {
    Passport p;
    p.nick = "Ann";
    p.city = "Tver";
    OnlineNotices notices(client, folder);
    EXPECT_EQ(PostChatMessage(client, p, "hello there?", ChatStamp("10:00", "13.12.2026")), 1);
    EXPECT_EQ(PostChatMessage(client, p, "second", ChatStamp("10:01", "13.12.2026")), 2);
    const auto chat = client.ReadTopList(kChatList);
    ASSERT_TRUE(chat);
    EXPECT_EQ((*chat)[0].Score, 2);
    // Spaces and '?' are stored as '_' in R10. `ChatShownText` turns each '_' back into a space,
    // so the '?' shows as a space.
    EXPECT_EQ((*chat)[1].R10, "hello_there_");
    EXPECT_EQ(ChatShownText((*chat)[1].R10), "hello there ");
    EXPECT_EQ((*chat)[1].R09, "10_00_13.12.2026_Quor");

    // The chat file starts at 1: two messages are news until the chat is opened.
    notices.CheckChat();
    EXPECT_TRUE(notices.ChatPending());
    EXPECT_EQ(notices.ChatNewest(), 2);
    notices.ChatOpening();
    notices.ChatClosed();
    notices.CheckChat();
    EXPECT_FALSE(notices.ChatPending());
    EXPECT_EQ(ReadChatFile(folder).lastSeen, 2);
}

// The admin command sets the news number to 12. Only every third menu tick checks the service, so
// redraw comes on the third tick only.
TEST_F(ServiceFixture, TheNewsNumberRaisesTheNoticeUntilOpened) {
    OnlineNotices notices(client, folder);
    notices.CheckNews();
    EXPECT_FALSE(notices.NewsPending());
    ASSERT_EQ(service.Admin({"news", "12"}), 0);
    // Three ticks on the menu make a check.
    EXPECT_FALSE(notices.Tick(true, false, false, false).redraw);
    EXPECT_FALSE(notices.Tick(true, false, false, false).redraw);
    EXPECT_TRUE(notices.Tick(true, false, false, false).redraw);
    EXPECT_TRUE(notices.NewsPending());
    EXPECT_EQ(notices.NewsNumber(), 12);
    // `NewsOpened` writes 12 to the news file, and a later check of the same number raises no
    // notice.
    notices.NewsOpened();
    EXPECT_EQ(ReadNewsFile(folder), 12);
    notices.CheckNews();
    EXPECT_FALSE(notices.NewsPending());
}

// Name and about texts containing '&', '=', '%', '+' and non-ASCII letters round-trip unchanged,
// so form values must be encoded by the client. A save with the wrong password is refused.
TEST_F(ServiceFixture, ProfileTextsWithFormMarkersAndThePicture) {
    ASSERT_EQ(session.Create(NewProfile("Pic"), false, "13.12.2026"), RegisterOutcome::Created);
    TInfo14 info;
    info.Name1 = "Ann&pw=x";
    info.About = "50% + more = fun";
    info.YouTube = "Тверь";
    ASSERT_TRUE(client.SaveInfo("Pic", "secret1", info));
    const auto read = client.ReadInfo("Pic");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Name1, "Ann&pw=x");
    EXPECT_EQ(read->About, "50% + more = fun");
    EXPECT_EQ(read->YouTube, "Тверь");
    EXPECT_FALSE(client.SaveInfo("Pic", "wrong-pw", info));

    // A real 200x250 JPEG is built in memory. A refused upload leaves no picture to read, and an
    // accepted one comes back byte for byte.
    QImage picture(200, 250, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "JPG"));
    const std::string bytes(jpeg.constData(), static_cast<std::size_t>(jpeg.size()));
    EXPECT_FALSE(client.UploadPicture("Pic", "wrong-pw", bytes));
    EXPECT_FALSE(client.ReadPicture("Pic"));
    ASSERT_TRUE(client.UploadPicture("Pic", "secret1", bytes));
    const auto back = client.ReadPicture("Pic");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, bytes);
}

// The configuration is read from the client's config address, and admin commands switch both pause
// flags on between two reads.
TEST_F(ServiceFixture, TheConfigurationCarriesThePauses) {
    ServiceConfiguration c = FetchServiceConfiguration(web, client.Addresses().config);
    EXPECT_FALSE(c.chatPaused);
    EXPECT_FALSE(c.listsPaused);
    ASSERT_EQ(service.Admin({"pause", "chat", "on"}), 0);
    ASSERT_EQ(service.Admin({"pause", "lists", "on"}), 0);
    c = FetchServiceConfiguration(web, client.Addresses().config);
    EXPECT_TRUE(c.chatPaused);
    EXPECT_TRUE(c.listsPaused);
}

// Each counter call must succeed, and the values read back are the ones sent, with the deal array
// keeping its indices 6 and 8.
TEST_F(ServiceFixture, CountersReachTheService) {
    EXPECT_TRUE(client.SendStats12(1, 1));
    EXPECT_TRUE(client.SendStats34("Ann"));
    std::array<long long, 12> series{};
    series[0] = 4;
    EXPECT_TRUE(client.SendResults12(series));
    std::array<long long, 40> deals{};
    deals[6] = 120;
    deals[8] = 1;
    EXPECT_TRUE(client.SendDealStats(deals));
    const auto stats = client.ReadServiceStats();
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->Stat1, 1);
    EXPECT_EQ(stats->Stat3, 1);
    EXPECT_EQ(stats->Stat4, "Ann");
    EXPECT_EQ(stats->StatX[0], 4);
    const auto dealStats = client.ReadDealStats();
    ASSERT_TRUE(dealStats);
    EXPECT_EQ((*dealStats)[6], 120);
    EXPECT_EQ((*dealStats)[8], 1);
}

// Nothing listens: every request fails at once and the flows say so.
TEST(ServiceUnreachable, AClosedPortGivesNoConnectAndTheMessages) {
    // With nothing listening, each call returns its own failure value: an empty optional, -1, 0
    // for news or Failed. `LastRefused` tells a refused connection apart, and the whole sequence
    // must finish within 3 s.
    const int port = quor::test::FreePortRun(0);
    QtWebClient web;
    ServiceClient client(web, AddressesUnder("http://127.0.0.1:" + std::to_string(port)));
    const std::string folder = quor::test::NewTempDir();
    AccountSession session(client, folder);
    Prompts prompts;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(client.ReadTopList(kWindowsList));
    EXPECT_TRUE(client.LastRefused());
    EXPECT_EQ(client.ReadUserCount(), -1);
    EXPECT_FALSE(session.Login("Ann", "secret1"));
    EXPECT_EQ(session.Create(TJexUser{}, false, "13.12.2026"), RegisterOutcome::Failed);
    EXPECT_EQ(session.Mode(), AccountMode::LoggedOut);
    EXPECT_EQ(client.WriteResult(ResultEntry{}), -1);
    EXPECT_EQ(client.ReadNewsNumber(), 0);
    // A rated series that cannot register: the three tries, then the notice.
    session.SetPlayRating(true);
    EXPECT_FALSE(session.RegisterRatingSeries(prompts));
    EXPECT_EQ(prompts.events.back(), "notice:Could not connect to server!");
    Passport p;
    EXPECT_FALSE(PostChatMessage(client, p, "hi", "stamp"));
    EXPECT_LT(clock.elapsed(), 3000);
    std::filesystem::remove_all(folder);
}

// A service that accepts and never answers: the short reads give up after
// three seconds, and the event loop keeps running meanwhile.
TEST(ServiceUnreachable, ASilentServiceTimesOutWithoutFreezing) {
    // `QTcpServer` accepts connections but nothing ever answers. A 100 ms timer counts ticks to
    // show the event loop ran while the request waited, and `LastRefused` stays false because this
    // is a timeout, not a refusal.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    QtWebClient web;
    ServiceClient client(web, AddressesUnder("http://127.0.0.1:" + std::to_string(silent.serverPort())));
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(100);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(client.ReadTopList(kWindowsList));
    const qint64 took = clock.elapsed();
    // The client's timer runs from its own start of the request: allow it a little ahead of ours.
    EXPECT_GE(took, 2500);
    EXPECT_LT(took, 6000);
    // About one tick per 100 ms while the request waited.
    EXPECT_GE(ticks, 20);
    EXPECT_FALSE(client.LastRefused());
}

} // namespace
} // namespace quor::online
