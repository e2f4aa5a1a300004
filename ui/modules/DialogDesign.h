#pragma once
// The four designs of the auxiliary dialogs: plain heading, the heading
// picture of the graphics module, the ribbon with its overlay, and the
// themed design with background, overlay and an animated icon.

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "storage/Settings.h"
#include "ui/modules/CardPictures.h"

namespace quor {

// Choice 1 plain, 2 DialogStyle 1, 3 DialogStyle 3, 4 themed.
int DialogDesignChoice(const TSettings& settings);
// Choosing 2..4 first checks the graphics module ("GIcon48Opt") in `folders`; when it
// cannot be read the notice names the module, menu, table and dialog designs
// return to 1 and the result is false.
bool ChooseDialogDesign(const ModuleFolders& folders, TSettings& settings, int choice,
                        const NoticeFn& notice);

// The animated icon of a themed dialog: position, frames and tick.
struct DialogIconAnimation {
    QString dialog; // background "GForm" + dialog
    QString icon;   // the strip
    QPoint at;
    int frames = 0;
    int tickMs = 0;
};
// "Opt", "EndG", "Count", "Speed", "Stat", "TopTen", "TopTenSubmit", "ServerW",
// "Chat", "Acc1", "Tour", "Thank", "Adv"; nothing (frames 0) for others.
DialogIconAnimation IconAnimationOf(const QString& use);

struct DialogDesignPictures {
    int choice = 1;
    QImage heading;        // plain, style 1 and style 3
    QImage headingOverlay; // style 3
    QImage background;     // themed
    QImage overlay;        // themed
    QImage iconStrip;      // themed
};

// Loads what a dialog of the given design needs from the graphics module in
// `folders`. `dialog` is its module name
// ("Opt"), `titleWord` the word of its style-1 heading ("History"),
// `headingWidth` the width of its plain heading, `ribbon` its ribbon size.
// A themed dialog whose background cannot be read switches the dialogs to
// the plain design (DialogTheme off, DialogStyle 2).
DialogDesignPictures LoadDialogDesign(const ModuleFolders& folders, TSettings& settings,
                                      const QString& dialog, const QString& titleWord, int headingWidth,
                                      QSize ribbon, bool secondOverlay = false);

// A heading picture drawn across a wider dialog: ends and middle unchanged,
// the band between them longer.
QImage WidenHeading(const QImage& heading, int width);

// Paints the design onto a dialog: the heading with the title in #FFFF00
// (plain), the heading pictures, or background and overlay (themed).
void PaintDialogDesign(QPainter& painter, const DialogDesignPictures& pictures, const QString& title);

// Frame k (1-based) of an icon strip over the background piece under it.
QImage IconFrame(const QImage& background, const QImage& strip, QPoint at, int k);

// The widget that animates a themed dialog's icon.
class AnimatedDialogIcon : public QWidget {
  public:
    AnimatedDialogIcon(QWidget* dialog, const DialogDesignPictures& pictures,
                       const DialogIconAnimation& animation);
    int Frame() const { return frame_; }
    void Advance();

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QImage background_;
    QImage strip_;
    DialogIconAnimation animation_;
    int frame_ = 1;
    QTimer timer_;
};

} // namespace quor
