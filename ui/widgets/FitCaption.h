#pragma once
// Captions that are longer in another language take a smaller font rather
// than run past their button.

class QPushButton;

namespace quor {

// Remembers the button's current font size as its full size.
void RememberFullCaptionSize(QPushButton* button);
// Starts again from the full size and steps down to 8 pixels while the caption
// is wider than the button less `margin` on each side.
void FitCaption(QPushButton* button, int margin = 3);

} // namespace quor
