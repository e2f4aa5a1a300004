// The welcome dialog's network fields: what they take and what OK lets through.

#include <gtest/gtest.h>

#include "net/SetupRules.h"

namespace quor {
namespace {

TEST(SetupRules, Addresses) {
    struct Case {
        const char* address;
        bool accepted;
    };
    const Case cases[] = {
        {"192.168.0.1", true},   {"127.0.0.1", true},   {"999.999.999.999", true}, // no range check
        {"1.2.3.4", true},       {"192.168.0.", false}, {"192.168.1", false},      {"192..0.1", false},
        {"1921.168.0.1", false}, {".1.2.3", false},     {"1.2.3.4.5", false},      {"", false},
        {"...", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsAcceptedAddress(c.address), c.accepted) << c.address;
}

TEST(SetupRules, FieldsFallBackOnAForeignCharacter) {
    struct Case {
        const char* typed;
        const char* last;
        const char* shown;
    };
    const Case addresses[] = {
        {"10.0.0.7", "127.0.0.1", "10.0.0.7"},
        {"10.0.0.x", "10.0.0.7", "10.0.0.7"},
        {"host.lan", "127.0.0.1", "127.0.0.1"},
        {"", "127.0.0.1", ""},
    };
    for (const Case& c : addresses) EXPECT_EQ(FilterAddressField(c.typed, c.last), c.shown) << c.typed;
    const Case ports[] = {
        {"25666", "25666", "25666"},
        {"2566a", "25666", "25666"},
        {"-1", "80", "80"},
        {"", "80", ""},
    };
    for (const Case& c : ports) EXPECT_EQ(FilterPortField(c.typed, c.last), c.shown) << c.typed;
}

TEST(SetupRules, PortsAndNames) {
    EXPECT_FALSE(IsAcceptedPort(""));
    EXPECT_TRUE(IsAcceptedPort("99999")); // OK lets it through; opening the socket fails
    EXPECT_FALSE(IsUsablePort("99999"));
    EXPECT_FALSE(IsUsablePort("0"));
    EXPECT_TRUE(IsUsablePort("25666"));
    EXPECT_EQ(StartingName("  Ann ", true), "Ann");
    EXPECT_EQ(StartingName("Alexander", true), "Mr.X");
    EXPECT_EQ(StartingName("Alexander", false), "Alexander");
    EXPECT_EQ(StartingName("   ", false), "Mr.X");
    // Letters, not bytes: four Cyrillic letters fit the network limit, five do not.
    EXPECT_EQ(StartingName("\u0418\u0432\u0430\u043d", true), "\u0418\u0432\u0430\u043d");
    EXPECT_EQ(StartingName("\u0418\u0432\u0430\u043d\u0430", true), "Mr.X");
}

} // namespace
} // namespace quor
