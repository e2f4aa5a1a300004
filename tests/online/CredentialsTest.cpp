// The stored login beside the game folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "online/Credentials.h"

namespace quor::online {
namespace {

// Makes a fresh folder from a mkdtemp pattern and removes it with everything in it when the test
// ends, so each test starts with no credentials file.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        char pattern[] = "/tmp/quor-credentials.XXXXXX";
        path = mkdtemp(pattern);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
};

TEST(Credentials, ThePasswordIsNeverStoredInClear) {
    TempFolder dir;
    const std::string password = "se cr#t$9";
    ASSERT_TRUE(WriteCredentials(dir.path, {"Ann", EncipherPassword(password)}));
    std::ifstream in(CredentialsPath(dir.path), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // The file opens with a header line and then the nick, each line ending in CRLF; 19 bytes
    // cover the 15-byte header line plus "Ann\r".
    EXPECT_EQ(text.substr(0, 19), "Jex User File\r\nAnn\r");
    EXPECT_EQ(text.find("cr#t"), std::string::npos);
    const auto read = ReadCredentials(dir.path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->nick, "Ann");
    EXPECT_EQ(DecipherPassword(read->enciphered), password);
    // In this case the space, '#' and '$' each become '-'.
    EXPECT_EQ(AutoLoginPassword(*DecipherPassword(read->enciphered)), "se-cr-t-9");
    ASSERT_TRUE(DeleteCredentials(dir.path));
    EXPECT_FALSE(CredentialsExist(dir.path));
}

TEST(Credentials, DamagedFilesAreNotLogins) {
    TempFolder dir;
    // Empty text, a header alone, a misspelt header and an empty nick are each read as no login.
    const char* damaged[] = {"", "Jex User File\r\n", "Jex User Fil\r\nAnn\r\nP1AA\r\n",
                             "Jex User File\r\n\r\nP1AA\r\n"};
    for (const char* text : damaged) {
        std::ofstream(CredentialsPath(dir.path), std::ios::binary) << text;
        EXPECT_FALSE(ReadCredentials(dir.path)) << text;
    }
    // DecipherPassword yields no password for any of these stored forms.
    for (const char* stored : {"", "AA", "P1A", "P1GG", "plain"})
        EXPECT_FALSE(DecipherPassword(stored)) << stored;
}

} // namespace
} // namespace quor::online
