/*
 * Lays out a fixed-size notice by hand. Each non-empty line becomes a label, stacked 34 pixels
 * apart. The widest line sets the width through BoxWidth, and one OK button below accepts.
 */
#include "ui/NoticeBox.h"
#include "ui/widgets/CardsButton.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace quor {
namespace {

constexpr int kLabelLeft = 10;
constexpr int kLineHeight = 34;

} // namespace

int NoticeBox::BoxWidth(int widestLine, int labelLeft) {
    const int sum = widestLine + labelLeft;
    // Example: a widest line of 300 plus a left margin of 10 is 310, which is under 350, so the
    // width is 400. A sum of 360 gives 410.
    return sum >= 350 ? sum + 50 : 400;
}

NoticeBox::NoticeBox(QWidget* parent, const QString& title, const QString& okText, const QString& line1,
                     const QString& line2, const QString& link, bool newButtons)
    : QDialog(parent) {
    setWindowTitle(title);
    QFont font("Comic Sans MS");
    font.setPixelSize(20);
    font.setBold(true);
    const QFontMetrics metrics(font);
    int widest = 0;
    int y = 12;
    const auto addLine = [&](const QString& text, bool isLink) {
        if (text.isEmpty()) return; // empty lines are hidden
        auto* label = new QLabel(this);
        label->setFont(font);
        if (isLink) {
            label->setText("<a href=\"" + text.toHtmlEscaped() + "\">" + text.toHtmlEscaped() + "</a>");
            label->setOpenExternalLinks(true);
            label->setCursor(Qt::PointingHandCursor);
        } else {
            label->setText(text);
        }
        label->adjustSize();
        label->move(kLabelLeft, y);
        y += kLineHeight;
        // The width is measured on the plain text, not on the link's HTML, using the labels' font.
        widest = std::max(widest, metrics.horizontalAdvance(text));
    };
    addLine(line1, false);
    addLine(line2, false);
    addLine(link, true);
    const int w = BoxWidth(widest, kLabelLeft);
    auto* ok = new TJexCardsButton(okText, this);
    ok->SetNata(newButtons);
    StyleCardsButton(ok, DRed, Qt::white);
    ok->setGeometry(5, y + 8, w - 10, 30);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Example: with three lines, y ends at 114, the button spans 122 to 152, and the box is 160
    // high.
    setFixedSize(w, y + 46);
}

} // namespace quor
