/*
 * Builds the themed buttons' decorative font from the first font setting, scaled by its percentage
 * and the window geometry.
 */
#include "ui/screens/ButtonFaces.h"

#include "ui/FontFamilies.h"

namespace quor {

QFont DecorButtonFont(const TSettings& settings, const Geometry& geometry) {
    QFont decor = CoveringFont(QString::fromStdString(settings.FontNames[0]), settings.Language, false);
    // For example, FontPercent 100, Scale 1.5 and WindowMode 2 give 20 × 1.0 × 1.5 × 0.9 = 27
    // pixels.
    decor.setPixelSize(RoundHalfEven(20 * settings.FontPercent[0] / 100.0 * geometry.Scale *
                                     (geometry.WindowMode == 1 ? 1.0 : 0.9)));
    return decor;
}

} // namespace quor
