#pragma once
// The countries of an account or a passport, chosen by continent (1..6) and
// then by number within the continent's list (0 "Unknown"). The code
// "C-NNN" keeps the choice; the key is what the service stores and shows.

#include <optional>
#include <string>
#include <vector>

namespace quor::online {

struct Country {
    std::string name, key;
};

struct CountryChoice {
    int continent = 1;
    int number = 0;
};

inline constexpr int kContinentCount = 6;

// The list of a continent 1..6, "Unknown" first.
const std::vector<Country>& CountriesOf(int continent);
std::optional<CountryChoice> ParseCountryCode(const std::string& code);
std::string CountryCode(int continent, int number);
// The key of a code; "Unknown" for a code that names no country.
std::string CountryKey(const std::string& code);

} // namespace quor::online
