// Country codes and the keys the service stores.

#include <gtest/gtest.h>

#include "online/Countries.h"

namespace quor::online {
namespace {

TEST(Countries, CodesAndKeys) {
    const std::size_t sizes[] = {49, 52, 36, 15, 24, 55}; // with "Unknown" first
    // Continent numbers start at 1, so sizes[c - 1] holds continent c's count; continent 1 has 49
    // entries, so its indices run 0 to 48.
    for (int c = 1; c <= kContinentCount; ++c) EXPECT_EQ(CountriesOf(c).size(), sizes[c - 1]);
    struct Case {
        const char* code;
        const char* key;
    };
    const Case cases[] = {
        {"1-001", "Russia"},         {"1-000", "Unknown"},  {"1-048", "United_Kingdom"},
        {"6-012", "Unknown"},        {"6-013", "Congo_DR"}, {"2-048", "UAE"}, // key differs from the name
        {"3-035", "Virgin_Islands"}, {"1-049", "Unknown"},  {"7-001", "Unknown"},
        {"1_001", "Unknown"},        {"", "Unknown"},
    };
    // A code is continent, hyphen and a three-digit index: "1-049" lies one past continent 1's
    // last index, 48, and "7-001", "1_001" and "" name no listed entry, so each of them yields
    // "Unknown".
    for (const Case& c : cases) EXPECT_EQ(CountryKey(c.code), c.key) << c.code;
    // The index is zero-padded to three digits, so continent 4 and index 7 give "4-007".
    EXPECT_EQ(CountryCode(4, 7), "4-007");
    for (int c = 1; c <= kContinentCount; ++c)
        for (const Country& country : CountriesOf(c)) {
            // Each stored key must hold no space and at most 15 bytes.
            EXPECT_EQ(country.key.find(' '), std::string::npos) << country.key;
            EXPECT_LE(country.key.size(), 15u) << country.key;
        }
}

} // namespace
} // namespace quor::online
