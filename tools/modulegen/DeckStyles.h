#pragma once
// How each deck of the companion modules looks: a deck is either one of the
// free SVG decks installed on the system or a painted design of our own.

#include <QColor>
#include <QString>
#include <array>

namespace quor::modulegen {

enum class PipStyle { Solid, Gradient, Outlined, Shadowed };
enum class CourtStyle { Figure, Emblem, Monogram, Silhouette };

struct PaintedStyle {
    QColor ground;              // the card's face
    QColor border;              // its printed border
    std::array<QColor, 4> inks; // hearts, diamonds, clubs, spades
    QString indexFamily;        // font of the corner indices
    bool indexBold = true;
    PipStyle pips = PipStyle::Solid;
    CourtStyle courts = CourtStyle::Figure;
    int courtHue = 0;        // hue turn of the court figures, degrees
    QColor accent;           // court panels and frames
    bool innerFrame = false; // a thin frame inside the border
};

struct DeckLook {
    QString svgFolder;    // a folder under /usr/share/carddecks, or empty
    PaintedStyle painted; // used when svgFolder is empty or missing
};

// The look of the pictures carrying the given prefix in a module (decks
// that share pips or aces share the pictures, so the look belongs to the prefix).
DeckLook LookOf(const QString& module, const QString& prefix);

// Folder of the installed SVG decks.
QString SvgDeckRoot();

} // namespace quor::modulegen
