#pragma once
// The frames of the animated pictures: the two menu animations, the
// result animations of the end-of-game dialog, the top-ten banner and the
// three club emblems.

#include "tools/assetgen/GifEncoder.h"

namespace quor::assetgen {

GifAnimation MenuFanAnimation();    // "GifMenu1": a hand of cards fans open and closes
GifAnimation MenuFlipAnimation();   // "GifMenu2": a card turns over, suits circle round it
GifAnimation BestResultAnimation(); // "GEndBest": a cup rises; plays once, rests on frame 25
GifAnimation GoodResultAnimation(); // "GEndGood": a star medal swings in; rests on frame 24
GifAnimation PoorResultAnimation(); // "GEndBads": rain over a low card, looping
GifAnimation TopTenAnimation();     // "GTopTen": a twinkling banner, 240 x 120
// Club emblems, 60 x 75: 'F' local club, 'B' rated series, 'G' network table.
GifAnimation ClubAnimation(char club);

} // namespace quor::assetgen
