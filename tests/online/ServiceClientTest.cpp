// The requests' fields as sent and their answers as read, against a scripted client.

#include <gtest/gtest.h>

#include "FakeWebClient.h"
#include "online/ServiceClient.h"
#include "online/WireForm.h"

namespace quor::online {
namespace {

using test::FakeWebClient;

// Each test drives a ServiceClient over a scripted FakeWebClient, with every service address built
// under one base, so the paths sent can be checked.
struct ClientFixture : ::testing::Test {
    FakeWebClient web;
    ServiceClient client{web, AddressesUnder("http://svc:1")};
};

TEST_F(ClientFixture, RegistrationReadsBothTokensAndTheLaterWins) {
    struct Case {
        const char* answer;
        bool transportOk;
        RegisterOutcome outcome;
    };
    // The answer's words are read in turn and the last "ok" or "is" decides, so "ok is" means the
    // nick is taken; no token, or a failed transport, gives Failed.
    const Case cases[] = {
        {"ok", true, RegisterOutcome::Created},      {"is", true, RegisterOutcome::NickTaken},
        {"ok is", true, RegisterOutcome::NickTaken}, {"what", true, RegisterOutcome::Failed},
        {"ok", false, RegisterOutcome::Failed},
    };
    for (const Case& c : cases) {
        web.replies.push_back(HttpReply{c.transportOk, c.answer, false});
        TJexUser u;
        u.Nick = "Ann";
        u.Pw = "pass";
        EXPECT_EQ(client.RegisterUser(u), c.outcome) << c.answer;
    }
    // Registration posts to the base plus "/account", and its form begins with nick and pw in that
    // order.
    EXPECT_EQ(web.sent.back().url, "http://svc:1/account");
    EXPECT_EQ(web.sent.back().body.substr(0, 22), "nick=Ann&pw=pass&city=");
}

TEST_F(ClientFixture, ReadUserFillsTheTwelveWords) {
    // The twelve space-separated words between the '$' signs fill the user's fields in order; the
    // nick and password come from the call, not the reply.
    web.Answer("$Tver Russia Russia M mail 01.02.2010 x y z 5 6 7$");
    TJexUser u;
    ASSERT_TRUE(client.ReadUser("Ann", "pass", u));
    EXPECT_EQ(u.City, "Tver");
    EXPECT_EQ(u.Sex, "M");
    EXPECT_EQ(u.DateR, "01.02.2010");
    EXPECT_EQ(u.R05, 6);
    EXPECT_EQ(u.Nick, "Ann");
    EXPECT_EQ(u.Pw, "pass");
    // The read form carries a label0 marker after the credentials.
    EXPECT_EQ(web.sent.back().body, "nick=Ann&pw=pass&label0=0");

    // A short record leaves the rest at the defaults; "no" and an empty answer fail.
    web.Answer("$Tver$");
    ASSERT_TRUE(client.ReadUser("Ann", "pass", u));
    EXPECT_EQ(u.Country1, "#");
    EXPECT_EQ(u.DateR, "00.00.0000");
    EXPECT_EQ(u.R06, 0);
    web.Answer("no");
    EXPECT_FALSE(client.ReadUser("Ann", "pass", u));
    // "no" inside a record is part of a word, not a refusal.
    web.Answer("$Quor Unknown 1-000 M # 00.00.0000 # # # 0 0 0$");
    ASSERT_TRUE(client.ReadUser("Ann", "pass", u));
    EXPECT_EQ(u.Country1, "Unknown");
    web.Answer("");
    EXPECT_FALSE(client.ReadUser("Ann", "pass", u));
}

TEST_F(ClientFixture, AGameRecordWithoutItsNumbersIsAFailure) {
    // The game record's words 1, 3, 5 and 8 land in Kon (8), Rating (300.1), KonL (4) and R2
    // ("#").
    web.Answer("$8 1200 300.1 1 4 1200 0 #$");
    TJexGame g;
    ASSERT_TRUE(client.ReadGame("Ann", "pass", g));
    EXPECT_EQ(g.Kon, 8);
    EXPECT_DOUBLE_EQ(g.Rating, 300.1);
    EXPECT_EQ(g.KonL, 4);
    EXPECT_EQ(g.R2, "#");
    // An empty, blank-framed, non-numeric, refused or too-short reply fails and resets the record
    // to its default, so no half-filled record is left behind.
    for (const char* damaged : {"", "$$", "$x y z$", "no", "$4$"}) {
        web.Answer(damaged);
        EXPECT_FALSE(client.ReadGame("Ann", "pass", g)) << damaged;
        EXPECT_EQ(g, TJexGame{});
    }
}

TEST_F(ClientFixture, ATopListOfThreeLeavesSevenEmptyEntries) {
    // Entries split at '*' and each begins with '$'; three entries fill slots 0 to 2, and the
    // other seven stay empty but still carry the list's GID and "#*" in R10.
    web.Answer("$1 11 500 Ann Russia Tver M 5.7f # #*$2 12 400 Bob USA Ohio W 5.7f # #*$3 13 300 Cy UK Bath "
               "M 5.7f # #*");
    const std::optional<TopList> list = client.ReadTopList(kWindowsList);
    ASSERT_TRUE(list);
    EXPECT_EQ((*list)[0].Nick, "Ann");
    EXPECT_EQ((*list)[1].Score, 400);
    EXPECT_EQ((*list)[2].City, "Bath");
    for (int i = 3; i < 10; ++i) {
        EXPECT_TRUE((*list)[i].Empty());
        EXPECT_EQ((*list)[i].R10, "#*");
        EXPECT_EQ((*list)[i].GID, kWindowsList);
    }
    // Top lists are read with the short read timeout.
    EXPECT_EQ(web.sent.back().readTimeoutMs, kShortReadTimeoutMs);
    web.Fail();
    EXPECT_FALSE(client.ReadTopList(kWindowsList));
}

TEST_F(ClientFixture, RawFormValuesTravelUnescapedExceptTheFieldMarkers) {
    // WriteResult returns the number after '$' in the reply, here 4.
    web.Answer("$4");
    ResultEntry e;
    e.nick = "Ann Lee";
    e.city = "A&B=C";
    e.country = "50%+";
    e.score = 120;
    EXPECT_EQ(client.WriteResult(e), 4);
    // The raw form leaves spaces as they are and here escapes only '&', '=', '%' and '+', which
    // would otherwise break the field boundaries; unset fields take defaults such as gid 58 and R7
    // "M".
    EXPECT_EQ(web.sent.back().body,
              "gid=58&nick=Ann Lee&city=A%26B%3DC&country=50%25%2B&score=120&R7=M&R8=5.7f&R9=#&R10=#*");
}

TEST_F(ClientFixture, ChangesToAnAccountCarryItsPasswordRightAfterTheNick) {
    web.Answer("$1");
    ResultEntry e;
    e.gid = kAccountList;
    e.nick = "Ann";
    e.password = "pass";
    client.WriteResult(e);
    // For the account list the password comes right after the nick, ahead of every other field, as
    // the 26-byte prefix shows.
    EXPECT_EQ(web.sent.back().body.substr(0, 26), "gid=358&nick=Ann&pw=pass&c");
    web.Answer("ok");
    EXPECT_TRUE(client.AddBalance("Ann", "pass", 25));
    EXPECT_EQ(web.sent.back().body, "nick=Ann&pw=pass&labeljexsave=0&R04=25");
    web.Answer("ok");
    TInfo14 info;
    info.Name1 = "A$B~C";
    EXPECT_TRUE(client.SaveInfo("Ann", "pass", info));
    // The '$' and '~' in an info value are sent as spaces.
    EXPECT_EQ(web.sent.back().body.substr(0, 48), "nick=Ann&pw=pass&labelinfosave=0&namei=A B C&nam");
}

TEST_F(ClientFixture, ListFormEscapesEverythingOutsideTheUnreservedSet) {
    // The list form percent-escapes every byte outside the unreserved set, so UTF-8 text is sent
    // as %XX for each of its bytes.
    EXPECT_EQ(ListFormBody({{"nick", "Ann Lee&x=1"}, {"city", "Тверь"}}),
              "nick=Ann%20Lee%26x%3D1&city=%D0%A2%D0%B2%D0%B5%D1%80%D1%8C");
    // The raw form sends code page 1251 bytes.
    EXPECT_EQ(RawFormBody({{"city", "Тверь"}}), "city=\xD2\xE2\xE5\xF0\xFC");
}

TEST_F(ClientFixture, NewsNumber) {
    struct Case {
        const char* document;
        bool ok;
        int number;
    };
    // The number is the five digits right after "JexNews": "JexNews00012" gives 12, while fewer
    // digits, a non-digit among the five, no marker or a failed fetch each give 0.
    const Case cases[] = {{"JexNews00012\n", true, 12}, {"x JexNews99999", true, 99999},
                          {"JexNews12", true, 0},       {"nothing here", true, 0},
                          {"JexNews0001x", true, 0},    {"JexNews00012", false, 0}};
    for (const Case& c : cases) {
        web.replies.push_back(HttpReply{c.ok, c.document, false});
        EXPECT_EQ(client.ReadNewsNumber(), c.number) << c.document;
    }
    EXPECT_EQ(web.sent.back().url, "http://svc:1/news.txt");
}

TEST_F(ClientFixture, StatisticsAndDealCounters) {
    // Service statistics read three numbers, a nick, twelve counters into StatX and then StatY, so
    // StatX[11] is the twelfth counter, 12.
    web.Answer("$10 2 3 Ann 1 2 3 4 5 6 7 8 9 10 11 12 40 #$");
    const auto stats = client.ReadServiceStats();
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->Stat1, 10);
    EXPECT_EQ(stats->Stat4, "Ann");
    EXPECT_EQ(stats->StatX[11], 12);
    EXPECT_EQ(stats->StatY, 40);
    // Deal counters end at '*', and counters past the three given read as 0.
    web.Answer("$1 2 3*");
    const auto deals = client.ReadDealStats();
    ASSERT_TRUE(deals);
    EXPECT_EQ((*deals)[2], 3);
    EXPECT_EQ((*deals)[3], 0);
    // A reply holding "ok" ahead of other text counts as success, while "no" fails.
    web.Answer("ok$stored#");
    EXPECT_TRUE(client.SendStats12(1, 0));
    EXPECT_EQ(web.sent.back().body, "gid=58&stat1=1&stat2=0");
    web.Answer("no");
    EXPECT_FALSE(client.SendStats34("Ann"));
}

} // namespace
} // namespace quor::online
