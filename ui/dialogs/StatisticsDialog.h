#pragma once
// The statistics dialog: the local file's counters by declaring side with
// their derived rows, or the same counters of all players from the service.

#include <QDialog>
#include <functional>
#include <optional>

#include "storage/StatisticsFile.h"
#include "ui/dialogs/DialogKit.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace quor {

// Asks the service for the nine counters of all players; nullopt when it does not answer.
using GlobalStatisticsSource = std::function<std::optional<StatisticsCounters>()>;

// The 14 values shown for a source: the rows of the counters, or "No Connect"
// in row 1 (and nothing else) when there are none.
std::vector<QString> StatisticsValues(const std::optional<StatisticsCounters>& counters,
                                      const QString& noConnect);

class TFormStat : public QDialog {
    Q_OBJECT
  public:
    TFormStat(QWidget* parent, const DialogContext& context, GlobalStatisticsSource global);

    bool GlobalMode() const { return global_; }
    QTableWidget* Grid() const { return grid_; }
    QPushButton* ModeButton() const { return modeButton_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Fill();
    void ToggleMode();

    DialogContext context_;
    GlobalStatisticsSource source_;
    bool global_ = false;
    QTableWidget* grid_ = nullptr;
    QPushButton* modeButton_ = nullptr;
};

void OpenStatistics(QWidget* parent, const DialogContext& context, GlobalStatisticsSource global);

} // namespace quor
