#pragma once
// The flag of a list entry's country: the country field holds a code
// ("1-001") in the lists of players without an account and a key ("Russia")
// in the account lists. Anything else, and "Unknown", draws no flag.

#include <QImage>
#include <optional>
#include <string>

#include "online/Countries.h"

namespace quor {

// The continent and number of a code or a key; nullopt for anything else.
std::optional<online::CountryChoice> CountryOfField(const std::string& country);
// A 16 x 11 flag; a null image when the field names no country.
QImage CountryFlag(const std::string& country);

} // namespace quor
