// The order of the account flows' requests, retries, sounds and pauses, against a scripted client.

#include <gtest/gtest.h>

#include "FakeWebClient.h"
#include "RecordingPrompts.h"
#include "online/AccountSession.h"

namespace quor::online {
namespace {

using Events = std::vector<std::string>;

// Each Answer or Fail queues one reply for the session's next request, in order. Once the queue is
// empty the remaining tries fail, as ThreeFailedTriesLogOut expects.
struct FlowFixture : ::testing::Test {
    test::FakeWebClient web;
    test::RecordingPrompts prompts;
    ServiceClient client{web, AddressesUnder("http://svc")};
    AccountSession session{client, "/nonexistent-folder"};

    // Logs in with a fresh account's answers.
    void LogIn() {
        // One answer for each read that Login makes, in the order of the labels.
        web.Answer("$Tver Russia 1-001 M a@b 01.02.2010 xxx xxx xxx 0 0 0$"); // ReadUser
        web.Answer("$3$");                                                    // ReadUserCount
        web.Answer("$0 0 0 0 0 0 0 #$");                                      // ReadGame
        web.Answer("$1");                                                     // ReadRatingPlace
        web.Answer("$~~~~~~~~~~~~~~$");                                       // ReadInfo
        ASSERT_TRUE(session.Login("Ann", "pass"));
        // Forgets the login requests, so tests see and count only their own.
        web.sent.clear();
    }
};

TEST_F(FlowFixture, RegistrationTriesThreeTimesWithSoundsAndPauses) {
    LogIn();
    session.SetPlayRating(true);
    // First the game read, then two failed tries and an "ok" on the third. The prompts show a
    // sound and a growing pause (2000, then 3000 ms) after each failure.
    web.Answer("$0 0 0 0 0 0 0 #$");
    web.Fail();
    web.Fail();
    web.Answer("ok");
    EXPECT_TRUE(session.RegisterRatingSeries(prompts));
    EXPECT_EQ(prompts.events, (Events{"sound:WWrongs", "pause:2000", "sound:WWrongs", "pause:3000"}));
    EXPECT_TRUE(session.RatingSeriesRunning());
    EXPECT_EQ(session.Mode(), AccountMode::Rated);
    // The charge went to the service; the local record stays as read.
    EXPECT_NE(web.sent.back().body.find("crdquorkon=4&"), std::string::npos);
    EXPECT_NE(web.sent.back().body.find("crdquorrating=-7499.9&"), std::string::npos);
    EXPECT_EQ(session.Game().Kon, 0);
}

TEST_F(FlowFixture, ThreeFailedTriesLogOut) {
    LogIn();
    session.SetPlayRating(true);
    web.Answer("$0 0 0 0 0 0 0 #$");
    EXPECT_FALSE(session.RegisterRatingSeries(prompts));
    EXPECT_EQ(prompts.events, (Events{"sound:WWrongs", "pause:2000", "sound:WWrongs", "pause:3000",
                                      "sound:WWrongs", "notice:Could not connect to server!"}));
    EXPECT_EQ(session.Mode(), AccountMode::LoggedOut);
    // Four requests: the game read plus three registration tries. After the third failure there is
    // a notice instead of a pause.
    EXPECT_EQ(web.sent.size(), 4u);
}

TEST_F(FlowFixture, AFailedSettlementIsRepeatedOnYesOnly) {
    LogIn();
    session.SetPlayRating(true);
    web.Answer("$0 0 0 0 0 0 0 #$");
    web.Answer("ok");
    ASSERT_TRUE(session.RegisterRatingSeries(prompts));
    prompts.events.clear();
    web.sent.clear();
    // The first read fails. The "ask" prompt is answered yes, so the read is repeated and gets kon
    // 4 and rating -7499.9, and then the booking gets "ok".
    web.Fail(); // the first read
    web.Answer("$4 0 -7499.9 0 0 0 0 #$");
    web.Answer("ok");
    prompts.answers = {true};
    EXPECT_FALSE(session.SettleRatingSeries(1200, 1200, prompts));
    EXPECT_EQ(prompts.events, (Events{"ask:Could not connect to server!"}));
    // After the repeat, the local rating goes from -7499.9 to 300.1 and KonL to 4, and the same
    // rating is in the last request sent.
    EXPECT_NEAR(session.Game().Rating, 300.1, 1e-9);
    EXPECT_EQ(session.Game().KonL, 4);
    EXPECT_NE(web.sent.back().body.find("crdquorrating=300.1&"), std::string::npos);
    EXPECT_FALSE(session.RatingSeriesRunning());

    // Given up: the local record is what it was.
    session.SetPlayRating(true);
    const TJexGame before = session.Game();
    web.Answer("$8 0 300.1 0 0 0 0 #$");
    web.Fail();
    // This time the repeat is refused. The whole record is compared with operator== against the
    // copy taken before.
    prompts.answers = {false};
    EXPECT_FALSE(session.SettleRatingSeries(50, 1250, prompts));
    EXPECT_EQ(session.Game(), before);
}

TEST_F(FlowFixture, AWorldResultRepeatsOnYesAndBooksItsAward) {
    LogIn();
    struct Case {
        const char* place;
        const char* booking;
        int award;
        long long balance;
    };
    // Place answer, then an optional booking answer, then a balance answer only when an award is
    // expected. Place 1 books 25 (balance 125), place 7 books 10 (135). Place 11 books nothing and
    // a booking of "no" gives -1; both leave 135.
    for (const Case& c : {Case{"$1", "ok", 25, 125}, Case{"$7", "ok", 10, 135}, Case{"$11", nullptr, 0, 135},
                          Case{"$2", "no", -1, 135}}) {
        // Every round starts with a failed request that is repeated after the yes answer.
        web.Fail();
        web.Answer(c.place);
        if (c.booking) web.Answer(c.booking);
        if (c.award >= 0) web.Answer("$" + std::to_string(c.balance) + "$");
        prompts.answers = {true};
        const std::optional<WorldResult> r = session.WriteWorldResult(900, prompts);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->award, c.award) << c.place;
        EXPECT_EQ(r->score, 900);
        EXPECT_EQ(session.User().R04, c.balance);
    }
    web.Fail();
    prompts.answers = {false};
    // A no after the failure gives no result at all.
    EXPECT_FALSE(session.WriteWorldResult(900, prompts));
}

} // namespace
} // namespace quor::online
