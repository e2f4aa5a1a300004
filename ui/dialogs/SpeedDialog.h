#pragma once
// The speed dialog ("Choice of speed"): a bar of six steps for the flight
// speed of the cards, applied at once, with a small preview that runs at the
// chosen pace.

#include <QDialog>
#include <QRect>
#include <QTimer>
#include <functional>

#include "ui/modules/DialogDesign.h"

class QAbstractButton;
class QSlider;

namespace quor {

// Time per preview frame in milliseconds at speed 1..6.
int PreviewFrameMs(int speed);
inline constexpr int kPreviewFrames = 10;

class TFormSpeed : public QDialog {
    Q_OBJECT
  public:
    // onSpeed is called with every new position of the bar.
    // design: with the themed background the preview is the module's icon strip.
    TFormSpeed(QWidget* parent, int speed, int language, const QString& fontName, bool newButtons,
               std::function<void(int)> onSpeed, DialogDesignPictures design = {});

    QSlider* TrackBar1() const { return trackBar1_; }
    QAbstractButton* OkButton() const { return button1_; }
    const QTimer& Timer48() const { return timer48_; }
    int PreviewFrame() const { return frame_; }
    bool Themed() const { return themed_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void TrackBar1Change(int value);
    void Timer48Timer();

    QRect PreviewRect() const;

    std::function<void(int)> onSpeed_;
    DialogDesignPictures design_;
    bool themed_ = false;
    QRect bar_;
    QString fontName_;
    QString prompt_;
    QSlider* trackBar1_ = nullptr;
    QAbstractButton* button1_ = nullptr;
    QTimer timer48_;
    int frame_ = 1;
};

} // namespace quor
