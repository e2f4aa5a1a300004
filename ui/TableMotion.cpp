/*
 * Computes hand slot positions, click hit-testing, straight-line card flight paths with their
 * timing, and candle frames as plain arithmetic. LayoutHand's slot array feeds SlotAt. A
 * FlightPath's length feeds FlightDuration and FlightStepsAt, which share PauseAfterStep, so
 * elapsed and total times agree.
 */
#include "ui/TableMotion.h"

#include <cstdlib>

#include "ui/Geometry.h"

namespace quor {

std::array<int, 36> LayoutHand(int width, int count, int cardW) {
    std::array<int, 36> slotX{};
    if (count <= 0) return slotX;
    const int h = cardW + 3;
    // Example, overlapping: width 230, 10 cards 71 wide gives h 74, and 23 < 74, so step = 156 / 9
    // ≈ 17, slots 0, 17 … 153. Example, centred: width 330, 3 cards gives middle 165, start 165 -
    // 111 = 54, slots 54, 128, 202.
    if (width / static_cast<double>(count) < h) {
        const int step = count > 1 ? RoundHalfEven(static_cast<double>(width - h) / (count - 1)) : 0;
        for (int i = 1; i <= count && i <= 36; ++i) slotX[i - 1] = (i - 1) * step;
    } else {
        const int middle = RoundHalfEven(width / 2.0);
        for (int i = 1; i <= count && i <= 36; ++i)
            slotX[i - 1] = RoundHalfEven(middle - count * h / 2.0 + (i - 1) * h);
    }
    return slotX;
}

int SlotAt(const std::array<int, 36>& slotX, int count, int cardW, int x) {
    // count must not exceed 36; the last slot's range is its card width, the others reach the next
    // slot's left edge, so a click in a centred hand's gap hits the card to its left.
    for (int i = count; i >= 1; --i) {
        const int left = slotX[i - 1];
        const int right = i == count ? left + cardW : slotX[i];
        if (x >= left && x < right) return i;
    }
    return 0;
}

std::vector<PathPoint> FlightPath(int x0, int y0, int x1, int y1) {
    std::vector<PathPoint> path;
    const int dx = x1 - x0, dy = y1 - y0;
    // Steps along the longer axis; the division is never reached with dx = 0 because that loop
    // then does not run. Example: (0,0) to (3,1) gives (1,0), (2,1), (3,1).
    if (std::abs(dx) >= std::abs(dy)) {
        const int step = dx > 0 ? 1 : -1;
        for (int x = x0; x != x1;) {
            x += step;
            path.push_back({x, RoundHalfEven(static_cast<double>(dy) * (x - x0) / dx + y0)});
        }
    } else {
        const int step = dy > 0 ? 1 : -1;
        for (int y = y0; y != y1;) {
            y += step;
            path.push_back({RoundHalfEven(static_cast<double>(dx) * (y - y0) / dy + x0), y});
        }
    }
    return path;
}

namespace {

// Drawing one step (restore, compose, copy) costs about this much.
constexpr long long kStepDrawMicros = 150;

long long PauseAfterStep(int speed, int step) {
    switch (speed) {
    case 1:
        return 2000;
    case 2:
        return 1000;
    case 3:
        return step % 2 == 0 ? 1000 : 0;
    case 4:
        return step % 3 == 0 ? 1000 : 0;
    default:
        return 0;
    }
}

} // namespace

// Example: speed 2 over 10 steps costs 10 × 1150 = 11500 µs; speed 3 over 4 steps costs 4 × 150 +
// 2 × 1000 = 2600 µs.
long long FlightDuration(int speed, int pathLength) {
    long long total = 0;
    for (int step = speed == 6 ? 2 : 1; step <= pathLength; ++step)
        total += kStepDrawMicros + PauseAfterStep(speed, step);
    return total;
}

// A step counts once its cumulative end time is not past elapsedMicros. Example: speed 2 at 2400
// µs shows 2 steps (1150, 2300; the third ends at 3450). The final clamp covers speed 6 with an
// empty path.
int FlightStepsAt(long long elapsedMicros, int speed, int pathLength) {
    int shown = speed == 6 ? 1 : 0;
    long long t = 0;
    while (shown < pathLength) {
        t += kStepDrawMicros + PauseAfterStep(speed, shown + 1);
        if (t > elapsedMicros) break;
        ++shown;
    }
    return shown > pathLength ? pathLength : shown;
}

int CandleFrame(int phase, int flame) {
    static constexpr int kFrames[6][6] = {{0, 1, 2, 2, 0, 3}, {1, 2, 3, 1, 5, 0}, {2, 3, 4, 0, 1, 4},
                                          {3, 4, 5, 5, 4, 1}, {4, 5, 0, 4, 2, 5}, {5, 0, 1, 3, 3, 2}};
    // The phase is wrapped into 0..5, negatives included; flame is not checked and must be 0..5.
    return kFrames[((phase % 6) + 6) % 6][flame];
}

} // namespace quor
