/*
 * Picks the form colour. Later checks override earlier ones, so the themed menu beats everything,
 * and no picture beats the colour variant.
 */
#include "ui/FormColour.h"

namespace quor {

int FormColour(int backgroundPicture, int backgroundColour, int menuTheme) {
    static constexpr int kVariants[7] = {0x008000, 0x800000, 0x804000, 0x808000,
                                         0x008080, 0x000080, 0x800080};
    // Variants outside 0..6 fall back to the first entry.
    int colour = backgroundColour >= 0 && backgroundColour <= 6 ? kVariants[backgroundColour] : 0x008000;
    if (backgroundPicture == 0) colour = 0x008000;
    if (menuTheme == 1) colour = 0x7800C8;
    return colour;
}

} // namespace quor
