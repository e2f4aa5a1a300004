#pragma once
// The colours of the card-style button's middle, one per pixel row from the
// top, for the exact heights 30, 45 and 60 (29, 44 and 59 rows). The piece
// pictures of the red master are painted from the same rows, so that the
// gradient drawn row by row and the stretched middle piece agree.

#include <QRgb>
#include <cmath>
#include <vector>

namespace quor {

namespace cards_button_detail {

inline void AppendRun(std::vector<QRgb>& rows, QRgb from, QRgb to, int count) {
    for (int i = 0; i < count; ++i) {
        const double t = count == 1 ? 0.0 : double(i) / (count - 1);
        auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
        rows.push_back(
            qRgb(mix(qRed(from), qRed(to)), mix(qGreen(from), qGreen(to)), mix(qBlue(from), qBlue(to))));
    }
}

} // namespace cards_button_detail

// heightClass 1, 2, 3 for the heights 30, 45, 60; empty for anything else.
inline std::vector<QRgb> CardsButtonGradient(int heightClass) {
    using cards_button_detail::AppendRun;
    std::vector<QRgb> rows;
    switch (heightClass) {
    case 1:
        rows = {0x800000, 0x110000, 0x875B5B, 0xE8ADAD, 0xDFA3A3, 0xD79999, 0xCF9191, 0xC88888,
                0xC27F7F, 0xBC7575, 0xB86C6C, 0xB46363, 0xB25959, 0xB05050, 0x982424, 0x880000,
                0x900000, 0x990000, 0xA10000, 0xAA0000, 0xB20000, 0xBB0000, 0xC30000, 0xCC0000,
                0xD40000, 0xDD0000, 0xE50000, 0xEE0000, 0x800000};
        for (QRgb& c : rows) c |= 0xFF000000u;
        break;
    case 2:
        rows = {qRgb(0x80, 0, 0), qRgb(0x0B, 0, 0), qRgb(0x84, 0x5D, 0x5D)};
        AppendRun(rows, qRgb(0xEF, 0xB4, 0xB4), qRgb(0xAF, 0x4A, 0x4A), 19);
        rows.push_back(qRgb(0x99, 0x22, 0x22));
        AppendRun(rows, qRgb(0x88, 0, 0), qRgb(0xF4, 0, 0), 20);
        rows.push_back(qRgb(0x80, 0, 0));
        break;
    case 3:
        rows = {qRgb(0x80, 0, 0), qRgb(0x09, 0, 0), qRgb(0x83, 0x5E, 0x5E)};
        AppendRun(rows, qRgb(0xF3, 0xB7, 0xB7), qRgb(0xAC, 0x47, 0x47), 26);
        rows.push_back(qRgb(0x96, 0x21, 0x21));
        AppendRun(rows, qRgb(0x84, 0, 0), qRgb(0xF6, 0, 0), 28);
        rows.push_back(qRgb(0x80, 0, 0));
        break;
    default:
        break;
    }
    return rows;
}

} // namespace quor
