#pragma once
// The arithmetic of the table that needs no drawing: where each card of a hand
// sits, which card a click hits, the pixel path of a flying card and its pace,
// and the candle flames of the menu.

#include <array>
#include <vector>

namespace quor {

// Design rectangles of the table (left, top, right, bottom), places 1..4.
struct DesignBox {
    int Left, Top, Right, Bottom;
};
inline constexpr std::array<DesignBox, 4> kHandBoxes = {
    {{10, 178, 240, 274}, {215, 8, 545, 104}, {520, 178, 750, 274}, {215, 395, 545, 491}}};
inline constexpr std::array<DesignBox, 4> kPlateBoxes = {
    {{45, 278, 205, 298}, {299, 108, 459, 128}, {555, 278, 715, 298}, {299, 372, 459, 392}}};
// Score tablets of teams 1 and 2.
inline constexpr std::array<DesignBox, 2> kTabletBoxes = {{{48, 80, 203, 175}, {48, 301, 203, 396}}};
// Left, top, width, height.
struct DesignRect {
    int Left, Top, Width, Height;
};
inline constexpr DesignRect kTableCentre = {269, 150, 222, 200};
inline constexpr DesignRect kDealPanel = {570, 10, 120, 150};
inline constexpr DesignRect kChatHistory = {570, 373, 130, 90};
// Each place's card inside the table centre.
inline constexpr std::array<std::array<int, 2>, 4> kTrickSpots = {{{0, 52}, {74, 0}, {148, 52}, {74, 104}}};

// x of each of the 36 slots of a hand `width` pixels wide holding `count`
// cards `cardW` wide: spread over the width when they must overlap, else
// centred with a 3-pixel gap. Entries past the count are 0.
std::array<int, 36> LayoutHand(int width, int count, int cardW);

// The slot (1..count) under x inside the hand area, or 0: every card but the
// last is hit from its left edge up to the next card's left edge, the last one
// over its whole width.
int SlotAt(const std::array<int, 36>& slotX, int count, int cardW, int x);

struct PathPoint {
    int X, Y;
};
// The positions a flying card takes after leaving (x0, y0): one pixel per step
// along the longer axis, the other coordinate on the straight line, ending at
// (x1, y1). Empty when start and end coincide.
std::vector<PathPoint> FlightPath(int x0, int y0, int x1, int y1);

// How many steps of a flight are shown once `elapsedMicros` have passed, at
// speed 1..6: the pace of one step is its drawing plus the pause the speed
// asks for (2 ms, 1 ms, 1 ms every second step, every third step, none);
// speed 6 skips the first step.
int FlightStepsAt(long long elapsedMicros, int speed, int pathLength);
// The whole flight's duration at a speed, in microseconds.
long long FlightDuration(int speed, int pathLength);

// The flame frame (0..5 of the six-frame strip) of flame 0..5 (left candle
// 0..2, right candle 3..5) at phase 0..5.
int CandleFrame(int phase, int flame);
// Each flame's offset from its candle's top-left corner.
inline constexpr std::array<std::array<int, 2>, 3> kFlameOffsets = {{{16, 15}, {41, 1}, {66, 15}}};

} // namespace quor
