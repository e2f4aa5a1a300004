#pragma once
// The pieces of the card-style button, red masters recoloured by the button
// at paint time: a left cap, a 2-pixel middle slice and a right cap for the
// three height bands, in the classic glossy set ("R") and the newer set
// ("Q") of the "New buttons" option.

#include <QImage>

namespace quor::assetgen {

// set 'R' or 'Q'; band 29, 44 or 59 (the piece height); part 'L', '2' or 'R'.
// Caps are 8, 13 or 17 pixels wide, the middle 2; RGBA.
QImage ButtonPiece(char set, int band, char part);
int ButtonCapWidth(int band);

} // namespace quor::assetgen
