#pragma once
// The "Attention" box: up to three lines in a large bold font, the third a
// link that opens with the desktop's handler when clicked.

#include <QDialog>

namespace quor {

class NoticeBox : public QDialog {
    Q_OBJECT
  public:
    NoticeBox(QWidget* parent, const QString& title, const QString& okText, const QString& line1,
              const QString& line2, const QString& link, bool newButtons);
    // The box's width for the widest line: wide texts get a margin of 50, any
    // other box is exactly 400 wide.
    static int BoxWidth(int widestLine, int labelLeft);
};

} // namespace quor
