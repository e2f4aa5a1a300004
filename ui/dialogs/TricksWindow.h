#pragma once
// The tricks window ("Discard"): for each team the 52 cards with the ones it
// has taken face up and the other team's crossed out, and the points both
// piles are worth. At the end of a deal it also books the deal.

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <array>

#include "core/DealScore.h"
#include "core/GameState.h"

class QAbstractButton;

namespace quor {

class Table;

struct TricksWindowLook {
    int language = 0;
    bool newButtons = false; // the face of the card-style buttons
    QString fontName = "Comic Sans MS";
    int windowMode = 1; // the small suit icons in window size 1, the larger ones scaled down otherwise
    QImage background;  // the table's background picture; stretched over the window
    // The suit icons of a deck from a module (hearts, diamonds, clubs, spades); null for the own deck.
    std::array<QImage, 4> deckSuitIcons;
};

// Origin of the cell of column i (1..13: ace down to two) and row j (1..4: п к б ч) in a team's grid.
QPoint TricksCellOrigin(int team, int column, int row);
// The whole picture of the window, 790 x 590, for a state and its points.
QImage DrawTricksPicture(const TGameState& g, const DealScoreResult& points, const TricksWindowLook& look);

class TFormDiscard : public QDialog {
    Q_OBJECT
  public:
    // scoring: shown at the end of a deal, with the points the table has booked.
    TFormDiscard(QWidget* parent, const Table& table, bool scoring, TricksWindowLook look);

    const DealScoreResult& Points() const { return points_; }
    const QImage& Picture() const { return picture_; }
    QAbstractButton* OkButton() const { return button1_; }
    bool Scoring() const { return scoring_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool scoring_;
    DealScoreResult points_;
    QImage picture_;
    QAbstractButton* button1_ = nullptr;
    double scale_ = 1.0;
};

} // namespace quor
