/*
 * Shrinks a push button's caption font until the text fits. The starting size is kept in a
 * property, so each refit begins from it rather than from an already shrunk size.
 */
#include "ui/widgets/FitCaption.h"

#include <QFontMetrics>
#include <QPushButton>

namespace quor {

void RememberFullCaptionSize(QPushButton* button) {
    button->setProperty("fullPixelSize", button->font().pixelSize());
}

void FitCaption(QPushButton* button, int margin) {
    QFont font = button->font();
    if (const int full = button->property("fullPixelSize").toInt(); full > 0) font.setPixelSize(full);
    // A font sized in points has no pixel size and is left alone.
    if (font.pixelSize() <= 0) return;
    const int room = button->width() - 2 * margin;
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(button->text()) > room)
        font.setPixelSize(font.pixelSize() - 1);
    button->setFont(font);
}

} // namespace quor
