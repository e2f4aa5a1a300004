// The account requests through real HTTP: answer shapes, both forms of a
// request, the passwords, and the awards that only a fresh place earns.

#include <gtest/gtest.h>

#include "AnswerReading.h"
#include "ServiceProcess.h"

namespace quor::test {
namespace {

// The city spelled in raw single-byte form, the form the read answer is expected to return.
const std::string kTverCp1251 = "\xD2\xE2\xE5\xF0\xFC";                // Тверь
const std::string kTverEscapedUtf8 = "%D0%A2%D0%B2%D0%B5%D1%80%D1%8C"; // the list form's escapes

// Builds a full registration form; only the nick, password and city vary between calls.
std::string RegisterBody(const std::string& nick, const std::string& pw, const std::string& city = "Tver") {
    return "nick=" + nick + "&pw=" + pw + "&city=" + city +
           "&country1=Russia&country2=1-001&sex=M&email=me@mail.ru&dater=01.02.2010&R01=xxx&R02=xxx&R03=xxx"
           "&R04=0&R05=0&R06=0";
}

class AccountService : public testing::Test {
  protected:
    // Each test gets a fixture of its own, and with it a service process of its own.
    ServiceProcess service;
    void SetUp() override { ASSERT_TRUE(service.Running()); }
    // Returns only the answer body; tests that need the HTTP status call service.Post themselves.
    std::string Account(const std::string& body) { return service.Post("/account", body).body; }
    void Register(const std::string& nick, const std::string& pw = "secret") {
        ASSERT_EQ(Account(RegisterBody(nick, pw)), "ok");
    }
    std::string SaveGame(const std::string& nick, const std::string& pw, int kon, const std::string& rating) {
        return Account("nick=" + nick + "&pw=" + pw + "&crdquorkon=" + std::to_string(kon) +
                       "&crdquorbest=0&crdquorrating=" + rating +
                       "&crdquorses=0&crdquorkonl=0&crdquorscore=0&crdquorR1=0&crdquorR2=#");
    }
};

TEST_F(AccountService, RegistrationTellsCreatedTakenAndRefused) {
    // Registration answers "ok" when the account is created and "is" when the nick is taken.
    EXPECT_EQ(Account(RegisterBody("Ivan", "secret")), "ok");
    // A nick differs by more than letter case.
    EXPECT_EQ(Account(RegisterBody("IVAN", "other1")), "is");
    // Refused registrations carry neither token, so the game reports a failure.
    for (const std::string& body :
         {RegisterBody("I", "secret"), RegisterBody("Ivan2", "abc"),
          RegisterBody("\xC8\xE2\xE0\xED", "secret"), RegisterBody("a b", "secret")}) {
        const Reply r = service.Post("/account", body);
        // A refusal must carry neither "ok" nor "is"; a one-letter nick, a three-letter password,
        // non-ASCII letters and a space are each refused.
        EXPECT_FALSE(HasToken(r.body, "ok") || HasToken(r.body, "is")) << body;
    }
    // label1=0 answers the number of accounts: only "Ivan" was created, so it is "1".
    EXPECT_EQ(RecordWords(Account("label1=0"))[1], "1");
}

TEST_F(AccountService, ReadUserAnswersTwelveWordsInEitherForm) {
    // Raw form: code page 1251, unescaped.
    ASSERT_EQ(Account(RegisterBody("Raw", "secret", kTverCp1251)), "ok");
    // List form: escaped by the client, in UTF-8.
    ASSERT_EQ(Account(RegisterBody("Listed", "secret", kTverEscapedUtf8)), "ok");
    // The city must read back as the same bytes whichever form it was sent in.
    for (const std::string nick : {"Raw", "Listed"}) {
        const std::string answer = Account("nick=" + nick + "&pw=secret&label0=0");
        const auto w = RecordWords(answer);
        ASSERT_GE(w.size(), 13u) << answer;
        EXPECT_EQ(w[1], kTverCp1251);
        EXPECT_EQ(w[2], "Russia");
        EXPECT_EQ(w[3], "1-001");
        EXPECT_EQ(w[4], "M");
        EXPECT_EQ(w[6], "01.02.2010");
        EXPECT_EQ(w[10], "0"); // the balance
        EXPECT_FALSE(HasToken(answer, "no"));
    }
    // A wrong password and an unknown nick both answer "no".
    EXPECT_TRUE(HasToken(Account("nick=Raw&pw=wrong1&label0=0"), "no"));
    EXPECT_TRUE(HasToken(Account("nick=Nobody&pw=secret&label0=0"), "no"));
}

TEST_F(AccountService, GameRecordAndRatingListFollowTheSavedRecords) {
    Register("Ann");
    Register("Bob");
    Register("Cid");
    EXPECT_EQ(SaveGame("Ann", "secret", 4, "-7499.9"), "ok");
    EXPECT_EQ(SaveGame("Bob", "secret", 4, "300.1"), "ok");
    // A save with a wrong password is turned away with status 403.
    EXPECT_EQ(service
                  .Post("/account", "nick=Bob&pw=wrong1&crdquorkon=8&crdquorbest=0&crdquorrating=1"
                                    "&crdquorses=0&crdquorkonl=0&crdquorscore=0&crdquorR1=0&crdquorR2=#")
                  .status,
              403);
    // Word 1 is the saved game count, word 3 the rating and word 8 the final field as sent.
    const auto game = RecordWords(Account("nick=Bob&pw=secret&crdquorbest=0"));
    ASSERT_GE(game.size(), 9u);
    EXPECT_EQ(game[1], "4");
    EXPECT_EQ(game[3], "300.1");
    EXPECT_EQ(game[8], "#");
    EXPECT_EQ(service.Post("/account", "nick=Bob&pw=wrong1&crdquorbest=0").status, 403);

    // Players without games are not in the list.
    const auto list = ListRecords(Account("crdquorkon=0"));
    // Cid saved no game, so only two players are listed, highest rating first.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0][2], "Bob");
    EXPECT_EQ(list[0][3], "Tver");
    EXPECT_EQ(list[0][5], "Russia");
    EXPECT_EQ(list[0][7], "300.1");
    EXPECT_EQ(list[1][2], "Ann");
    // The answer is the place a given rating would take: 1000 ranks above Bob's 300.1, giving "1",
    // and 0 falls between Bob and Ann, giving "2".
    EXPECT_EQ(RecordWords(Account("crdquorrating=1000"))[1], "1");
    EXPECT_EQ(RecordWords(Account("crdquorrating=0"))[1], "2");
    // Three accounts are registered, so the count is "3".
    EXPECT_EQ(RecordWords(Account("label1=0"))[1], "3");
}

TEST_F(AccountService, ChangesWithoutTheAccountsPasswordAreRefused) {
    Register("Owner");
    // The requests that lacked a password now need it, right after the nick.
    EXPECT_EQ(service.Post("/account", "nick=Owner&labeljexsave=0&R04=25").status, 403);
    EXPECT_EQ(service.Post("/account", "nick=Owner&labelinfosave=0&namei=Hacked").status, 403);
    EXPECT_EQ(service
                  .Post("/records", "gid=358&nick=Owner&city=Tver&country=Russia&score=5000&R7=M&R8=5.7f"
                                    "&R9=#&R10=#*")
                  .status,
              403);
    // The refused write left no record, so the count for this gid stays "0".
    EXPECT_EQ(RecordWords(service.Post("/records", "rgid=358").body)[1], "0");
    // The refused credit left the balance at "0".
    EXPECT_EQ(RecordWords(Account("nick=Owner&labeljexread=0"))[1], "0");
}

TEST_F(AccountService, AnAwardIsBookedOnceAndOnlyForThePlaceJustReached) {
    Register("Winner");
    // Writes a record and returns its place, word 1 of the answer.
    auto write = [&](int score) {
        return RecordWords(
            service
                .Post("/records", "gid=358&nick=Winner&pw=secret&city=Tver&country=Russia&score=" +
                                      std::to_string(score) + "&R7=M&R8=5.7f&R9=#&R10=#*")
                .body)[1];
    };
    auto add = [&](int amount) {
        return Account("nick=Winner&pw=secret&labeljexsave=0&R04=" + std::to_string(amount));
    };
    EXPECT_EQ(write(900), "1");
    // A credit is accepted only when its amount is the award of the place just reached: 25 for
    // place 1, 10 for place 2.
    EXPECT_EQ(add(10), "no"); // not the award of place 1
    EXPECT_EQ(add(25), "ok");
    EXPECT_EQ(add(25), "no"); // booked already
    EXPECT_EQ(write(100), "2");
    // After dropping to place 2, the place 1 award of 25 no longer applies.
    EXPECT_EQ(add(25), "no");
    EXPECT_EQ(add(10), "ok");
    // Nine higher scores are written, so a score of 5 lands last of 12 records.
    for (int i = 0; i < 9; ++i) write(1000 + i);
    EXPECT_EQ(write(5), "12");
    EXPECT_EQ(add(10), "no"); // place 12 earns nothing
    // Only the two accepted credits count: 25 plus 10 gives 35.
    EXPECT_EQ(RecordWords(Account("nick=Winner&labeljexread=0"))[1], "35");
}

TEST_F(AccountService, ProfileTravelsAsATildeRecordOfFourteenFields) {
    Register("Prof");
    EXPECT_EQ(Account("nick=Prof&pw=secret&labelinfosave=0&namei=Ivan&name2=Petrov&about=I play $ and ~ "
                      "a lot&telephone=+7 900&emailo=me@mail.ru&website=quor.example&skype=s&ok=o&vk=v"
                      "&telegram=t&facebook=f&twitter=tw&instagramm=i&youtube=y"),
              "ok");
    // Field 0 precedes the fourteen profile fields, which occupy indices 1 to 14.
    const auto f = TildeFields(Account("nick=Prof&labelinforead=0"));
    ASSERT_GE(f.size(), 15u);
    EXPECT_EQ(f[1], "Ivan");
    EXPECT_EQ(f[2], "Petrov");
    // The "$" and "~" of the sent text each come back as a space.
    EXPECT_EQ(f[3], "I play   and   a lot"); // markers of the answers become spaces
    EXPECT_EQ(f[4], "+7 900");
    EXPECT_EQ(f[6], "quor.example");
    EXPECT_EQ(f[14], "y");
    // Too long a field is refused whole.
    EXPECT_EQ(
        service.Post("/account", "nick=Prof&pw=secret&labelinfosave=0&namei=" + std::string(21, 'x')).status,
        400);
    EXPECT_EQ(TildeFields(Account("nick=Prof&labelinforead=0"))[1], "Ivan");
    EXPECT_TRUE(HasToken(Account("nick=Ghost&labelinforead=0"), "no"));
}

TEST_F(AccountService, PictureUploadTakesOnlyAJpegOf200By250) {
    Register("Face");
    // Builds a minimal jpeg-like byte string with the height and then the width each written as
    // two bytes, high byte first.
    auto jpeg = [](int w, int h) {
        std::string b = "\xFF\xD8\xFF\xE0";
        b += std::string("\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 16);
        b += std::string("\xFF\xC0\x00\x11\x08", 5);
        b += static_cast<char>(h >> 8);
        b += static_cast<char>(h & 0xFF);
        b += static_cast<char>(w >> 8);
        b += static_cast<char>(w & 0xFF);
        b += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
        b += "\xFF\xD9";
        return b;
    };
    auto upload = [&](const std::string& pw, const std::string& file) {
        httplib::Client client("127.0.0.1", service.Port());
        httplib::MultipartFormDataItems items = {
            {"nick", "Face", "", ""}, {"pw", pw, "", ""}, {"file", file, "face.jpg", "image/jpeg"}};
        const auto res = client.Post("/pictures/upload", items);
        // A status of 0 stands for no HTTP answer at all.
        return res ? res->status : 0;
    };
    // The sizes are swapped here, 250 wide by 200 high, so the picture is refused with 422.
    EXPECT_EQ(upload("secret", jpeg(250, 200)), 422);
    EXPECT_EQ(upload("secret", "GIF89a not a jpeg"), 422);
    EXPECT_EQ(upload("wrong1", jpeg(200, 250)), 403);
    // Nothing was stored before, so the picture does not exist yet.
    EXPECT_EQ(service.Get("/pictures/Face.jpg").status, 404);
    EXPECT_EQ(upload("secret", jpeg(200, 250)), 200);
    const Reply picture = service.Get("/pictures/Face.jpg");
    EXPECT_EQ(picture.status, 200);
    // The stored picture is served back byte for byte.
    EXPECT_EQ(picture.body, jpeg(200, 250));
    // An escaped path leading out of the picture folder finds nothing.
    EXPECT_EQ(service.Get("/pictures/..%2Fquor.db").status, 404);
}

} // namespace
} // namespace quor::test
