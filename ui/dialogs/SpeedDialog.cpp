#include "ui/dialogs/SpeedDialog.h"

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
constexpr QRect kBar(30, 54, 320, 30);
// The preview: a card crossing a strip of baize in ten frames.
constexpr QRect kPreview(30, 128, 320, 64);

} // namespace

int PreviewFrameMs(int speed) {
    static const int kMs[6] = {110, 95, 80, 65, 40, 25};
    return kMs[std::clamp(speed, 1, 6) - 1];
}

TFormSpeed::TFormSpeed(QWidget* parent, int speed, int language, const QString& fontName,
                       std::function<void(int)> onSpeed)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), onSpeed_(std::move(onSpeed)),
      fontName_(fontName) {
    setWindowTitle(DialogText(RowA(35), language));
    prompt_ = DialogText(RowA(36), language);
    setFixedSize(kWidth, kHeight);
    setModal(true);

    trackBar1_ = new QSlider(Qt::Horizontal, this);
    trackBar1_->setRange(1, 6);
    trackBar1_->setPageStep(1);
    trackBar1_->setTickPosition(QSlider::TicksBelow);
    trackBar1_->setTickInterval(1);
    trackBar1_->setGeometry(kBar);
    trackBar1_->setValue(std::clamp(speed, 1, 6));
    connect(trackBar1_, &QSlider::valueChanged, this, &TFormSpeed::TrackBar1Change);

    button1_ = MakeDialogButton(this, false);
    button1_->setGeometry(kWidth / 2 - 60, kHeight - 44, 120, 34);
    QFont font = DialogFont(fontName);
    font.setPixelSize(17);
    font.setBold(true);
    button1_->setFont(font);
    button1_->setText(DialogText(RowA(26), language));
    connect(button1_, &QAbstractButton::clicked, this, &QDialog::accept);

    connect(&timer48_, &QTimer::timeout, this, &TFormSpeed::Timer48Timer);
    timer48_.start(PreviewFrameMs(trackBar1_->value()));
}

void TFormSpeed::TrackBar1Change(int value) {
    if (onSpeed_) onSpeed_(value);
    timer48_.setInterval(PreviewFrameMs(value));
}

void TFormSpeed::Timer48Timer() {
    frame_ = frame_ % kPreviewFrames + 1;
    update(kPreview.adjusted(-2, -2, 2, 2));
}

void TFormSpeed::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font = DialogFont(fontName_);
    font.setPixelSize(16);
    p.setFont(font);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(kBar.left() - 10, 14, kBar.width() + 20, 30), Qt::AlignCenter, prompt_);

    // The digits 1..6 under the steps of the bar.
    font.setBold(true);
    p.setFont(font);
    const int handle = trackBar1_->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, trackBar1_);
    const int span = kBar.width() - handle;
    for (int s = 1; s <= 6; ++s) {
        const int x = kBar.left() + handle / 2 + span * (s - 1) / 5;
        p.setPen(s == trackBar1_->value() ? QColor(0xC0, 0x00, 0x00) : palette().color(QPalette::WindowText));
        p.drawText(QRect(x - 10, kBar.bottom() + 4, 20, 22), Qt::AlignCenter, QString::number(s));
    }

    // The preview strip with the card at the place of the current frame.
    p.setPen(QPen(QColor(0x60, 0x50, 0x20), 2));
    p.setBrush(QColor(0x00, 0x70, 0x20));
    p.drawRoundedRect(kPreview, 8, 8);
    static const QImage card = OwnImage("bitmap", "Pi5A");
    const QSize size(34, 46);
    const int travel = kPreview.width() - size.width() - 16;
    const int x = kPreview.left() + 8 + travel * (frame_ - 1) / (kPreviewFrames - 1);
    const QRect target(QPoint(x, kPreview.top() + (kPreview.height() - size.height()) / 2), size);
    if (!card.isNull())
        p.drawImage(target, card);
    else
        p.fillRect(target, Qt::white);
}

} // namespace quor
