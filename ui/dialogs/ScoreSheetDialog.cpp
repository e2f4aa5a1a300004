#include "ui/dialogs/ScoreSheetDialog.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>

#include "core/SeriesServices.h"
#include "ui/dialogs/DialogSupport.h"

namespace quor {
namespace {

constexpr int kWidth = 450;
constexpr int kHeadingH = 64;
constexpr int kLineH = 30;
constexpr int kFirstLineY = kHeadingH + 14;

} // namespace

TCount GenCountValues(const TGameState& g, IOnlineServices& online) {
    ScoreSheetContext context;
    if (g.AccountMode == 3) {
        context.accountCycleDeals = online.AccountCycleDeals();
        context.accountRating = online.AccountRating();
    }
    if (g.IsTournamentTable()) {
        const PlayerTotals entry = online.TourneyEntry();
        context.entryScore = entry.score;
        context.entryRating = entry.rating;
    }
    return FillScoreSheet(g, context);
}

TFormCount::TFormCount(QWidget* parent, const TCount& count, const QString& playerName, int language,
                       const QString& fontName)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), fontName_(fontName) {
    setWindowTitle(DialogText(RowA(404), language) + ":  " + playerName);
    heading_ = DialogText(RowB(20), language);
    const int height = kFirstLineY + 7 * kLineH + 16 + 34 + 10;
    setFixedSize(kWidth, height);
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xF4, 0xEE, 0xDC));
    setPalette(pal);

    const RowKey labels[7] = {RowB(8), RowB(9), RowB(21), RowB(22), RowB(23), RowB(24), RowB(25)};
    const std::string* texts[7] = {&count.Count_KonAll, &count.Count_KonCur, &count.Count_ScoBeg,
                                   &count.Count_ScoCur, &count.Count_ScoAll, &count.Count_ReiBeg,
                                   &count.Count_ReiCur};
    QFont font = DialogFont(fontName);
    font.setPixelSize(17);
    QFont bold = font;
    bold.setBold(true);
    for (int k = 0; k < 7; ++k) {
        const int y = kFirstLineY + k * kLineH;
        auto* label = new QLabel(DialogText(labels[k], language), this);
        label->setFont(font);
        label->setGeometry(16, y, 320, kLineH);
        label->setStyleSheet("color: #102060;");
        values_[k] = new QLabel(QString::fromStdString(*texts[k]), this);
        values_[k]->setFont(bold);
        values_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        values_[k]->setGeometry(kWidth - 116, y, 100, kLineH);
        values_[k]->setStyleSheet("color: #800000;");
    }
    ok_ = MakeDialogButton(this, false);
    ok_->setGeometry(kWidth / 2 - 60, height - 44, 120, 34);
    ok_->setFont(bold);
    ok_->setText(DialogText(RowA(26), language));
    connect(ok_, &QAbstractButton::clicked, this, &QDialog::accept);
}

QString TFormCount::Value(int k) const {
    return k >= 0 && k < 7 ? values_[k]->text() : QString();
}

void TFormCount::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    PaintPlainHeading(p, kWidth, heading_, fontName_);
    // Thin rules between the lines keep label and value together.
    p.setPen(QColor(0xD8, 0xCC, 0xA8));
    for (int k = 1; k < 7; ++k) {
        const int y = kFirstLineY + k * kLineH;
        p.drawLine(12, y, kWidth - 12, y);
    }
}

} // namespace quor
