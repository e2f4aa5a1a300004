/*
 * Shows a fixed-size modal dialog with the history files in a list on the left and the records of
 * the chosen file in a read-only seven-column grid on the right. The constructor reads the file
 * list once, selects its last entry and fills the grid for it. Later choices in the list reach
 * FillGrid through ListBox1Click, and FillGrid rereads the file by number each time. Every grid
 * item carries its record's kind in a custom role, which the row delegate reads to pick the text
 * colour. shownFile_ records which file the grid holds, and is 0 when reading gave no rows.
 */
#include "ui/dialogs/HistoryDialog.h"
#include "ui/PhraseRows.h"

#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace quor {
namespace {

// The dialog's fixed client width; the grid's width limit and the OK button are measured against
// it.
constexpr int kClientW = 790;
constexpr int kListW = 190;
// The grid starts 10 pixels past the list's width; with the list at x 5, this leaves a 5-pixel gap
// between them.
constexpr int kGridX = kListW + 10;
// One width per grid column, in the order of the headings set in the constructor; together they
// come to 555.
constexpr int kColumnWidths[7] = {45, 65, 210, 45, 55, 55, 80};
// Each grid item stores its record's GameKind here as an int, so the delegate can colour the text
// without seeing the record.
constexpr int kKindRole = Qt::UserRole + 1;

// Row colours drawn by hand: the current row is marked only when there is more
// than one record, and each record keeps the colour of its kind.
class HistoryRowDelegate : public QStyledItemDelegate {
  public:
    HistoryRowDelegate(QTableWidget* grid, HistoryColours colours)
        : QStyledItemDelegate(grid), grid_(grid), colours_(colours) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // With a single record, that row is current but is still drawn on the plain row
        // background.
        const bool current = index.row() == grid_->currentRow() && grid_->rowCount() > 1;
        p->fillRect(option.rect, current ? colours_.currentRow : colours_.rowBackground);
        // FillGrid sets this role on every cell, so all seven cells of a record share one text
        // colour.
        const GameKind kind = static_cast<GameKind>(index.data(kKindRole).toInt());
        p->setPen(HistoryKindColour(kind, grid_->palette().color(QPalette::WindowText)));
        p->setFont(option.font);
        // Column 2 holds the player and is left-aligned; every other column is centred.
        const int align = index.column() == 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
        p->drawText(option.rect.adjusted(3, 0, -3, 0), align, index.data().toString());
    }

  private:
    QTableWidget* grid_;
    HistoryColours colours_;
};

} // namespace

// Returns heading background, heading text, row background and current-row colour in that order;
// the plain set uses the window colour as row background.
HistoryColours HistoryGridColours(bool themed, const QColor& windowColour) {
    if (themed) return {QColor(0x8800E2), QColor(0xFFFF00), QColor(0xE3B9FF), QColor(0xFFFFB4)};
    return {QColor(0xE6E6FF), QColor(0x800000), windowColour, QColor(0xFFCCCC)};
}

// Any kind without its own case, Local included, reaches the final return and keeps the caller's
// text colour.
QColor HistoryKindColour(GameKind kind, const QColor& windowText) {
    switch (kind) {
    case GameKind::Account:
        return QColor(0xFF0000);
    case GameKind::Network:
        return QColor(0x008000);
    case GameKind::Tournament:
        return QColor(0x0000FF);
    case GameKind::Local:
        break;
    }
    return windowText;
}

TFormHistory::TFormHistory(QWidget* parent, const DialogContext& context)
    : QDialog(parent), context_(context) {
    setWindowTitle(context_.Text(Row::History));
    // The list and grid span heading+5 to heading+415, and the button spans heading+425 to
    // heading+460, which leaves 5 pixels below it.
    setFixedSize(kClientW, kHeadingHeight + 420 + 45);
    const QFont font = context_.Font(1, context_.FontSize(13, 1));

    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(5, kHeadingHeight + 5, kListW, 410);
    ListBox1->setFont(font);

    int gridW = 2;
    for (int w : kColumnWidths) gridW += w;
    StringGrid1 = new QTableWidget(0, 7, this);
    // Worked: 555 + 2 = 557, plus 18 gives 575; the room left is 790 − 200 − 5 = 585, so the grid
    // is 575 wide.
    StringGrid1->setGeometry(kGridX, kHeadingHeight + 5, std::min(gridW + 18, kClientW - kGridX - 5), 410);
    StringGrid1->setFont(font);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With selection off, the only current-row marking is what the delegate paints.
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setShowGrid(true);
    const RowKey headings[7] = {Row::Time,   Row::Date,   Row::Player, Row::Games,
                                Row::Result, Row::Rating, Row::Type};
    QStringList titles;
    for (RowKey key : headings) titles << context_.Text(key);
    StringGrid1->setHorizontalHeaderLabels(titles);
    for (int c = 0; c < 7; ++c) StringGrid1->setColumnWidth(c, kColumnWidths[c]);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Narrow columns: the headings are written smaller than the rows so that they fit.
    QFont headingFont = context_.Font(1, context_.FontSize(11, 1));
    StringGrid1->horizontalHeader()->setFont(headingFont);
    const HistoryColours colours =
        HistoryGridColours(context_.settings.DialogTheme, palette().color(QPalette::Window));
    StringGrid1->horizontalHeader()->setStyleSheet(
        QString("QHeaderView::section { background: %1; color: %2; border: 1px solid #A0A0A0; padding: 0px; "
                "font-weight: normal; }")
            .arg(colours.headingBackground.name(), colours.headingText.name()));
    // The delegate is parented to the grid and is deleted with it.
    StringGrid1->setItemDelegate(new HistoryRowDelegate(StringGrid1, colours));
    // The whole viewport repaints on each change of current cell, so the old row loses its marking
    // and the new row gains it.
    connect(StringGrid1, &QTableWidget::currentCellChanged, StringGrid1->viewport(),
            qOverload<>(&QWidget::update));

    files_ = ListHistoryFiles(context_.gameFolder);
    // With no files, the list shows one disabled placeholder, and the grid stays empty with
    // shownFile_ at 0.
    if (files_.empty()) {
        auto* none = new QListWidgetItem(context_.Text(Row::NoHistoryFiles), ListBox1);
        none->setFlags(Qt::NoItemFlags);
    } else {
        for (const HistoryFileEntry& file : files_) {
            // "File I0001 dd.mm.yyyy", the word in the language of the window.
            const QString label = QString::fromStdString(file.label);
            // Only the part of the stored label from its first 'I' onward is kept, prefixed with
            // the translated word.
            new QListWidgetItem(context_.Text(Row::HistoryFileLabel) + label.mid(label.indexOf('I')),
                                ListBox1);
        }
        // The currentRowChanged connection is made only after this selection, so the grid is
        // filled directly here rather than through ListBox1Click.
        ListBox1->setCurrentRow(static_cast<int>(files_.size()) - 1);
        FillGrid(files_.back().number);
    }
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TFormHistory::ListBox1Click);

    QPushButton* ok = OkButton(this, context_, context_.Font(0, context_.FontSize(20, 0), true));
    ok->setGeometry(5, kHeadingHeight + 425, kClientW - 10, 35);
    AnnounceOpening(this, context_);
}

void TFormHistory::ListBox1Click() {
    const int row = ListBox1->currentRow();
    // Rejects -1 from a cleared list and the placeholder row, which has no entry in files_.
    if (row < 0 || row >= static_cast<int>(files_.size())) return;
    FillGrid(files_[static_cast<std::size_t>(row)].number);
}

void TFormHistory::FillGrid(int fileNumber) {
    // Re-verified at every choice: a file damaged since the list was made shows no rows.
    const std::vector<HistoryRow> rows = ReadHistoryRows(context_.gameFolder, fileNumber);
    // A file that reads as empty counts as not shown.
    shownFile_ = rows.empty() ? 0 : fileNumber;
    // clearContents keeps the headings; the row count is then set to the number of records.
    StringGrid1->clearContents();
    StringGrid1->setRowCount(static_cast<int>(rows.size()));
    const RowKey kindWords[4] = {Row::Local, Row::Net, Row::Account, Row::Tourney};
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const HistoryRow& row = rows[static_cast<std::size_t>(r)];
        // The index follows the order of kindWords; Local and any other kind map to 0.
        const int kindIndex = row.Kind == GameKind::Network      ? 1
                              : row.Kind == GameKind::Account    ? 2
                              : row.Kind == GameKind::Tournament ? 3
                                                                 : 0;
        const QString cells[7] = {QString::fromStdString(row.Time),   QString::fromStdString(row.Date),
                                  QString::fromStdString(row.Player), QString::fromStdString(row.Games),
                                  QString::fromStdString(row.Result), QString::fromStdString(row.Rating),
                                  context_.Text(kindWords[kindIndex])};
        for (int c = 0; c < 7; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setData(kKindRole, static_cast<int>(row.Kind));
            StringGrid1->setItem(r, c, item);
        }
    }
    // The last record becomes current, and the view scrolls to the end so that it is visible.
    if (!rows.empty()) StringGrid1->setCurrentCell(static_cast<int>(rows.size()) - 1, 0);
    StringGrid1->scrollToBottom();
}

// Draws the heading in the kHeadingHeight band that every child's geometry leaves free at the top.
void TFormHistory::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintHeading(p, kClientW, context_.Text(Row::History), context_.Font(0, context_.FontSize(24, 0), true));
}

// Runs modally on the stack; the dialog is destroyed when exec returns.
void OpenHistory(QWidget* parent, const DialogContext& context) {
    TFormHistory dialog(parent, context);
    dialog.exec();
}

} // namespace quor
