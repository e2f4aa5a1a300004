/*
 * Draws a push button from small bitmap pieces: a left cap, a right cap and either a stretched
 * middle piece or a row-by-row gradient. All of them are recoloured from a red master to the
 * chosen scheme and lightened by a percentage. DrawButton composes the face off screen, draws it
 * one pixel lower and further right when pressed, writes the caption, emits OnDrawButton and then
 * adds the focus marks. The setters store a value and repaint, while the focus and hover events
 * keep the flags DrawButton reads. Decoded masters are cached by name, but recolouring runs on
 * every paint.
 */
#include "ui/widgets/CardsButton.h"

#include <QApplication>
#include <QEnterEvent>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "res/OwnPictures.h"
#include "ui/widgets/CardsButtonGradient.h"

namespace quor {

namespace {

// Nearest integer, ties to even (the default rounding mode).
int Round(double v) {
    // std::nearbyint follows the current rounding mode, so under the default 2.5 gives 2 and 3.5
    // gives 4.
    return int(std::nearbyint(v));
}

// True when the colour lies within 180 of pure red in RGB distance. (200, 50, 50) is about 90 away
// and counts; mid grey (128, 128, 128) is about 221 away and does not.
bool NearRed(int r, int g, int b) {
    const double dr = r - 255.0;
    return std::sqrt(dr * dr + double(g) * g + double(b) * b) < 180.0;
}

// The height band of a button: the pieces' height, the band's reference height and its cap width.
struct Band {
    int piece, reference, cap;
};

// Heights up to 30 use the 29-pixel pieces, heights up to 45 the 44-pixel ones, and anything
// taller the 59-pixel ones.
Band BandOf(int height) {
    if (height <= 30) return {29, 30, 8};
    if (height <= 45) return {44, 45, 13};
    return {59, 60, 17};
}

// Only the exact heights 30, 45 and 60 give classes 1 to 3. Every other height is class 0, the
// only class that resamples pieces, always stretches the middle piece and scales its insets with
// the cap.
int SizeClass(int height) {
    return height == 30 ? 1 : height == 45 ? 2 : height == 60 ? 3 : 0;
}

// The red master of a piece, decoded once.
QImage MasterPiece(const QString& name) {
    // The first conversion of each name is kept and returned by value on later calls. QImage
    // shares data implicitly, so RecolourPiece's writes detach a copy and leave the cached master
    // red.
    static QHash<QString, QImage> pieces;
    auto it = pieces.find(name);
    if (it == pieces.end())
        it = pieces.insert(name, OwnPicture("png", name).convertToFormat(QImage::Format_ARGB32));
    return *it;
}

QImage RecolourPiece(QImage piece, TColorSB scheme, int k, bool newPiece) {
    // Red with no lightening is the master itself and is returned untouched; any other case
    // rewrites every pixel of the caller's copy.
    if (scheme == DRed && k == 0) return piece;
    for (int y = 0; y < piece.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(piece.scanLine(y));
        for (int x = 0; x < piece.width(); ++x) line[x] = Recolour(line[x], scheme, k, newPiece);
    }
    return piece;
}

// Bilinear resampling over the 2 x 2 neighbourhood, colour and alpha alike.
QImage Resample(const QImage& src, int width, int height) {
    if (src.width() < 2 || src.height() < 2 || width < 2 || height < 2) return src;
    QImage out(width, height, QImage::Format_ARGB32);
    for (int ty = 0; ty < height; ++ty) {
        const double sy = double(ty) * (src.height() - 1) / height;
        const int y0 = int(sy), y1 = std::min(y0 + 1, src.height() - 1);
        const double fy = sy - y0;
        const auto* row0 = reinterpret_cast<const QRgb*>(src.constScanLine(y0));
        const auto* row1 = reinterpret_cast<const QRgb*>(src.constScanLine(y1));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(ty));
        for (int tx = 0; tx < width; ++tx) {
            const double sx = double(tx) * (src.width() - 1) / width;
            const int x0 = int(sx), x1 = std::min(x0 + 1, src.width() - 1);
            const double fx = sx - x0;
            const double w00 = (1 - fx) * (1 - fy), w10 = fx * (1 - fy), w01 = (1 - fx) * fy, w11 = fx * fy;
            auto mix = [&](int (*channel)(QRgb)) {
                return std::clamp(Round(channel(row0[x0]) * w00 + channel(row0[x1]) * w10 +
                                        channel(row1[x0]) * w01 + channel(row1[x1]) * w11),
                                  0, 255);
            };
            dst[tx] = qRgba(mix(qRed), mix(qGreen), mix(qBlue), mix(qAlpha));
        }
    }
    return out;
}

// Colour of the rounded focus frame used when the new style is off; a scheme not listed gets the
// red scheme's colour.
QColor FrameColour(TColorSB scheme) {
    switch (scheme) {
    case DRed:
    case DYellow:
        return QColor(0xFF, 0xC8, 0xC8);
    case DGreen:
        return QColor(0xC8, 0xC8, 0xFF);
    case DBlue:
    case DNavy:
        return QColor(0xC8, 0xFF, 0xC8);
    case DViolet:
        return QColor(0xFF, 0xFF, 0xC8);
    case DOrang:
        return QColor(0xFF, 0x80, 0x40);
    case DCards:
        return QColor(0xC8, 0xAF, 0x32);
    }
    return QColor(0xFF, 0xC8, 0xC8);
}

// Colour of the two focus dots of the new style, with the same fallback.
QColor DotColour(TColorSB scheme) {
    switch (scheme) {
    case DRed:
        return QColor(0xFF, 0xFF, 0x00);
    case DYellow:
        return QColor(0xFF, 0x00, 0x00);
    case DGreen:
    case DBlue:
        return QColor(0x00, 0x00, 0xFF);
    case DNavy:
        return QColor(0x00, 0xFF, 0x00);
    case DViolet:
    case DOrang:
        return QColor(0xFF, 0xFF, 0xFF);
    case DCards:
        return QColor(0xDC, 0xB4, 0xFF);
    }
    return QColor(0xFF, 0xFF, 0x00);
}

} // namespace

// Turns a pixel of a red master into the scheme's colour, keeping alpha. Green swaps red and
// green, Navy swaps red and blue, Yellow copies red into green and Violet copies red into blue. So
// pure red becomes green, blue, yellow or magenta.
QRgb Recolour(QRgb colour, TColorSB scheme, int k, bool newPiece) {
    int r = qRed(colour), g = qGreen(colour), b = qBlue(colour);
    const bool near = NearRed(r, g, b);
    switch (scheme) {
    case DRed:
        break;
    case DGreen:
        std::swap(r, g);
        break;
    case DBlue:
        // std::exchange sets r to the old blue and returns the old red, which then goes to both
        // blue and green: (255, 0, 0) becomes (0, 255, 255).
        b = std::exchange(r, b), g = b;
        break;
    case DNavy:
        std::swap(r, b);
        break;
    case DYellow:
        g = r;
        break;
    case DViolet:
        b = r;
        break;
    case DOrang:
        // Only pixels where red leads both other channels change. Blue drops to 70 percent and
        // green is set 40 percent of the way from blue to red, so (255, 0, 0) becomes (255, 102,
        // 0).
        if (g < r && b < r) {
            b = Round(0.7 * b);
            g = b + Round(0.4 * (r - b));
        }
        break;
    case DCards:
        // Old pieces lose green, take red as blue and keep 70 percent of red, so (255, 40, 40)
        // becomes (178, 0, 255). New pieces change only pixels near red, tested on the colour as
        // it came in.
        if (!newPiece)
            g = 0, b = r, r = Round(0.7 * r);
        else if (near)
            b = r, r = Round(0.6 * r), g = Round(0.7 * g);
        break;
    }
    // Lightening moves each channel k percent of the way to 255: at 50, a channel of 0 becomes
    // 128, as 127.5 rounds to even. New pieces lighten only their near-red pixels; old pieces
    // lighten all of them.
    if (k != 0 && (!newPiece || near)) {
        auto lighten = [k](int v) { return Round(k / 100.0 * (255 - v) + v); };
        r = lighten(r), g = lighten(g), b = lighten(b);
    }
    return qRgba(r, g, b, qAlpha(colour));
}

TJexCardsButton::TJexCardsButton(QWidget* parent) : QPushButton(parent) {
    Init();
}

TJexCardsButton::TJexCardsButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    Init();
}

void TJexCardsButton::Init() {
    // Starts at 100 by 30 with a minimum height of 20, below the 30 of the smallest band.
    resize(100, 30);
    setMinimumHeight(20);
}

void TJexCardsButton::SetNewButtonsUnder(QWidget& root, bool on) {
    // Covers the root itself, when it is such a button, and every descendant findChildren finds,
    // which by default searches recursively.
    if (auto* button = qobject_cast<TJexCardsButton*>(&root)) button->SetNata(on);
    for (TJexCardsButton* button : root.findChildren<TJexCardsButton*>()) button->SetNata(on);
}

QSize TJexCardsButton::sizeHint() const {
    const QFontMetrics metrics(font());
    // Width is the caption plus 16 for the margins and 24 more, plus the icon and 8 when there is
    // one, never under 100: a caption 50 pixels wide asks for 100. Height stays 45 or 60 when the
    // button already has it and is 30 otherwise.
    int width = metrics.horizontalAdvance(text()) + 2 * 8 + 24;
    if (!icon().isNull()) width += iconSize().width() + 8;
    return QSize(std::max(width, 100), std::max(30, height() == 45 || height() == 60 ? height() : 30));
}

QSize TJexCardsButton::minimumSizeHint() const {
    return QSize(40, 30);
}

void TJexCardsButton::SetColorSB(TColorSB scheme) {
    if (scheme == colorSB_) return;
    colorSB_ = scheme;
    update();
}

void TJexCardsButton::SetColorMouse(QColor colour) {
    colorMouse_ = colour;
    update();
}

void TJexCardsButton::SetLightFont(bool on) {
    lightFont_ = on;
    update();
}

void TJexCardsButton::SetGrayDis(bool on) {
    grayDis_ = on;
    update();
}

void TJexCardsButton::SetHeightSB(THeightSB height) {
    heightSB_ = height;
    const int pixels = height == D30 ? 30 : height == D45 ? 45 : 60;
    // Lowers the minimum height when it is above the band's height, so the resize is not held
    // back, and keeps the current width. A minimum of 20 is left as it is.
    setMinimumHeight(std::min(minimumHeight(), pixels));
    resize(width(), pixels);
    update();
}

void TJexCardsButton::SetKLightSB(int percent) {
    // The percent is clamped to 0 to 100 before the no-change test, so 150 counts the same as 100.
    percent = std::clamp(percent, 0, 100);
    if (percent == kLightSB_) return;
    kLightSB_ = percent;
    update();
}

void TJexCardsButton::SetKontur(bool on) {
    kontur_ = on;
    update();
}

void TJexCardsButton::SetSmooth(bool on) {
    smooth_ = on;
    update();
}

void TJexCardsButton::SetNata(bool on) {
    // The new style switches the piece family, always uses the middle piece, raises the caption a
    // pixel, lightens only near-red pixels and draws dots instead of a frame.
    if (on == nata_) return;
    nata_ = on;
    update();
}

void TJexCardsButton::SetFontColour(QColor colour) {
    fontColour_ = colour;
    update();
}

void TJexCardsButton::SetLayout(GlyphLayout layout) {
    layout_ = layout;
    update();
}

void TJexCardsButton::SetMargin(int margin) {
    margin_ = margin;
    update();
}

QImage TJexCardsButton::Piece(int height, char part) const {
    const Band band = BandOf(height);
    // The name joins the family letter, the band's piece height and the part: with the new style
    // off, a 45-pixel button's left cap is "R44_L".
    const QString name = QString("%1%2_%3").arg(nata_ ? 'Q' : 'R').arg(band.piece).arg(QChar(part));
    return RecolourPiece(MasterPiece(name), colorSB_, kLightSB_, nata_);
}

void TJexCardsButton::DrawButton(QPainter& painter, const QRect& rect, int state) {
    const int w = rect.width(), h = rect.height();
    if (w < 1 || h < 1) return;
    const int sizeClass = SizeClass(h);
    const Band band = BandOf(h);
    const int c = band.cap;
    // The cap width scales with the height against the band's reference: at 40 pixels the 45 band
    // gives 13 * 40 / 45 = 11.56, so q is 12. At the exact heights 30, 45 and 60, q equals the
    // cap.
    const int q = Round(double(c) * h / band.reference);
    const bool pressed = state & StateSelected;

    // The button is composed off screen, at the device's pixel density; what it
    // leaves transparent shows the surface below.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The buffer holds device pixels: a 100 by 30 button at ratio 1.5 gets 150 by 45.
    QImage buffer(Round(w * ratio), Round(h * ratio), QImage::Format_ARGB32_Premultiplied);
    buffer.setDevicePixelRatio(ratio);
    buffer.fill(Qt::transparent);
    {
        QPainter b(&buffer);
        // The pieces are small bitmaps: on a dense screen they are enlarged smoothly.
        if (ratio > 1) b.setRenderHint(QPainter::SmoothPixmapTransform);
        auto drawPiece = [&](const QImage& piece, const QRect& target) {
            if (piece.isNull() || target.width() < 1 || target.height() < 1) return;
            // Only class-0 heights with smoothing on are resampled here, to the target's device
            // size, so the painter draws them without stretching.
            if (sizeClass == 0 && smooth_) {
                QImage resampled =
                    Resample(piece, Round(target.width() * ratio), Round(target.height() * ratio));
                resampled.setDevicePixelRatio(ratio);
                b.drawImage(target, resampled);
            } else {
                b.drawImage(target, piece);
            }
        };
        // Both caps stand h - 1 high, and the right one ends one pixel before the edge, so the
        // last row and column of the face stay transparent.
        drawPiece(Piece(h, 'L'), QRect(0, 0, q, h - 1));
        drawPiece(Piece(h, 'R'), QRect(w - q - 1, 0, q, h - 1));
        // The stretched middle piece serves class-0 heights, the card scheme and the new style.
        // Otherwise the standard heights paint one gradient colour per row between the caps,
        // recoloured like the pieces and limited to h - 1 rows and to the rows the gradient has.
        if (sizeClass == 0 || colorSB_ == DCards || nata_) {
            const QImage middle = Piece(h, '2');
            if (!middle.isNull() && w - 2 * q > 0 && h > 1)
                b.drawImage(QRect(q, 0, w - 2 * q, h - 1), middle);
        } else {
            const std::vector<QRgb> rows = CardsButtonGradient(sizeClass);
            for (int i = 1; i <= h - 1 && i <= int(rows.size()); ++i)
                if (w - 2 * c - 1 > 0)
                    b.fillRect(QRect(c, i - 1, w - 2 * c - 1, 1),
                               QColor(Recolour(rows[i - 1], colorSB_, kLightSB_)));
        }
        const QIcon glyphIcon = icon();
        // A glyph is drawn on the face for every layout except GlyphTop. It is inset from the
        // left, from the right for GlyphRight, or centred across for GlyphBottom, and it is
        // centred down the h - 1 rows.
        if (!glyphIcon.isNull() && layout_ != GlyphTop) {
            const QPixmap glyph =
                glyphIcon.pixmap(iconSize(), (state & StateDisabled) ? QIcon::Disabled : QIcon::Normal);
            const QSize gs = glyph.deviceIndependentSize().toSize();
            const int q2 = Round(1.6 * q);
            const int inset = sizeClass == 0 ? q2 : sizeClass == 1 ? 15 : sizeClass == 2 ? 18 : 20;
            const int y = Round((h - gs.height() - 1) / 2.0);
            int x = inset;
            if (layout_ == GlyphRight) x = w - gs.width() - inset;
            if (layout_ == GlyphBottom) x = Round((w - gs.width()) / 2.0);
            b.drawPixmap(x, y, glyph);
        }
    }
    // Pressing shifts the face and the caption together by one pixel down and right.
    const QPoint offset = pressed ? QPoint(1, 1) : QPoint(0, 0);
    if ((state & StateDisabled) && colorSB_ == DCards) {
        // A grey caption alone does not show on the ivory card face: the face dims too.
        QPainter dim(&buffer);
        // SourceAtop paints only where the buffer already has coverage, so the dimming follows the
        // button's shape and leaves the transparent corners clear.
        dim.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        dim.fillRect(buffer.rect(), QColor(30, 30, 30, 150));
    }
    painter.drawImage(rect.topLeft() + offset, buffer);

    // The caption.
    QRect captionRect = rect.translated(offset);
    if (nata_) captionRect.translate(0, -1);
    int flags = Qt::TextSingleLine | Qt::AlignVCenter | Qt::TextShowMnemonic;
    // A margin of -1 centres the caption. Any other value aligns it left, past the glyph width and
    // a gap of 25, 28 or 30 for the standard heights or q + 10 otherwise; for GlyphRight the gap
    // is taken from the right instead.
    if (margin_ == -1) {
        flags |= Qt::AlignHCenter;
    } else {
        flags |= Qt::AlignLeft;
        const int glyphW = icon().isNull() ? 0 : iconSize().width();
        const int shift = glyphW + (sizeClass == 0 ? q + 10 : sizeClass == 1 ? 25 : sizeClass == 2 ? 28 : 30);
        if (layout_ == GlyphRight)
            captionRect.setRight(captionRect.right() - shift);
        else
            captionRect.setLeft(captionRect.left() + shift);
    }
    // Disabled grey, when SetGrayDis turned it on, wins over the hover colour, which wins over the
    // plain caption colour.
    QColor colour = fontColour_;
    if (lightFont_ && mouseInPos_) colour = colorMouse_;
    if ((state & StateDisabled) && grayDis_) colour = QColor(0xC0, 0xC0, 0xC0);
    painter.save();
    painter.setFont(font());
    painter.setPen(colour);
    painter.setBrush(Qt::NoBrush);
    painter.drawText(captionRect, flags, text());
    painter.restore();

    // Emitted after the caption and before the focus marks, so a handler draws over the face and
    // text but under the marks.
    emit OnDrawButton(this, rect, state);

    // Marks need Qt focus, then either the button's own focused flag or its being the default
    // button, and the contour setting on.
    if ((state & StateFocus) && (isFocused_ || isDefault()) && kontur_) {
        painter.save();
        painter.translate(rect.topLeft());
        DrawFocusMarks(painter, w, h, sizeClass, q, pressed);
        painter.restore();
    }
}

// Draws the focus marks in button coordinates, shifted one pixel with the face when pressed. With
// the new style off, a rounded frame is inset by the band around the caption; with it on, two
// round dots sit at mid-height, one inside each cap.
void TJexCardsButton::DrawFocusMarks(QPainter& p, int w, int h, int sizeClass, int q, bool pressed) {
    const int d = pressed ? 1 : 0;
    p.setRenderHint(QPainter::Antialiasing, false);
    if (!nata_) {
        p.setPen(FrameColour(colorSB_));
        p.setBrush(Qt::NoBrush);
        // Corner rectangle (left, top)-(right, bottom), right and bottom excluded, as the frame is drawn.
        auto frame = [&](int left, int top, int right, int bottom, int corner) {
            // Width and height lose one so the right and bottom edges fall just inside them: class
            // 1 at 100 by 30 draws QRectF(7, 4, 85, 21) with a radius of 3.5.
            p.drawRoundedRect(QRectF(left, top, right - left - 1, bottom - top - 1), corner / 2.0,
                              corner / 2.0);
        };
        if (sizeClass == 0) {
            const int b = h <= 20 ? 3 : h <= 30 ? 4 : h <= 60 ? 5 : 6;
            const int q3 = Round(0.8 * q);
            frame(q3 + d, b + d, w - q3 + d, h - b + d, 2 * b);
        } else if (sizeClass == 1) {
            frame(7 + d, 4 + d, w - 7 + d, h - 4 + d, 7);
        } else if (sizeClass == 2) {
            frame(9 + d, 5 + d, w - 9 + d, h - 5 + d, 9);
        } else {
            frame(11 + d, 6 + d, w - 11 + d, h - 6 + d, 11);
        }
        return;
    }
    // Dot size grows with height: a 30-pixel button gets 4-pixel dots whose top is at 13, centring
    // them.
    const int g = h <= 20 ? 3 : h <= 30 ? 4 : h <= 45 ? 5 : h <= 60 ? 6 : 7;
    const int top = d + Round(h / 2.0 - g / 2.0);
    const int end = sizeClass == 0 ? q : sizeClass == 1 ? 10 : sizeClass == 2 ? 13 : 15;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(DotColour(colorSB_));
    p.drawEllipse(QRect(d + end, top, g, g));
    p.drawEllipse(QRect(w + d - end - g, top, g, g));
}

void TJexCardsButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Packs the widget's down, focus and enabled states into the flags DrawButton reads.
    int state = 0;
    if (isDown()) state |= StateSelected;
    if (hasFocus()) state |= StateFocus;
    if (!isEnabled()) state |= StateDisabled;
    DrawButton(painter, rect(), state);
}

void TJexCardsButton::enterEvent(QEnterEvent* event) {
    QPushButton::enterEvent(event);
    // The hover flag changes the caption colour only while SetLightFont is on.
    mouseInPos_ = true;
    update();
    emit OnMouseEnter();
}

void TJexCardsButton::leaveEvent(QEvent* event) {
    QPushButton::leaveEvent(event);
    mouseInPos_ = false;
    update();
    emit OnMouseLeave();
}

void TJexCardsButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // A quick second click is a second press, not something else.
    mousePressEvent(event);
}

void TJexCardsButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    // Enabling, disabling and font changes alter the caption's colour or metrics, so they repaint.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange) update();
}

void TJexCardsButton::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    // A button reached with Tab shows its marks wherever it is, so that a
    // player without a mouse sees where Space will act.
    const bool byKeyboard =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    // Focus that arrives by mouse on a button that is neither default nor auto-default leaves the
    // marks off.
    const bool focused = autoDefault() || isDefault() || byKeyboard;
    if (focused != isFocused_) {
        isFocused_ = focused;
        update();
    }
}

void TJexCardsButton::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    if (isFocused_) {
        isFocused_ = false;
        update();
    }
}

void StyleCardsButton(QPushButton* button, TColorSB scheme, QColor caption) {
    // Does nothing for an ordinary push button. A cards button gets the scheme, the caption
    // colour, a yellow hover colour and grey disabled text.
    auto* cards = qobject_cast<TJexCardsButton*>(button);
    if (!cards) return;
    cards->SetColorSB(scheme);
    cards->SetFontColour(caption);
    cards->SetColorMouse(QColor(0xFF, 0xFF, 0x00));
    cards->SetLightFont(true);
    cards->SetGrayDis(true);
}

} // namespace quor
