// The service configuration document and the addresses it replaces.

#include <gtest/gtest.h>

#include "FakeWebClient.h"
#include "online/ServiceConfiguration.h"
#include "storage/ServiceCipher.h"

namespace quor::online {
namespace {

// A key's value follows it after '=' or ':' and runs to the next '#' or to the end of the
// document; the key may sit anywhere in the text.
TEST(ServiceConfiguration, KeyValues) {
    struct Case {
        const char* document;
        const char* key;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"CTGamesPause=1#", "CTGamesPause", "1"},
        {"x CTGamesPause:on#y", "CTGamesPause", "on"},
        {"CTGamesPause=#", "CTGamesPause", std::nullopt}, // an empty value is no value
        {"CTGamesPause", "CTGamesPause", std::nullopt},
        {"StatPath=ABC", "StatPath", "ABC"}, // runs to the end without "#"
        {"nothing", "AccPath", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ConfigValue(c.document, c.key), c.value) << c.document;
}

// FetchServiceConfiguration makes three requests in turn; a failed or empty document leaves its
// part of the configuration as it was.
TEST(ServiceConfiguration, ThreeFetchesAndTheirEffects) {
    test::FakeWebClient web;
    const std::string records = EncipherAddress("http://other:9/records");
    web.Answer("CTGamesPause=1#");
    web.Answer("WTGamesPatt=" + records + "#");
    web.Fail();
    ServiceConfiguration c = FetchServiceConfiguration(web, "http://svc/config.txt");
    EXPECT_EQ(web.sent.size(), 3u);
    EXPECT_TRUE(c.chatPaused);
    EXPECT_FALSE(c.listsPaused);
    ServiceAddresses a = AddressesUnder("http://svc");
    TSettings settings;
    // Applying the configuration puts the deciphered records address into use and keeps its
    // enciphered form in the settings.
    ApplyServiceConfiguration(c, a, settings);
    EXPECT_EQ(a.records, "http://other:9/records");
    EXPECT_EQ(settings.RecordsServiceAddress, records);
    EXPECT_EQ(a.stats, "http://svc/stats"); // its fetch failed: unchanged

    // A paused list keeps the records address whatever the document says.
    web.sent.clear();
    web.Answer("");
    web.Answer("WTGamesPause=1# WTGamesPatt=" + records + "#");
    web.Answer("AccPath=not-enciphered#");
    c = FetchServiceConfiguration(web, "http://svc/config.txt");
    EXPECT_TRUE(c.listsPaused);
    EXPECT_FALSE(c.chatPaused);
    ServiceAddresses b = AddressesUnder("http://svc");
    ApplyServiceConfiguration(c, b, settings);
    EXPECT_EQ(b.records, "http://svc/records");
    // AccPath's value does not decipher to an address, so the account address stays under the
    // base.
    EXPECT_EQ(b.account, "http://svc/account");
}

TEST(ServiceConfiguration, StartupAddresses) {
    TSettings settings = DefaultSettings();
    // The built-in settings name the local service's own paths.
    ServiceAddresses a = StartupAddresses(settings, std::nullopt);
    EXPECT_EQ(a.records, "http://127.0.0.1:8058/records");
    EXPECT_EQ(a.stats, "http://127.0.0.1:8058/stats");
    EXPECT_EQ(a.account, "http://127.0.0.1:8058/account");
    settings.RecordsServiceAddress = EncipherAddress("http://lists:1/r");
    // A setting that does not decipher falls back to the local default, while the other settings
    // are still used.
    settings.StatsServiceAddress = "damaged";
    a = StartupAddresses(settings, std::nullopt);
    EXPECT_EQ(a.records, "http://lists:1/r");
    EXPECT_EQ(a.stats, "http://127.0.0.1:8058/stats");
    // A service named on the command line serves everything.
    a = StartupAddresses(settings, std::string("http://far:9"));
    EXPECT_EQ(a.records, "http://far:9/records");
    // A command-line base also derives the picture upload path.
    EXPECT_EQ(a.pictureUpload, "http://far:9/pictures/upload");
}

TEST(ServiceConfiguration, ServiceBases) {
    // A trailing slash is dropped; bases without http or https, without a host, or with a space
    // are refused.
    EXPECT_EQ(ParseServiceBase("http://example.org:8058/"), "http://example.org:8058");
    EXPECT_EQ(ParseServiceBase("https://h"), "https://h");
    for (const char* bad : {"", "ftp://h", "http://", "http://a b", "example.org"})
        EXPECT_FALSE(ParseServiceBase(bad)) << bad;
}

} // namespace
} // namespace quor::online
