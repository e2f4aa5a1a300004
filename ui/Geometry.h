#pragma once
// The table is authored once in a design space of 760 x 500 pixels; every
// position on the window passes through these transforms.

#include <string>

namespace quor {

inline constexpr int kDesignWidth = 760;
inline constexpr int kDesignHeight = 500;

struct Geometry {
    int WindowMode = 1; // 1 small, 2 full screen, 3 medium 1, 4 medium 2, 5 large
    int ClientW = 760;
    int ClientH = 500;
    double ScaleX = 1.0;
    double ScaleY = 1.0;
    double Scale = 1.0;
    int CardW = 71;
    int CardH = 96;
    int CardSize = 1;  // 1 small, 0 medium, 2 large card images
    int HandInset = 0; // extra inset of the hand layout
    bool FullWidthDeck = true;

    // Position of an object of design extent `extent` at design coordinate a:
    // it keeps its centre where the stretched design puts it and its aspect ratio.
    int MapX(double a, double extent) const;
    int MapY(double a, double extent) const;
    int MapLen(double n) const;
    // Position of an object of design size w (h) that keeps its size in pixels.
    int MapFixedX(double a, double w) const;
    int MapFixedY(double a, double h) const;
};

// Round to the nearest integer, ties to even, as every transform rounds.
int RoundHalfEven(double x);

// The geometry of a window size; fullW x fullH is the client area of the
// maximised window (used by window size 2 only).
Geometry GeometryFor(int windowMode, bool fullWidthDeck, int fullW = 760, int fullH = 500);

// The four font classes and their per-class percentages.
int FontSize(int base, const std::string& fontClass, const int percents[4]);

} // namespace quor
