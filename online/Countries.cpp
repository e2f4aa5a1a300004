/*
 * Holds six fixed lists of countries, one per continent, each pairing the name shown in a list
 * with the key the service stores, and turns the text code "C-NNN" into and out of a position in
 * those lists. The position in a list is the NNN of the code, so the order of entries is part of
 * every stored code: inserting or moving an entry changes which country existing codes name, while
 * an entry added at the end takes a new number. ParseCountryCode checks a code against the list
 * sizes, CountryCode writes one, and CountryKey joins the two steps to give the key, falling back
 * to "Unknown".
 */
#include "online/Countries.h"

#include <cstdio>

namespace quor::online {
namespace {

// Continent 1 has 49 entries, so its codes run from 1-000 to 1-048: "1-001", the passport's
// default country, is Russia, and "1-048" is United Kingdom. Where a name has blanks, the key has
// "_" or a short form instead.
const std::vector<Country> kContinent1 = {
    {"Unknown", "Unknown"},
    {"Russia", "Russia"},
    {"Albania", "Albania"},
    {"Andorra", "Andorra"},
    {"Austria", "Austria"},
    {"Belarus", "Belarus"},
    {"Belgium", "Belgium"},
    {"Bosnia & Herzegovina", "Bosnia_Herz."},
    {"Bulgaria", "Bulgaria"},
    {"Croatia", "Croatia"},
    {"Czech Republic", "Czech_Republic"},
    {"Denmark", "Denmark"},
    {"Estonia", "Estonia"},
    {"Faroe Islands", "Faroe_Islands"},
    {"Finland", "Finland"},
    {"France", "France"},
    {"Germany", "Germany"},
    {"Gibraltar", "Gibraltar"},
    {"Greece", "Greece"},
    {"Guernsey", "Guernsey"},
    {"Hungary", "Hungary"},
    {"Iceland", "Iceland"},
    {"Ireland", "Ireland"},
    {"Isle of Man", "Isle_of_Man"},
    {"Italy", "Italy"},
    {"Jersey", "Jersey"},
    {"Latvia", "Latvia"},
    {"Liechtenstein", "Liechtenstein"},
    {"Lithuania", "Lithuania"},
    {"Luxembourg", "Luxembourg"},
    {"Macedonia", "Macedonia"},
    {"Malta", "Malta"},
    {"Moldova", "Moldova"},
    {"Monaco", "Monaco"},
    {"Netherlands", "Netherlands"},
    {"Norway", "Norway"},
    {"Poland", "Poland"},
    {"Portugal", "Portugal"},
    {"Romania", "Romania"},
    {"San Marino", "San_Marino"},
    {"Serbia-Montenegro", "Serbia-Mont."},
    {"Slovakia", "Slovakia"},
    {"Slovenia", "Slovenia"},
    {"Spain", "Spain"},
    {"Sweden", "Sweden"},
    {"Switzerland", "Switzerland"},
    {"Ukraine", "Ukraine"},
    {"Vatican City", "Vatican_City"},
    {"United Kingdom", "United_Kingdom"},
};

// Continent 2 has 52 entries, codes 2-000 to 2-051; for example "2-010" is China, and "2-048" is
// United Arab Emirates, stored under the short key "UAE".
const std::vector<Country> kContinent2 = {
    {"Unknown", "Unknown"},
    {"Afghanistan", "Afghanistan"},
    {"Armenia", "Armenia"},
    {"Azerbaijan", "Azerbaijan"},
    {"Bahrain", "Bahrain"},
    {"Bangladesh", "Bangladesh"},
    {"Bhutan", "Bhutan"},
    {"British Indian Ocean Territory", "B.I.O.T."},
    {"Brunei", "Brunei"},
    {"Cambodia", "Cambodia"},
    {"China", "China"},
    {"Cyprus", "Cyprus"},
    {"East Timor", "East_Timor"},
    {"Georgia", "Georgia"},
    {"Hong Kong", "Hong_Kong"},
    {"India", "India"},
    {"Indonesia", "Indonesia"},
    {"Iran", "Iran"},
    {"Iraq", "Iraq"},
    {"Israel", "Israel"},
    {"Japan", "Japan"},
    {"Jordan", "Jordan"},
    {"Kazakhstan", "Kazakhstan"},
    {"Kuwait", "Kuwait"},
    {"Kyrgyzstan", "Kyrgyzstan"},
    {"Laos", "Laos"},
    {"Lebanon", "Lebanon"},
    {"Macau", "Macau"},
    {"Malaysia", "Malaysia"},
    {"Maledives", "Maledives"},
    {"Mongolia", "Mongolia"},
    {"Myanmar", "Myanmar"},
    {"Nepal", "Nepal"},
    {"North Korea", "North_Korea"},
    {"Oman", "Oman"},
    {"Pakistan", "Pakistan"},
    {"Philippines", "Philippines"},
    {"Qatar", "Qatar"},
    {"Saudi Arabia", "Saudi_Arabia"},
    {"Singapore", "Singapore"},
    {"South Korea", "South_Korea"},
    {"Sri-Lanka", "Sri-Lanka"},
    {"Syria", "Syria"},
    {"Taiwan", "Taiwan"},
    {"Tajikistan", "Tajikistan"},
    {"Thailand", "Thailand"},
    {"Turkey", "Turkey"},
    {"Turkmenistan", "Turkmenistan"},
    {"United Arab Emirates", "UAE"},
    {"Uzbekistan", "Uzbekistan"},
    {"Vietnam", "Vietnam"},
    {"Yemen", "Yemen"},
};

// Continent 3 has 36 entries, codes 3-000 to 3-035; "3-009" is Canada and "3-034" is USA.
const std::vector<Country> kContinent3 = {
    {"Unknown", "Unknown"},
    {"Anguilla", "Anguilla"},
    {"Antigua and Barbuda", "Antigua-Barbuda"},
    {"Aruba", "Aruba"},
    {"Bahamas", "Bahamas"},
    {"Barbados", "Barbados"},
    {"Belize", "Belize"},
    {"Bermuda", "Bermuda"},
    {"British Virgin Islands", "BVI"},
    {"Canada", "Canada"},
    {"Cayman Islands", "Cayman_Islands"},
    {"Costa Rica", "Costa_Rica"},
    {"Cuba", "Cuba"},
    {"Dominica", "Dominica"},
    {"Dominican Republic", "Dominican_Rep."},
    {"El Salvador", "El_Salvador"},
    {"Greenland", "Greenland"},
    {"Grenada", "Grenada"},
    {"Guatemala", "Guatemala"},
    {"Haiti", "Haiti"},
    {"Honduras", "Honduras"},
    {"Jamaica", "Jamaica"},
    {"Martinique", "Martinique"},
    {"Mexico", "Mexico"},
    {"Montserrat", "Montserrat"},
    {"Nicaragua", "Nicaragua"},
    {"Panama", "Panama"},
    {"Puerto Rico", "Puerto_Rico"},
    {"Saint Kitts and Nevis", "Saint_Kitts_N."},
    {"Saint Lucia", "Saint_Lucia"},
    {"Saint Pierre and Miquelon", "Saint_Pierre_M."},
    {"Saint Vincent and the Grenadines", "S.V._Grenadines"},
    {"Trinidad and Tobago", "Trinidad_Tobago"},
    {"Turks and Caicos Islands", "Turks_Caicos_I."},
    {"USA", "USA"},
    {"Virgin Islands", "Virgin_Islands"},
};

// Continent 4 has 15 entries, written two to a line, with codes 4-000 to 4-014. ParseCountryCode
// refuses "4-015" because 15 is not below the list's size.
const std::vector<Country> kContinent4 = {
    {"Unknown", "Unknown"},     {"Argentina", "Argentina"},
    {"Bolivia", "Bolivia"},     {"Brazil", "Brazil"},
    {"Chile", "Chile"},         {"Colombia", "Colombia"},
    {"Equador", "Equador"},     {"Falkland Islands", "Falkland_Isl."},
    {"Guyana", "Guyana"},       {"Paraquay", "Paraquay"},
    {"Peru", "Peru"},           {"South Georgia", "South_Georgia"},
    {"Suriname", "Suriname"},   {"Uruquay", "Uruquay"},
    {"Venezuela", "Venezuela"},
};

// Continent 5 has 24 entries, codes 5-000 to 5-023; "5-002" is Australia.
const std::vector<Country> kContinent5 = {
    {"Unknown", "Unknown"},
    {"American Samoa", "American_Samoa"},
    {"Australia", "Australia"},
    {"Cook Islands", "Cook_Islands"},
    {"Fiji", "Fiji"},
    {"French Polynesia", "Fr._Polynesia"},
    {"Guam", "Guam"},
    {"Kiribati", "Kiribati"},
    {"Marshall Islands", "Marshall_Isl."},
    {"Micronesia", "Micronesia"},
    {"Nauru", "Nauru"},
    {"New Zealand", "New_Zealand"},
    {"Niue", "Niue"},
    {"Norfolk Island", "Norfolk_Island"},
    {"Northern Mariana Islands", "N._Mariana_Isl."},
    {"Palau", "Palau"},
    {"Papua New Guinea", "Papua_New_G."},
    {"Pitcairn Islands", "Pitcairn_Isl."},
    {"Samoa", "Samoa"},
    {"Solomon Islands", "Solomon_Islands"},
    {"Tonga", "Tonga"},
    {"Tuvalu", "Tuvalu"},
    {"Vanuatu", "Vanuatu"},
    {"Wallis and Futuna", "Wallis-Futuna"},
};

// Continent 6 has 55 entries, codes 6-000 to 6-054. "6-012", Congo Republic, has an empty key, so
// CountryKey gives "Unknown" for it while the list still shows its name.
const std::vector<Country> kContinent6 = {
    {"Unknown", "Unknown"},
    {"Algeria", "Algeria"},
    {"Angola", "Angola"},
    {"Benin", "Benin"},
    {"Botswana", "Botswana"},
    {"Burkina Faso", "Burkina_Faso"},
    {"Burundi", "Burundi"},
    {"Cameroon", "Cameroon"},
    {"Cape Verde", "Cape_Verde"},
    {"Central African Republic", "CAR"},
    {"Chad", "Chad"},
    {"Comoros", "Comoros"},
    {"Congo Republic", ""},
    {"Congo Democratic Republic", "Congo_DR"},
    {"Djibouti", "Djibouti"},
    {"Egypt", "Egypt"},
    {"Equatorial Guinea", "Eq._Guinea"},
    {"Eritrea", "Eritrea"},
    {"Ethiopia", "Ethiopia"},
    {"Gabon", "Gabon"},
    {"Gambia", "Gambia"},
    {"Ghana", "Ghana"},
    {"Guinea", "Guinea"},
    {"Guinea-Bissau", "Guinea-Bissau"},
    {"Ivory Coast (Cote Divoire)", "Cote_Divoire"},
    {"Kenya", "Kenya"},
    {"Lesotho", "Lesotho"},
    {"Liberia", "Liberia"},
    {"Libya", "Libya"},
    {"Madagascar", "Madagascar"},
    {"Malawi", "Malawi"},
    {"Mali", "Mali"},
    {"Mauretania", "Mauretania"},
    {"Mauritius", "Mauritius"},
    {"Morocco", "Morocco"},
    {"Mozambique", "Mozambique"},
    {"Namibia", "Namibia"},
    {"Niger", "Niger"},
    {"Nigeria", "Nigeria"},
    {"Rwanda", "Rwanda"},
    {"Saint Helena", "Saint_Helena"},
    {"Sao Tome and Principe", "Sao_Tome_Pr."},
    {"Senegal", "Senegal"},
    {"Seychelles", "Seychelles"},
    {"Sierra Leone", "Sierra_Leone"},
    {"Somalia", "Somalia"},
    {"South Africa", "South_Africa"},
    {"Sudan", "Sudan"},
    {"Swaziland", "Swaziland"},
    {"Tanzania", "Tanzania"},
    {"Togo", "Togo"},
    {"Tunisia", "Tunisia"},
    {"Uganda", "Uganda"},
    {"Zambia", "Zambia"},
    {"Zimbabwe", "Zimbabwe"},
};

} // namespace

// Continent numbers outside 1..6 fall to the default and get continent 1's list, so every call
// returns a list with "Unknown" at index 0.
const std::vector<Country>& CountriesOf(int continent) {
    switch (continent) {
    case 1:
        return kContinent1;
    case 2:
        return kContinent2;
    case 3:
        return kContinent3;
    case 4:
        return kContinent4;
    case 5:
        return kContinent5;
    case 6:
        return kContinent6;
    default:
        return kContinent1;
    }
}

// Accepts exactly five characters: a continent digit 1..6, a '-', and three decimal digits read as
// the number, leading zeros included. "2-010" gives continent 2, number 10. "2-10", "7-001",
// "2-0a1" and "2-999" all give nullopt, the last because 999 is past continent 2's 52 entries.
std::optional<CountryChoice> ParseCountryCode(const std::string& code) {
    if (code.size() != 5 || code[1] != '-' || code[0] < '1' || code[0] > '6') return std::nullopt;
    int number = 0;
    for (int i = 2; i < 5; ++i) {
        if (code[static_cast<std::size_t>(i)] < '0' || code[static_cast<std::size_t>(i)] > '9')
            return std::nullopt;
        number = number * 10 + (code[static_cast<std::size_t>(i)] - '0');
    }
    const int continent = code[0] - '0';
    // This range check makes any returned choice a valid index into CountriesOf(continent), which
    // CountryKey relies on when it indexes without checking again.
    if (number >= static_cast<int>(CountriesOf(continent).size())) return std::nullopt;
    return CountryChoice{continent, number};
}

// Writes the number with at least three digits: (1, 1) gives "1-001" and (6, 54) gives "6-054",
// which ParseCountryCode reads back to the same pair. Output longer than five characters is still
// written but never parses.
std::string CountryCode(int continent, int number) {
    char text[8];
    std::snprintf(text, sizeof text, "%d-%03d", continent, number);
    return text;
}

std::string CountryKey(const std::string& code) {
    const std::optional<CountryChoice> c = ParseCountryCode(code);
    if (!c) return "Unknown";
    // The parsed choice is already range-checked, so this lookup stays inside the list; "3-034"
    // yields "USA".
    const std::string& key = CountriesOf(c->continent)[static_cast<std::size_t>(c->number)].key;
    // A country without a key of its own is stored as unknown: the service's words are never empty.
    return key.empty() ? "Unknown" : key;
}

} // namespace quor::online
