/*
 * Builds one horizontal strip of 16 x 11 flags per continent. Each continent's ISO codes come from
 * a fixed table, and each flag is loaded from a PNG in the flag directory. The table must stay in
 * step with the continent's country list, which has one more entry for its empty first slot. A
 * mismatch throws instead of shifting every flag one slot along.
 */
#include "tools/assetgen/CountryFlags.h"

#include <QPainter>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "online/Countries.h"

namespace quor::assetgen {
namespace {

// ISO 3166 codes of each continent's countries, in the order of its list.
const std::array<std::vector<const char*>, 6> kIsoCodes = {{
    {"ru", "al", "ad", "at", "by", "be", "ba", "bg", "hr", "cz", "dk", "ee", "fo", "fi", "fr", "de",
     "gi", "gr", "gg", "hu", "is", "ie", "im", "it", "je", "lv", "li", "lt", "lu", "mk", "mt", "md",
     "mc", "nl", "no", "pl", "pt", "ro", "sm", "cs", "sk", "si", "es", "se", "ch", "ua", "va", "gb"},
    {"af", "am", "az", "bh", "bd", "bt", "io", "bn", "kh", "cn", "cy", "tl", "ge", "hk", "in", "id", "ir",
     "iq", "il", "jp", "jo", "kz", "kw", "kg", "la", "lb", "mo", "my", "mv", "mn", "mm", "np", "kp", "om",
     "pk", "ph", "qa", "sa", "sg", "kr", "lk", "sy", "tw", "tj", "th", "tr", "tm", "ae", "uz", "vn", "ye"},
    {"ai", "ag", "aw", "bs", "bb", "bz", "bm", "vg", "ca", "ky", "cr", "cu",
     "dm", "do", "sv", "gl", "gd", "gt", "ht", "hn", "jm", "mq", "mx", "ms",
     "ni", "pa", "pr", "kn", "lc", "pm", "vc", "tt", "tc", "us", "vi"},
    {"ar", "bo", "br", "cl", "co", "ec", "fk", "gy", "py", "pe", "gs", "sr", "uy", "ve"},
    {"as", "au", "ck", "fj", "pf", "gu", "ki", "mh", "fm", "nr", "nz", "nu",
     "nf", "mp", "pw", "pg", "pn", "ws", "sb", "to", "tv", "vu", "wf"},
    {"dz", "ao", "bj", "bw", "bf", "bi", "cm", "cv", "cf", "td", "km", "cg", "cd", "dj",
     "eg", "gq", "er", "et", "ga", "gm", "gh", "gn", "gw", "ci", "ke", "ls", "lr", "ly",
     "mg", "mw", "ml", "mr", "mu", "ma", "mz", "na", "ne", "ng", "rw", "sh", "st", "sn",
     "sc", "sl", "so", "za", "sd", "sz", "tz", "tg", "tn", "ug", "zm", "zw"},
}};

} // namespace

QImage CountryFlagStrip(int continent) {
    // at() throws std::out_of_range for any continent outside 1..6.
    const std::vector<const char*>& codes = kIsoCodes.at(std::size_t(continent - 1));
    const std::size_t countries = online::CountriesOf(continent).size();
    // Slot 0 has no code, so continent 4's 14 codes need a 15-entry country list, which gives a
    // 240 px strip.
    if (codes.size() + 1 != countries)
        throw std::runtime_error("flag codes of continent " + std::to_string(continent) +
                                 " do not match its country list");
    QImage strip(int(countries) * kCountryFlagW, kCountryFlagH, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // QUOR_FLAG_DIR is joined onto the literal at compile time, so it must expand to a string
        // literal.
        const QImage flag(QString(QUOR_FLAG_DIR "/%1.png").arg(codes[i]));
        if (flag.isNull()) continue;
        // Code i goes to slot i + 1. Drawing into the target rectangle scales a flag of any other
        // size to 16 x 11.
        p.drawImage(QRect(int(i + 1) * kCountryFlagW, 0, kCountryFlagW, kCountryFlagH), flag);
    }
    p.end();
    return strip;
}

} // namespace quor::assetgen
