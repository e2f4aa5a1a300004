#pragma once
// The parts of the table that only a tournament server's table shows: the
// panel's button (seat 1 opens each deal's auction and ends the match with
// it), the turn timers with the move clock, the seat holders in the name
// plates' hints, and the notices of a match that ended early.

#include <QRect>
#include <QString>
#include <array>

#include "core/TableControls.h"
#include "core/TableView.h"
#include "ui/screens/ScreenHost.h"

class QPainter;
class QPushButton;

namespace quor {

class TableScene;

class TourneyPanel {
  public:
    TourneyPanel(ScreenHost& host, const TableScene& scene);

    QPushButton* Button() const { return button_; }
    // Where the button sits: below the lower score tablet.
    QRect ButtonArea() const;
    void Place();
    void Apply(const TTableControls& controls, bool tableShown);
    void Hide();

    // The turn timer of a place: as high as its name plate, beside it.
    QRect ClockArea(int place) const;
    void PaintClock(QPainter& p);
    // The hint of each place's name plate (the seat holder), by place; empty for none.
    void SetPlateHints(const std::array<QString, 5>& hints) { hints_ = hints; }
    const QString& PlateHint(int place) const { return hints_[place]; }
    // Shows the hint of the plate under the point; false when there is none.
    bool ShowPlateHint(QPoint pos) const;

    void ShowNotice(ITableView::ServerNotice which, const std::string& placeName);

  private:
    ScreenHost& host_;
    const TableScene& scene_;
    QPushButton* button_ = nullptr;
    std::array<QString, 5> hints_{};
};

} // namespace quor
