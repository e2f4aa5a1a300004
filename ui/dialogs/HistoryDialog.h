#pragma once
// The history viewer: the intact history files on the left, the records of
// the chosen one in a grid on the right.

#include <QDialog>
#include <vector>

#include "storage/HistoryFile.h"
#include "ui/dialogs/DialogKit.h"

class QListWidget;
class QTableWidget;

namespace quor {

// The colours of the grid: themed or plain dialogs.
struct HistoryColours {
    QColor headingBackground, headingText, rowBackground, currentRow;
};
HistoryColours HistoryGridColours(bool themed, const QColor& windowColour);
// The text colour of a record by its kind; Local keeps the window text colour.
QColor HistoryKindColour(GameKind kind, const QColor& windowText);

class TFormHistory : public QDialog {
    Q_OBJECT
  public:
    TFormHistory(QWidget* parent, const DialogContext& context);

    QListWidget* FileList() const { return ListBox1; }
    QTableWidget* Grid() const { return StringGrid1; }
    // The history file shown in the grid; 0 when there is none.
    int ShownFile() const { return shownFile_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void ListBox1Click();
    void FillGrid(int fileNumber);

    DialogContext context_;
    std::vector<HistoryFileEntry> files_;
    int shownFile_ = 0;
    QListWidget* ListBox1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
};

void OpenHistory(QWidget* parent, const DialogContext& context);

} // namespace quor
