/*
 * Shows a fixed table of 14 statistics rows, each with a label and a value. The values come from
 * the local statistics file in the game folder, or from the global source callback when global
 * mode is on. The constructor lays out the grid, the footer and two buttons, then calls Fill. Fill
 * reads the current source, writes the value column through StatisticsValues and relabels the mode
 * button. The mode button flips global_ and refills. paintEvent draws the heading and a title that
 * depends on the mode, which is why Fill ends with update. OpenStatistics runs the dialog modally.
 */
#include "ui/dialogs/StatisticsDialog.h"
#include "ui/PhraseRows.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>

namespace quor {
namespace {

// The client width, row count and row height drive every geometry below. For example, the grid
// height is 14 × 26 + 2 = 366 pixels.
constexpr int kClientW = 450;
constexpr int kRows = 14;
constexpr int kRowH = 26;

} // namespace

std::vector<QString> StatisticsValues(const std::optional<StatisticsCounters>& counters,
                                      const QString& noConnect) {
    // Sized to kRows up front, so rows without data stay empty strings. Extra rows from
    // StatisticsRows are cut off at 14.
    std::vector<QString> values(kRows);
    // Without counters only row 0 carries the message; the other 13 values stay empty.
    if (!counters) {
        values[0] = noConnect;
        return values;
    }
    const std::vector<StatisticsRow> rows = StatisticsRows(*counters);
    for (std::size_t i = 0; i < rows.size() && i < values.size(); ++i)
        values[i] = QString::fromStdString(rows[i].value);
    return values;
}

TFormStat::TFormStat(QWidget* parent, const DialogContext& context, GlobalStatisticsSource global)
    : QDialog(parent), context_(context), source_(std::move(global)) {
    setWindowTitle(context_.Text(Row::Statistics));
    const int gridH = kRows * kRowH + 2;
    // Height is heading + 40 for the title band + the grid + 30 for the footer + 90 for the two
    // 35-pixel buttons. With the 366-pixel grid that is kHeadingHeight + 526.
    setFixedSize(kClientW, kHeadingHeight + 40 + gridH + 30 + 90);

    grid_ = new QTableWidget(kRows, 2, this);
    grid_->setGeometry(10, kHeadingHeight + 40, kClientW - 20, gridH);
    grid_->setFont(context_.Font(1, context_.FontSize(14, 1)));
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    // The default section size must match kRowH so that all 14 rows fit in gridH with both scroll
    // bars turned off.
    grid_->verticalHeader()->setDefaultSectionSize(kRowH);
    grid_->setColumnWidth(0, 290);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setFocusPolicy(Qt::NoFocus);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int r = 0; r < kRows; ++r) {
        auto* label = new QTableWidgetItem(context_.Text(Row::Nth(Row::FirstStatisticsLine, r)));
        // Rows 9 to 13 are the five derived rows, drawn bold.
        if (r >= 9) {
            // The derived rows stand out from the counters.
            QFont bold = grid_->font();
            bold.setBold(true);
            label->setFont(bold);
        }
        grid_->setItem(r, 0, label);
        // Every value cell gets an empty item here, so Fill can call setText on item(r, 1) without
        // checking for null.
        auto* value = new QTableWidgetItem;
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid_->setItem(r, 1, value);
    }

    auto* footer = new QLabel(context_.Text(Row::GlobalStatisticsSince), this);
    footer->setGeometry(10, kHeadingHeight + 40 + gridH + 4, kClientW - 20, 22);
    footer->setAlignment(Qt::AlignCenter);
    footer->setStyleSheet("color: #606060;");

    const QFont buttonFont = context_.Font(0, context_.FontSize(18, 0), true);
    modeButton_ = OkButton(this, context_, buttonFont);
    // OkButton wires clicked to accept; removing that link lets this button switch modes without
    // closing the dialog.
    disconnect(modeButton_, &QPushButton::clicked, this, &QDialog::accept);
    // Keeps Enter from toggling the mode; the plain Ok button below takes focus instead.
    modeButton_->setDefault(false);
    modeButton_->setGeometry(5, height() - 85, kClientW - 10, 35);
    connect(modeButton_, &QPushButton::clicked, this, &TFormStat::ToggleMode);
    QPushButton* ok = OkButton(this, context_, buttonFont);
    ok->setGeometry(5, height() - 45, kClientW - 10, 35);
    ok->setFocus();

    // Must run after grid_ and modeButton_ exist, because Fill writes to both. global_ starts
    // false, so the first fill reads the local file.
    Fill();
    AnnounceOpening(this, context_);
}

void TFormStat::Fill() {
    std::optional<StatisticsCounters> counters;
    if (global_) {
        // The wait cursor covers a call to the service that may block. With no source set,
        // counters stays nullopt and the no-connection message is shown.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (source_) counters = source_();
        QApplication::restoreOverrideCursor();
    } else {
        // A local file that cannot be read gives nullopt, which shows the invalid-file message in
        // row 0.
        counters = ReadStatistics(context_.gameFolder);
    }
    const QString missing =
        global_ ? context_.Text(Row::NoConnection) : context_.Text(Row::StatisticsFileInvalid);
    const std::vector<QString> values = StatisticsValues(counters, missing);
    // values always holds kRows entries, so the index stays in range.
    for (int r = 0; r < kRows; ++r) grid_->item(r, 1)->setText(values[static_cast<std::size_t>(r)]);
    // A message in row 1 needs the whole width.
    if (!counters)
        grid_->setSpan(0, 0, 1, 2);
    else if (grid_->columnSpan(0, 0) > 1)
        grid_->setSpan(0, 0, 1, 1);
    // The spanned cell shows item (0, 0), so the message goes there. When counters return after a
    // toggle, the label of the first row is put back.
    if (!counters)
        grid_->item(0, 0)->setText(values[0]);
    else
        grid_->item(0, 0)->setText(context_.Text(Row::FirstStatisticsLine));
    // The button names the other mode, the one a click switches to.
    modeButton_->setText(context_.Text(global_ ? Row::ShowLocalStatistics : Row::ShowGlobalStatistics));
    update();
}

void TFormStat::ToggleMode() {
    global_ = !global_;
    Fill();
}

// Draws the heading, then a 40-pixel title band in dark red just under it. The title depends on
// global_, so Fill's update call repaints it after each toggle.
void TFormStat::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintHeading(p, kClientW, context_.Text(Row::Statistics),
                 context_.Font(0, context_.FontSize(24, 0), true));
    QFont font = context_.Font(1, context_.FontSize(20, 1), true);
    p.setFont(font);
    p.setPen(QColor(0x800000));
    p.drawText(QRect(0, kHeadingHeight, kClientW, 40), Qt::AlignCenter,
               context_.Text(global_ ? Row::GlobalStatisticsTitle : Row::LocalStatisticsTitle));
}

// Blocks until the dialog is closed; the dialog is destroyed on return.
void OpenStatistics(QWidget* parent, const DialogContext& context, GlobalStatisticsSource global) {
    TFormStat dialog(parent, context, std::move(global));
    dialog.exec();
}

} // namespace quor
