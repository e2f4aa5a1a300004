#pragma once
// The club's top ten of completed games, read from the roster file.

#include <QDialog>
#include <QImage>
#include <vector>

#include "storage/RosterFormat.h"
#include "ui/dialogs/DialogKit.h"
#include "ui/modules/DialogDesign.h"

class QMovie;

namespace quor {

class TFormTopTen : public QDialog {
    Q_OBJECT
  public:
    // The rows come from the local roster, or the network one in network mode.
    TFormTopTen(QWidget* parent, const DialogContext& context, const std::vector<TopTenRow>& rows);

    const QImage& TextPicture() const { return picture_; }
    QMovie* TopTenAnimation() const { return animation_; }
    QMovie* Emblem() const { return emblem_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void DrawTextPicture(const std::vector<TopTenRow>& rows);
    void StopAnimations();

    DialogContext context_;
    QImage picture_;
    QMovie* animation_ = nullptr;
    QMovie* emblem_ = nullptr;
    double scale_ = 1.0;
    DialogDesignPictures design_;
    int headingH_ = kHeadingHeight;
};

// Reads the roster and opens the dialog; a roster that cannot be read is reported instead.
void OpenTopTen(QWidget* parent, const DialogContext& context);

} // namespace quor
