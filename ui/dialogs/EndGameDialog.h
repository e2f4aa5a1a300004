#pragma once
// The end-of-game dialog: the result of a completed game of 40 deals (the
// place reached in the club's top ten) or of a rated cycle (the world place
// and its award).

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

#include "ui/dialogs/DialogKit.h"

class QLabel;
class QMovie;

namespace quor {

struct EndGameResult {
    int place = 0;       // ResultPlace: 1..10 the top ten, above 10 a world place, 0 none
    long long score = 0; // ResultScore
    int award = 0;       // ResultAward: Jexs won, -1 when the booking failed
    int accountMode = 1; // 1 offline, 2 signed in, 3 rated series
    bool networkTable = false;
};

struct EndGameLine {
    QString text;
    int height = 0; // pixels
    QColor colour;
    int y = 0; // top of the line on the text picture
};

// What the dialog shows for a result, worked out before anything is drawn.
struct EndGamePlan {
    QString sound;                  // "WFiBest", "WFiGood" or "WFiBads"
    QString animation;              // "GEndBest", "GEndGood" or "GEndBads"
    int restFrame = 0;              // the frame it stops on (0-based), or shows without animation
    bool loops = false;             // "GEndBads" keeps going
    QString emblem;                 // "GClubF", "GClubB" or "GClubG"
    std::vector<EndGameLine> lines; // title, subtitle, result and, when there is one, the remark
    int medalPlace = 0;             // 1..10: the medal and its place badge; 0 none
    int medalY = 0;
    bool accountIcon = false;
    // The award of a rated cycle: its line, and the number over the coins.
    std::optional<EndGameLine> awardLine;
    QString awardNumber;
};

EndGamePlan PlanEndGame(const EndGameResult& result, const DialogContext& context);

class TFormEndGame : public QDialog {
    Q_OBJECT
  public:
    TFormEndGame(QWidget* parent, const DialogContext& context, const EndGameResult& result);

    const EndGamePlan& Plan() const { return plan_; }
    // The 450 x 570 text picture as drawn.
    const QImage& TextPicture() const { return picture_; }
    QMovie* ResultAnimation() const { return animation_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    // The result is not dismissed by a stray Escape; "Ok" (or the window's own close) ends it.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void DrawTextPicture();
    void OkClick();

    DialogContext context_;
    EndGamePlan plan_;
    QImage picture_;
    QMovie* animation_ = nullptr;
    QMovie* emblem_ = nullptr;
};

// Opens the dialog modally; it is gone when this returns.
void ShowEndOfGame(QWidget* parent, const DialogContext& context, const EndGameResult& result);

} // namespace quor
