/*
 * Shows the flight-speed chooser. It has a six-step slider whose changes go straight to the
 * onSpeed callback and retime the preview. The timer advances a frame counter and repaints only
 * the preview: a card crossing a green strip, or, when themed, a frame of the design's icon strip.
 */
#include "ui/dialogs/SpeedDialog.h"
#include "ui/PhraseRows.h"

#include <QAbstractButton>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <algorithm>

#include "core/Cards.h"
#include "ui/Pictures.h"
#include "ui/dialogs/DialogSupport.h"

namespace quor {
namespace {

constexpr int kWidth = 380;
constexpr int kHeight = 250;
constexpr QRect kPlainBar(30, 54, 320, 30);
// The plain design's preview: a card crossing a strip of baize in ten frames.
constexpr QRect kPreview(30, 128, 320, 64);
// The themed design's preview: frames of the module's icon strip.
constexpr QPoint kIconAt(55, 138);

} // namespace

// Speeds outside 1 to 6 are clamped first, so 0 gives 110 ms per frame and 9 gives 25; higher
// speeds animate the preview faster.
int PreviewFrameMs(int speed) {
    static const int kMs[6] = {110, 95, 80, 65, 40, 25};
    return kMs[std::clamp(speed, 1, 6) - 1];
}

TFormSpeed::TFormSpeed(QWidget* parent, int speed, int language, const QString& fontName, bool newButtons,
                       std::function<void(int)> onSpeed, DialogDesignPictures design)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), onSpeed_(std::move(onSpeed)),
      design_(std::move(design)), fontName_(fontName) {
    setWindowTitle(DialogText(Row::SpeedTitle, language));
    prompt_ = DialogText(Row::SelectFlightSpeed, language);
    // The themed design needs both its background and its icon strip; if either picture is
    // missing, the fixed plain layout is used.
    themed_ = design_.choice == 4 && !design_.background.isNull() && !design_.iconStrip.isNull();
    const int width = themed_ ? design_.background.width() : kWidth;
    const int height = themed_ ? design_.background.height() : kHeight;
    // Themed, the bar stands right of the preview icon, under the heading.
    bar_ = themed_ ? QRect(kIconAt.x() + 70, kIconAt.y() + 4, width - kIconAt.x() - 70 - 30, 30) : kPlainBar;
    setFixedSize(width, height);
    setModal(true);
    if (themed_) {
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, QColor(0xFF, 0xF4, 0xD0));
        setPalette(pal);
    }

    trackBar1_ = new QSlider(Qt::Horizontal, this);
    trackBar1_->setRange(1, 6);
    trackBar1_->setPageStep(1);
    trackBar1_->setTickPosition(QSlider::TicksBelow);
    trackBar1_->setTickInterval(1);
    trackBar1_->setGeometry(bar_);
    trackBar1_->setValue(std::clamp(speed, 1, 6));
    connect(trackBar1_, &QSlider::valueChanged, this, &TFormSpeed::TrackBar1Change);

    button1_ = MakeDialogButton(this, themed_, newButtons);
    button1_->setGeometry(width / 2 - 60, height - 44 - (themed_ ? 10 : 0), 120, 34);
    QFont font = DialogFont(fontName);
    font.setPixelSize(17);
    font.setBold(true);
    button1_->setFont(font);
    button1_->setText(DialogText(Row::Ok, language));
    connect(button1_, &QAbstractButton::clicked, this, &QDialog::accept);

    connect(&timer48_, &QTimer::timeout, this, &TFormSpeed::Timer48Timer);
    // The timer starts at the interval of the slider's clamped starting value.
    timer48_.start(PreviewFrameMs(trackBar1_->value()));
}

void TFormSpeed::TrackBar1Change(int value) {
    // Each step of the slider reaches onSpeed_ at once, not only when the dialog is accepted.
    if (onSpeed_) onSpeed_(value);
    timer48_.setInterval(PreviewFrameMs(value));
}

void TFormSpeed::Timer48Timer() {
    // Cycles through 1, 2, ... kPreviewFrames, then back to 1.
    frame_ = frame_ % kPreviewFrames + 1;
    // Only the preview is repainted, with two pixels extra on each side for the strip's 2-pixel
    // border.
    update(PreviewRect().adjusted(-2, -2, 2, 2));
}

QRect TFormSpeed::PreviewRect() const {
    return themed_ ? QRect(kIconAt, QSize(48, 48)) : kPreview;
}

void TFormSpeed::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (themed_) PaintDialogDesign(p, design_, QString());
    QFont font = DialogFont(fontName_, 16);
    p.setFont(font);
    p.setPen(palette().color(QPalette::WindowText));
    const QRect promptBox = themed_ ? QRect(20, 84, width() - 40, 40)
                                    : QRect(kPlainBar.left() - 10, 14, kPlainBar.width() + 20, 30);
    p.drawText(promptBox, Qt::AlignCenter | Qt::TextWordWrap, prompt_);

    // The digits 1..6 under the steps of the bar.
    font.setBold(true);
    p.setFont(font);
    const int handle = trackBar1_->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, trackBar1_);
    const int span = bar_.width() - handle;
    for (int s = 1; s <= 6; ++s) {
        // Digits sit under each step's handle centre. With a 20-pixel handle on the 320-wide plain
        // bar at x 30, step 1 is at 40 and step 6 at 40 + 300 = 340.
        const int x = bar_.left() + handle / 2 + span * (s - 1) / 5;
        p.setPen(s == trackBar1_->value() ? (themed_ ? QColor(0xFF, 0xE0, 0x40) : QColor(0xC0, 0x00, 0x00))
                                          : palette().color(QPalette::WindowText));
        p.drawText(QRect(x - 10, bar_.bottom() + 4, 20, 22), Qt::AlignCenter, QString::number(s));
    }

    if (themed_) {
        p.drawImage(kIconAt, IconFrame(design_.background, design_.iconStrip, kIconAt, frame_));
        return;
    }
    // The preview strip with the card at the place of the current frame.
    p.setPen(QPen(QColor(0x60, 0x50, 0x20), 2));
    p.setBrush(QColor(0x00, 0x70, 0x20));
    p.drawRoundedRect(kPreview, 8, 8);
    // Loaded once for all dialogs; if it fails to load, a white box is drawn in its place.
    static const QImage card = OwnImage("bitmap", "Pi5A");
    const QSize size(34, 46);
    const int travel = kPreview.width() - size.width() - 16;
    // The card moves in equal steps over travel = 320 - 34 - 16 = 270 pixels: frame 1 at x 38, and
    // the last frame at 308.
    const int x = kPreview.left() + 8 + travel * (frame_ - 1) / (kPreviewFrames - 1);
    const QRect target(QPoint(x, kPreview.top() + (kPreview.height() - size.height()) / 2), size);
    if (!card.isNull())
        p.drawImage(target, card);
    else
        p.fillRect(target, Qt::white);
}

} // namespace quor
