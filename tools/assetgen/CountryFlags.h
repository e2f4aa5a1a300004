#pragma once
// The flags of the account and passport countries: one strip per continent,
// 16 x 11 per flag, in the order of the continent's country list (slot 0,
// "Unknown", stays empty). The flags come from Debian's famfamfam collection.

#include <QImage>

namespace quor::assetgen {

inline constexpr int kCountryFlagW = 16;
inline constexpr int kCountryFlagH = 11;

// The strip of continent 1..6; a country whose flag file is missing keeps an empty slot.
QImage CountryFlagStrip(int continent);

} // namespace quor::assetgen
