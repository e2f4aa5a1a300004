/*
 * Draws the program's cursors as strips of 32 x 32 frames. Build makes the strip, paints each
 * frame through a callback into its own cell, and records the frame count, frame time and hot
 * spot. The four public cursors differ only in their callbacks. CursorPicture then stores those
 * numbers as image text keys alongside the pixels.
 */
#include "tools/assetgen/Cursors.h"

#include "tools/assetgen/Paint.h"

#include <QLinearGradient>
#include <cmath>
#include <functional>
#include <numbers>

namespace quor::assetgen {

namespace {

constexpr int kSide = 32;

CursorStrip Build(int frames, int frameMs, QPoint hot, const std::function<void(QPainter&, int)>& draw) {
    CursorStrip c;
    c.frames = frames;
    c.frameMs = frameMs;
    c.hotSpot = hot;
    // One 32 px cell per frame, placed side by side.
    c.strip = NewCanvas(kSide * frames, kSide);
    QPainter p(&c.strip);
    PrepareHighQuality(p);
    for (int f = 0; f < frames; ++f) {
        p.save();
        // Each frame paints in its own cell's coordinates. The clip keeps strokes out of
        // neighbouring cells, and save/restore undoes any transform the callback adds.
        p.translate(f * kSide, 0);
        p.setClipRect(QRect(0, 0, kSide, kSide));
        draw(p, f);
        p.restore();
    }
    p.end();
    return c;
}

const QPen kOutline(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

void Hand(QPainter& p, double fingerLift) {
    // A white gloved hand pointing up; the fingertip is the hot spot (11, 1).
    QPainterPath hand;
    // Only the fingertip points move with fingerLift. The rest of the hand stays put, and the hot
    // spot (11, 1) stays the same in every frame.
    hand.moveTo(9, 3 + fingerLift);
    hand.cubicTo(9, 0.5 + fingerLift, 13, 0.5 + fingerLift, 13, 3 + fingerLift);
    hand.lineTo(13, 13);
    hand.cubicTo(13, 11, 17, 11, 17, 13.5);
    hand.cubicTo(17, 11.5, 21, 11.5, 21, 14.5);
    hand.cubicTo(21, 12.5, 25, 12.5, 25, 15.5);
    hand.lineTo(25, 22);
    hand.cubicTo(25, 26, 22, 29, 19, 29);
    hand.lineTo(13, 29);
    hand.cubicTo(10, 29, 8, 26, 6, 23);
    hand.lineTo(2.5, 17);
    hand.cubicTo(1.5, 15, 4.5, 13, 6.5, 15.5);
    hand.lineTo(9, 18.5);
    hand.closeSubpath();
    p.setPen(kOutline);
    p.setBrush(Qt::white);
    p.drawPath(hand);
    p.setPen(QPen(Qt::black, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(13, 13.5), QPointF(13, 19));
    p.drawLine(QPointF(17, 14), QPointF(17, 19));
    p.drawLine(QPointF(21, 15), QPointF(21, 19.5));
}

} // namespace

CursorStrip ArrowCursor() {
    return Build(1, 0, QPoint(1, 1), [](QPainter& p, int) {
        QPainterPath arrow;
        arrow.moveTo(1.5, 1.5);
        arrow.lineTo(1.5, 23);
        arrow.lineTo(7, 18);
        arrow.lineTo(11, 27);
        arrow.lineTo(14.5, 25.5);
        arrow.lineTo(10.5, 16.8);
        arrow.lineTo(17.5, 16.8);
        arrow.closeSubpath();
        // A faint shadow makes the arrow stand out on the white cards.
        p.setPen(Qt::NoPen);
        // The shadow is the same arrow offset by 1.5 px at low alpha, drawn first so the arrow
        // covers it.
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawPath(arrow.translated(1.5, 1.5));
        p.setPen(kOutline);
        p.setBrush(Qt::white);
        p.drawPath(arrow);
    });
}

CursorStrip HandCursor() {
    // The finger taps: up, down, down, up.
    const double lift[] = {0, 1.2, 2, 1.2};
    // The lambda holds lift by reference. This works because Build calls it for all four frames
    // before HandCursor returns.
    return Build(4, 150, QPoint(11, 1), [&](QPainter& p, int f) { Hand(p, lift[f]); });
}

CursorStrip WaitCursor() {
    constexpr int frames = 8;
    return Build(frames, 110, QPoint(16, 16), [](QPainter& p, int f) {
        // An hourglass that empties and turns over in the last two frames.
        const double turn = f >= 6 ? (f - 5) * 60.0 : 0.0;
        const double sand = f >= 6 ? 0 : f / 5.0;
        p.translate(16, 16);
        p.rotate(turn);
        QPainterPath glass;
        glass.moveTo(-8, -13);
        glass.lineTo(8, -13);
        glass.cubicTo(8, -5, 1.5, -2, 1.5, 0);
        glass.cubicTo(1.5, 2, 8, 5, 8, 13);
        glass.lineTo(-8, 13);
        glass.cubicTo(-8, 5, -1.5, 2, -1.5, 0);
        glass.cubicTo(-1.5, -2, -8, -5, -8, -13);
        glass.closeSubpath();
        p.setPen(kOutline);
        p.setBrush(QColor(0xE8, 0xF4, 0xFF));
        p.drawPath(glass);
        p.save();
        p.setClipPath(glass);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE0, 0xA8, 0x30));
        // Top sand spans from top down to y = -1: it is full (11 units, from -12) at sand 0 and
        // empty at 1. The heap grows from nothing at sand 0 to 11 units at sand 1. The clip to the
        // glass shapes both rectangles.
        const double top = -1 - 11 * (1 - sand);
        p.drawRect(QRectF(-9, top, 18, -1 - top));
        const double heap = 13 - 11 * sand;
        p.drawRect(QRectF(-9, heap, 18, 13 - heap));
        // The thin falling stream shows only while the sand is flowing.
        if (sand > 0 && sand < 1) p.drawRect(QRectF(-0.7, 0, 1.4, 13));
        p.restore();
        p.setPen(kOutline);
        p.setBrush(QColor(0x8A, 0x50, 0x20));
        p.drawRoundedRect(QRectF(-10, -15.5, 20, 3.5), 1.5, 1.5);
        p.drawRoundedRect(QRectF(-10, 12, 20, 3.5), 1.5, 1.5);
    });
}

CursorStrip EditCursor() {
    constexpr int frames = 6;
    return Build(frames, 120, QPoint(16, 16), [](QPainter& p, int f) {
        // glow is 1 at frame 0 and 0 at frame 3, then rises again, so the halo's alpha runs from
        // 150 down to 40 and back.
        const double glow = 0.5 + 0.5 * std::cos(f * 2 * std::numbers::pi / frames);
        p.setPen(QPen(QColor(0x40, 0x90, 0xFF, int(40 + 110 * glow)), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 6), QPointF(16, 26));
        QPainterPath beam;
        beam.moveTo(11, 4);
        beam.quadTo(16, 4, 16, 7);
        beam.quadTo(16, 4, 21, 4);
        beam.moveTo(16, 7);
        beam.lineTo(16, 25);
        beam.moveTo(11, 28);
        beam.quadTo(16, 28, 16, 25);
        beam.quadTo(16, 28, 21, 28);
        beam.moveTo(13, 16);
        beam.lineTo(19, 16);
        p.setBrush(Qt::NoBrush);
        // The beam is stroked wide in white and then narrow in black, leaving a white edge that
        // shows on both dark and light grounds.
        p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(beam);
        p.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(beam);
    });
}

QImage CursorPicture(const CursorStrip& cursor) {
    // Converts the strip to ARGB32 and adds the text keys, which carry the hot spot and timing
    // that bare pixels lack.
    QImage image = cursor.strip.convertToFormat(QImage::Format_ARGB32);
    image.setText("Frames", QString::number(cursor.frames));
    image.setText("FrameMs", QString::number(cursor.frameMs));
    image.setText("HotX", QString::number(cursor.hotSpot.x()));
    image.setText("HotY", QString::number(cursor.hotSpot.y()));
    return image;
}

} // namespace quor::assetgen
