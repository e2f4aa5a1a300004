// The pieces of the service that need no process: reading the two forms of a
// request, the password check's fast path, the picture's size.

#include <gtest/gtest.h>

#include "server/AnswerText.h"
#include "server/FormFields.h"
#include "server/JpegSize.h"
#include "server/Passwords.h"
#include "server/StoreUrl.h"

namespace quor::service {
namespace {

TEST(FormFields, RawAndListFormsGiveTheSameText) {
    const struct {
        const char* body;
        const char* city;
    } cases[] = {
        {"nick=Ivan&city=\xD2\xE2\xE5\xF0\xFC", "Тверь"},           // raw, code page 1251
        {"nick=Ivan&city=%D0%A2%D0%B2%D0%B5%D1%80%D1%8C", "Тверь"}, // escaped UTF-8
        {"nick=Ivan&city=%D2%E2%E5%F0%FC", "Тверь"},                // escaped code page 1251
        {"nick=Ivan&city=New York+1", "New York+1"},                // raw: space and plus stay
        {"nick=Ivan&city=a=b", "a=b"},                              // raw: "=" in a value
        {"nick=Ivan&city=100%", "100%"},                            // a lone "%" is a character
        {"nick=Ivan\n\r&city=Omsk\n\r", "Omsk"},                    // the list form's line breaks
    };
    for (const auto& c : cases) {
        const auto f = FormFields::Parse(c.body);
        ASSERT_TRUE(f) << c.body;
        EXPECT_EQ(f->Value("nick"), "Ivan") << c.body;
        EXPECT_EQ(f->Value("city"), c.city) << c.body;
    }
}

TEST(FormFields, BoundsAndNumbers) {
    EXPECT_FALSE(FormFields::Parse("a=" + std::string(513, 'x')));
    EXPECT_FALSE(FormFields::Parse(std::string(33, 'n') + "=1"));
    std::string many;
    for (int i = 0; i < 65; ++i) many += "f" + std::to_string(i) + "=1&";
    EXPECT_FALSE(FormFields::Parse(many));
    const auto f = FormFields::Parse("a=12&b=-7499.9&c=1,5&d=12abc&e=&f=1e400");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Integer("a"), 12);
    EXPECT_FALSE(f->Integer("b"));
    EXPECT_DOUBLE_EQ(*f->Decimal("b"), -7499.9);
    EXPECT_DOUBLE_EQ(*f->Decimal("c"), 1.5);
    EXPECT_FALSE(f->Integer("d"));
    EXPECT_FALSE(f->Integer("e"));
    EXPECT_FALSE(f->Decimal("f"));
    EXPECT_FALSE(f->Integer("missing"));
}

TEST(AnswerText, WordsNeverBreakARecord) {
    EXPECT_EQ(Word("New York"), "New_York");
    EXPECT_EQ(Word(""), "#");
    EXPECT_EQ(Word("a$b*c~d"), "a-b-c-d");
    EXPECT_EQ(DecimalWord(300.1), "300.1");
    EXPECT_EQ(DecimalWord(-7499.9), "-7499.9");
    EXPECT_EQ(DecimalWord(4), "4");
    EXPECT_EQ(WireText("Тверь"), "\xD2\xE2\xE5\xF0\xFC");
}

TEST(Passwords, AVerifiedPairCostsNoSecondSlowHash) {
    Passwords passwords;
    const auto hash = passwords.Hash("secret");
    ASSERT_TRUE(hash);
    EXPECT_EQ(hash->find("secret"), std::string::npos);
    EXPECT_NE(*passwords.Hash("secret"), *hash); // salted
    EXPECT_TRUE(passwords.Verify("ivan", "secret", *hash));
    const long slow = passwords.SlowVerifications();
    EXPECT_TRUE(passwords.Verify("ivan", "secret", *hash));
    EXPECT_EQ(passwords.SlowVerifications(), slow);
    EXPECT_FALSE(passwords.Verify("ivan", "secret2", *hash));
    // A wrong try does not evict the owner's pair.
    EXPECT_TRUE(passwords.Verify("ivan", "secret", *hash));
    EXPECT_EQ(passwords.SlowVerifications(), slow + 1);
    // A changed password: the remembered pair no longer matches the stored hash.
    const auto changed = passwords.Hash("newpass");
    EXPECT_FALSE(passwords.Verify("ivan", "secret", *changed));
    EXPECT_TRUE(passwords.Verify("ivan", "newpass", *changed));
}

TEST(JpegSize, ReadsTheFrameHeader) {
    std::string jpeg = "\xFF\xD8";
    jpeg += std::string("\xFF\xE1\x00\x04\xAB\xCD", 6);
    jpeg += std::string("\xFF\xC2\x00\x0B\x08\x00\xFA\x00\xC8\x01\x01\x11\x00", 13);
    const auto size = JpegSize(jpeg);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 200);
    EXPECT_EQ(size->height, 250);
    EXPECT_FALSE(JpegSize("\xFF\xD8\xFF\xE1\xFF\xFF")); // a segment past the end
    EXPECT_FALSE(JpegSize("\x89PNG\r\n"));
    EXPECT_FALSE(JpegSize(std::string("\xFF\xD8\xFF\xDA\x00\x02", 6)));
}

TEST(StoreUrl, BothKindsOfStore) {
    std::string error;
    const auto pg = ParseStoreUrl("postgresql://quor:p%40ss@db.example:5433/quor", error);
    ASSERT_TRUE(pg);
    EXPECT_EQ(pg->user, "quor");
    EXPECT_EQ(pg->password, "p@ss");
    EXPECT_EQ(pg->host, "db.example");
    EXPECT_EQ(pg->port, 5433);
    EXPECT_EQ(pg->database, "quor");
    const auto lite = ParseStoreUrl("sqlite:/var/lib/quor/quor.db", error);
    ASSERT_TRUE(lite);
    EXPECT_EQ(lite->path, "/var/lib/quor/quor.db");
    EXPECT_FALSE(ParseStoreUrl("mysql://x/y", error));
    EXPECT_FALSE(ParseStoreUrl("postgresql://u@h:99999/d", error));
    EXPECT_FALSE(ParseStoreUrl("postgresql://u@h:5432", error));
}

} // namespace
} // namespace quor::service
