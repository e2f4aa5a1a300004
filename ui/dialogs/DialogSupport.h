#pragma once
// What the dialogs of a deal share: their texts, the suit pictures, the push
// buttons of the two designs, and the heading of the plain design.

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

#include "ui/Phrases.h"

class QAbstractButton;
class QPainter;
class QWidget;

namespace quor {

// The text of a phrase row in a language.
QString DialogText(RowKey row, int language);

// A font of the family at a pixel height; letters the family lacks (Cyrillic
// in the usual comic faces) come from one plain face.
QFont DialogFont(const QString& family, int pixelHeight = 12, bool bold = false);

// The suit picture of a suit character (п к б ч), 20 x 20 with the grey of
// the bitmaps made transparent; `large` takes the larger icon scaled down.
QImage SuitIcon(char suit, bool large);
// The colour a suit is written in: red for hearts and diamonds, else black.
bool IsRedSuit(char suit);

// A push button of the standard design, or of the card design that the
// themed dialogs use on their black ground.
QAbstractButton* MakeDialogButton(QWidget* parent, bool cardStyle, bool newButtons);

// The 64-pixel heading of the plain design: the own picture "GCap" + width
// with the title written on it in yellow.
void PaintPlainHeading(QPainter& p, int width, const QString& title, const QString& fontName);

// The factor (at most 1) by which a dialog of a fixed design size is drawn so
// that it fits the screen's work area, with room for the window frame, and
// the client area of the window that opens it.
double FitScale(QSize design, const QWidget* owner);

// Places a dialog in the middle of the window that opens it (or of the screen).
void CentreOver(QWidget* dialog, const QWidget* owner);
// Places a dialog in the middle of the desktop the owner is on.
void CentreOnDesktop(QWidget* dialog, const QWidget* owner);

} // namespace quor
