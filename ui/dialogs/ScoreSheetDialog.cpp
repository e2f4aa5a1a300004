/*
 * Builds and shows the general score sheet. GenCountValues gathers the online numbers into a
 * TCount, and TFormCount lays that out as seven label-and-value lines under a heading in one of
 * four designs. The constructor fixes the size, line height and heading height from the design's
 * pictures. paintEvent reuses headingH_ and lineH_ for the heading and the rules, so these must
 * agree with the label positions.
 */
#include "ui/dialogs/ScoreSheetDialog.h"
#include "ui/PhraseRows.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "core/SeriesServices.h"
#include "ui/dialogs/DialogSupport.h"

namespace quor {
namespace {

constexpr int kPlainWidth = 450;
constexpr int kRibbonWidth = 610;
constexpr int kLineH = 30;

} // namespace

// The online services are asked only for what the table uses: rating numbers only in rated account
// mode, and entry score and rating only at a tournament table; otherwise those context fields keep
// their defaults.
TCount GenCountValues(const TGameState& g, IOnlineServices& online) {
    ScoreSheetContext context;
    if (g.AccountMode == kAccountRated) {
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
                       const QString& fontName, bool newButtons, DialogDesignPictures design)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), design_(std::move(design)),
      fontName_(fontName) {
    setWindowTitle(DialogText(Row::Player, language) + ":  " + playerName);
    heading_ = DialogText(Row::GameInformation, language);
    const int choice = design_.choice;
    const bool themed = choice == 4 && !design_.background.isNull();
    // The heading of each design: plain bar, the module's 48-pixel heading, the ribbon, the themed sheet.
    int width = choice == 3 ? kRibbonWidth : kPlainWidth;
    headingH_ = 64;
    if (themed) {
        width = design_.background.width();
        headingH_ = 76;
    } else if ((choice == 2 || choice == 3) && !design_.heading.isNull()) {
        width = std::max(width, design_.heading.width());
        headingH_ = design_.heading.height();
    }
    const int firstLineY = headingH_ + 14;
    // Seven lines, then a margin, the button height and a bottom margin. For example, a plain
    // heading of 64 starts the lines at 78 and makes the sheet 78 + 210 + 60 = 348 pixels tall.
    int height = firstLineY + 7 * kLineH + 16 + 34 + 10;
    if (themed) {
        // Take a 500-pixel themed sheet with the 76-pixel heading: the lines start at 90 and each
        // gets (500 - 90 - 70) / 7 = 48 pixels, never less than 30.
        height = std::max(height, design_.background.height());
        // The lines share the themed sheet instead of crowding under its heading.
        lineH_ = std::max(kLineH, (height - firstLineY - 70) / 7);
    }
    setFixedSize(width, height);
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, themed ? QColor(0x30, 0x10, 0x50) : QColor(0xF4, 0xEE, 0xDC));
    setPalette(pal);

    const RowKey labels[7] = {Row::DealNumber,   Row::DealInCycle,       Row::InitialScore,
                              Row::CurrentScore, Row::GeneralScoreLabel, Row::InitialRating,
                              Row::CurrentRating};
    const std::string* texts[7] = {&count.Count_KonAll, &count.Count_KonCur, &count.Count_ScoBeg,
                                   &count.Count_ScoCur, &count.Count_ScoAll, &count.Count_ReiBeg,
                                   &count.Count_ReiCur};
    const QFont font = DialogFont(fontName, 17);
    const QFont bold = DialogFont(fontName, 17, true);
    const int margin = themed ? 28 : 16;
    for (int k = 0; k < 7; ++k) {
        const int y = firstLineY + k * lineH_;
        auto* label = new QLabel(DialogText(labels[k], language), this);
        label->setFont(font);
        label->setGeometry(margin, y, width - 2 * margin - 100, lineH_);
        label->setStyleSheet(themed ? "color: #FFF4D0;" : "color: #102060;");
        values_[k] = new QLabel(QString::fromStdString(*texts[k]), this);
        values_[k]->setFont(bold);
        values_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        values_[k]->setGeometry(width - margin - 100, y, 100, lineH_);
        values_[k]->setStyleSheet(themed ? "color: #FFE060;" : "color: #800000;");
    }
    ok_ = MakeDialogButton(this, themed, newButtons);
    // A centred 120-pixel button, 44 pixels above the bottom, or 6 more on the themed sheet.
    ok_->setGeometry(width / 2 - 60, height - 44 - (themed ? 6 : 0), 120, 34);
    ok_->setFont(bold);
    ok_->setText(DialogText(Row::Ok, language));
    connect(ok_, &QAbstractButton::clicked, this, &QDialog::accept);
    // The themed design's icon turns at its own pace; the other designs have none.
    if (themed) new AnimatedDialogIcon(this, design_, IconAnimationOf("Count"));
}

// An index outside 0 to 6 gives an empty string rather than touching the array.
QString TFormCount::Value(int k) const {
    return k >= 0 && k < 7 ? values_[k]->text() : QString();
}

void TFormCount::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    const bool themed = design_.choice == 4 && !design_.background.isNull();
    // Design 1, or a missing heading picture outside the themed design, falls back to the plain
    // heading bar.
    if (design_.choice == 1 || (design_.heading.isNull() && !themed))
        PaintPlainHeading(p, width(), heading_, fontName_);
    else
        PaintDialogDesign(p, design_, heading_);
    // Thin rules between the lines keep label and value together.
    p.setPen(themed ? QColor(255, 255, 255, 70) : QColor(0xD8, 0xCC, 0xA8));
    const int margin = themed ? 24 : 12;
    for (int k = 1; k < 7; ++k) {
        // Rules start at k = 1, so each falls on the top edge of line k and none sits above the
        // first line.
        const int y = headingH_ + 14 + k * lineH_;
        p.drawLine(margin, y, width() - margin, y);
    }
}

} // namespace quor
