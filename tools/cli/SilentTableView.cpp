/*
 * When the tricks window opens for scoring, the table is scored straight from the points computed
 * for its state.
 */
#include "tools/cli/SilentTableView.h"

#include "ai/TricksWindowPoints.h"

namespace quor::cli {

void SilentTableView::ShowTricksWindow(bool scoring) {
    if (!scoring || table_ == nullptr) return;
    const DealScoreResult points = TricksWindowPoints(table_->State());
    table_->ScoreDeal(points.side1.All(), points.side2.All());
}

} // namespace quor::cli
