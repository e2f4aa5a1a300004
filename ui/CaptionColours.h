#pragma once
// The colour variants of the menu's caption pictures: variant 1 is the
// picture as painted, 2..7 turn its hues round the colour circle in equal
// steps, keeping light, saturation and transparency.

#include <QImage>

namespace quor {

inline constexpr int kCaptionColourCount = 7;

QImage RecolourCaption(const QImage& picture, int variant);
// The variant after `variant`: 1, 2, ..., 7, 1.
int NextCaptionColour(int variant);

} // namespace quor
