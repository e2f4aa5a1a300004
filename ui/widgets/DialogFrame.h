#pragma once
// Dialogs are fixed-size, so their frame offers no minimise or maximise
// button; the auction dialog offers no button at all (its close is refused
// while the auction runs). On X11 the desktop is told through the Motif
// window hints, which the toolkit would otherwise set to "everything" for a
// dialog without those buttons.

#include <QObject>

class QWidget;

namespace quor {

// Marks a window whose frame shows no button at all.
void SetNoBorderIcons(QWidget* window);
// Sets the frame's buttons of a created top-level window: a close button or none.
void ApplyBorderIcons(QWidget* window, bool closeButton);

// Installed on the application: every dialog gets its frame as it is shown.
class DialogFrameFilter : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace quor
