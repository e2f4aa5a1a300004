/*
 * Maps a list entry's country field to a continent and number, by parsing a code or else by
 * searching every continent's list for a matching key. It then cuts that country's flag from its
 * continent's strip picture, which is loaded on first need and kept. A flag slot with no opaque
 * pixel counts as no flag.
 */
#include "ui/online/CountryFlags.h"

#include <QString>
#include <array>

#include "ui/Pictures.h"

namespace quor {
namespace {

constexpr int kFlagW = 16;
constexpr int kFlagH = 11;

} // namespace

std::optional<online::CountryChoice> CountryOfField(const std::string& country) {
    if (const auto choice = online::ParseCountryCode(country)) {
        const auto& list = online::CountriesOf(choice->continent);
        // Number 0 is refused here, as the key search below also starts at 1, so a code for a
        // continent's first entry gives nullopt.
        if (choice->number >= 1 && choice->number < int(list.size())) return choice;
        return std::nullopt;
    }
    if (country.empty()) return std::nullopt;
    for (int continent = 1; continent <= online::kContinentCount; ++continent) {
        const auto& list = online::CountriesOf(continent);
        for (int number = 1; number < int(list.size()); ++number)
            if (list[std::size_t(number)].key == country) return online::CountryChoice{continent, number};
    }
    return std::nullopt;
}

QImage CountryFlag(const std::string& country) {
    const std::optional<online::CountryChoice> choice = CountryOfField(country);
    if (!choice) return {};
    // The strips are read once; a flag is a piece of its continent's strip.
    static std::array<QImage, online::kContinentCount> strips;
    QImage& strip = strips[std::size_t(choice->continent - 1)];
    if (strip.isNull()) strip = OwnImage("png", QString("FlagList%1").arg(choice->continent));
    // Flags sit side by side, 16 pixels apart: number 3 needs a strip at least 64 wide and takes
    // columns 48 to 63.
    if (strip.width() < (choice->number + 1) * kFlagW) return {};
    const QImage flag = strip.copy(choice->number * kFlagW, 0, kFlagW, kFlagH);
    // A country whose flag the collection lacks keeps an empty slot.
    for (int y = 0; y < kFlagH; ++y)
        for (int x = 0; x < kFlagW; ++x)
            if (qAlpha(flag.pixel(x, y)) != 0) return flag;
    return {};
}

} // namespace quor
