#pragma once
// The window's colour behind everything, as 0xRRGGBB: the background's colour
// variant, green without a background picture, violet under the themed menu.

namespace quor {

int FormColour(int backgroundPicture, int backgroundColour, int menuTheme);

} // namespace quor
