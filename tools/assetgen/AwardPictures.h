#pragma once
// Medals, place badges, the coin pictures of the award and the account icon.

#include <QImage>

namespace quor::assetgen {

// Menu medals of places 1..3 as bitmaps, 30 x 30 on the key colour #C0C0C0.
QImage MenuMedal(int place);
// The medal of the result dialog, 104 x 140: ribbon and a gold disc whose
// centre is at (52, 92).
QImage ResultMedal();
// The place badge drawn over the medal's disc, 104 x 140, place 1..10.
QImage PlaceBadge(int place);
QImage CoinStack();   // 128 x 128
QImage AwardCoin();   // 128 x 128, dark middle for the award number
QImage AccountIcon(); // 48 x 48

} // namespace quor::assetgen
