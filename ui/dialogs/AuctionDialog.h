#pragma once
// The auction dialog ("Trade"): 35 bid buttons, pass and "Ok", and the table
// of the calls so far. It stays open over the table while the auction runs;
// the game decides which buttons are enabled and when it may close.

#include <QDialog>
#include <QImage>
#include <array>

#include "core/GameState.h"

class QAbstractButton;
class QLabel;

namespace quor {

class Table;

// The table of calls: the four seats West, North, East, South side by side,
// six laps of calls under them, 201 x 235 pixels.
QImage DrawAuctionTable(const TGameState& g, int language, const QString& family, qreal ratio = 1);
// The first lap of the six shown: laps 1..6 while the auction is shorter, else the last six.
int FirstShownLap(const TGameState& g);

class TFormTorg : public QDialog {
    Q_OBJECT
  public:
    // cardStyle: the card-style button set on a black window (the dialog theme).
    TFormTorg(QWidget* parent, Table& table, int language, bool cardStyle, const QString& fontName,
              bool newButtons);

    // The enabled buttons and the table of calls, from the game.
    void Refresh();
    // The button of a bid code (1..35), the pass (38) or "Ok" (0) in one of the two sets.
    QAbstractButton* Button(int code, bool cardStyle) const;
    // The button of the set on show.
    QAbstractButton* VisibleButton(int code) const { return Button(code, cardStyle_); }
    bool CardStyle() const { return cardStyle_; }
    const QImage& AuctionPicture() const { return picture_; }
    // Frames the button of a call (a bid code or the pass) and gives it the
    // focus, so that Enter makes it; the frame goes with the next call.
    void MarkCall(int code);
    // The framed call, 0 when none.
    int MarkedCall() const { return markedCode_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    // The arrow keys move the focus over the buttons as they lie.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

  private:
    void BuildSet(bool cardStyle);
    QAbstractButton* Neighbour(QAbstractButton* from, int key) const;
    void FocusUsefulButton();
    QAbstractButton* MakeBidButton(bool cardStyle);
    void Call(int code);
    void OkClick();

    Table& table_;
    int language_;
    bool cardStyle_;
    QString fontName_;
    bool newButtons_;
    // [set][index]: index 0 "Ok", 1..35 bids, 36 pass.
    std::array<std::array<QAbstractButton*, 37>, 2> buttons_{};
    QLabel* image1_ = nullptr;
    QImage picture_;
    QWidget* mark_ = nullptr;
    int markedCode_ = 0;
    int callsWhenMarked_ = 0;
};

} // namespace quor
