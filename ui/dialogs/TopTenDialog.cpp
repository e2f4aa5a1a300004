/*
 * Shows the top ten rows on a scroll picture that is drawn once into picture_. paintEvent then
 * paints that picture under the heading of the chosen dialog design, all scaled by scale_. Two GIF
 * movies and the Ok button sit below the picture in the same scaled coordinates. Both movies stop
 * on Ok or Escape. OpenTopTen picks the local or network roster, reports an unreadable file in a
 * message box, and otherwise runs the dialog modally.
 */
#include "ui/dialogs/TopTenDialog.h"
#include "ui/PhraseRows.h"

#include <algorithm>
#include <cmath>

#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMovie>
#include <QPainter>
#include <QPushButton>

#include "res/OwnPictures.h"
#include "storage/RosterFile.h"
#include "ui/Pictures.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/modules/DialogDesign.h"

namespace quor {
namespace {

// Size of the text picture, which is drawn at y = headingH_ in unscaled coordinates.
constexpr int kPictureW = 450;
constexpr int kPictureH = 570;

// Centres text between left and right. y is the top of the text; the ascent is added because
// drawText takes a baseline. For example, left 70, right 230 and a text 60 wide draw at x = 70 +
// (160 − 60) / 2 = 120.
void CentredAt(QPainter& p, const QString& text, int left, int right, int y) {
    const QFontMetrics metrics(p.font());
    p.drawText(left + (right - left - metrics.horizontalAdvance(text)) / 2, y + metrics.ascent(), text);
}

} // namespace

TFormTopTen::TFormTopTen(QWidget* parent, const DialogContext& context, const std::vector<TopTenRow>& rows)
    : QDialog(parent), context_(context) {
    setWindowTitle(context_.Text(Row::TopTen));
    const QFont formFont = context_.Font(1, context_.FontSize(24, 1));
    setFont(formFont);
    // Heading, picture, the animations under it and the button; drawn smaller
    // where the screen or the window that opens it is not high enough.
    // The heading of the chosen dialog design; its height moves everything under it.
    design_ = LoadDialogDesign(context_.settings, "TopTen", "TopTen", kPictureW, QSize(450, 90));
    // Design choices 2 and 3 with a loaded heading image use that image's height, so the whole
    // layout moves down with it.
    headingH_ = kHeadingHeight;
    if (design_.choice == 2 && !design_.heading.isNull()) headingH_ = design_.heading.height();
    if (design_.choice == 3 && !design_.heading.isNull()) headingH_ = design_.heading.height();
    const int top = headingH_;
    // Unscaled height is heading + 700 for the picture and the animation strip + 45 for the button
    // strip. FitScale shrinks this to fit the screen or the parent window.
    scale_ = FitScale(QSize(kPictureW, top + 700 + 45), parent);
    // Each coordinate of a layout rectangle is scaled and rounded separately, matching the p.scale
    // applied in paintEvent.
    const auto scaled = [this](QRect r) {
        return QRect(int(std::lround(r.x() * scale_)), int(std::lround(r.y() * scale_)),
                     int(std::lround(r.width() * scale_)), int(std::lround(r.height() * scale_)));
    };
    setFixedSize(scaled(QRect(0, 0, kPictureW, top + 700 + 45)).size());
    // The picture is kept at full size; scaling happens only when it is painted.
    DrawTextPicture(rows);

    // With menu animation off, both movies show their first frame and stay still.
    const bool moving = context_.settings.MenuAnimation;
    auto* animationLabel = new QLabel(this);
    animationLabel->setGeometry(scaled(QRect(50, top + 575, 240, 120)));
    animationLabel->setScaledContents(true);
    animation_ = new QMovie(OwnPicturePath("gif", "GTopTen"), QByteArray(), this);
    animation_->setCacheMode(QMovie::CacheAll); // frames can then be reached directly
    animationLabel->setMovie(animation_);
    auto* emblemLabel = new QLabel(this);
    emblemLabel->setGeometry(scaled(QRect(340, top + 565, 60, 75)));
    emblemLabel->setScaledContents(true);
    // The emblem depends on network mode.
    emblem_ = new QMovie(OwnPicturePath("gif", context_.settings.NetGame ? "GClubG" : "GClubF"), QByteArray(),
                         this);
    emblem_->setCacheMode(QMovie::CacheAll);
    emblemLabel->setMovie(emblem_);
    for (QMovie* movie : {animation_, emblem_}) {
        if (moving)
            movie->start();
        else
            movie->jumpToFrame(0);
    }

    QFont buttonFont = formFont;
    buttonFont.setBold(true);
    // The button font shrinks with the dialog but never below 8 pixels.
    if (scale_ < 1.0) buttonFont.setPixelSize(std::max(8, int(std::lround(buttonFont.pixelSize() * scale_))));
    QPushButton* ok = OkButton(this, context_, buttonFont);
    ok->setGeometry(scaled(QRect(5, top + 700 + 5, kPictureW - 10, 35)));
    // Stops both movies when Ok is pressed.
    connect(ok, &QPushButton::clicked, this, &TFormTopTen::StopAnimations);
    ok->setFocus();
    AnnounceOpening(this, context_);
}

void TFormTopTen::DrawTextPicture(const std::vector<TopTenRow>& rows) {
    picture_ = QImage(kPictureW, kPictureH, QImage::Format_ARGB32_Premultiplied);
    // Areas not covered by the scroll image take the dialog's window colour. The scroll itself is
    // optional.
    picture_.fill(palette().color(QPalette::Window));
    QPainter p(&picture_);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QImage scroll = OwnImage("png", "GSvitok");
    if (!scroll.isNull()) p.drawImage(0, 0, scroll);

    const int size = context_.FontSize(20, 1);
    // The line over the list keeps inside the scroll in every language.
    const QString over = context_.Text(context_.settings.NetGame ? Row::AboutLineNet : Row::AboutLine);
    QFont overFont = context_.Font(1, size, true);
    // Shrinks the font one pixel at a time until the line fits in 380 pixels (450 − 70) or the
    // size reaches 9.
    while (overFont.pixelSize() > 9 && QFontMetrics(overFont).horizontalAdvance(over) > kPictureW - 70)
        overFont.setPixelSize(overFont.pixelSize() - 1);
    p.setFont(overFont);
    p.setPen(QColor(0x800000));
    CentredAt(p, over, 0, kPictureW, 85);
    p.setFont(context_.Font(1, size));
    // The two column headers are centred over 70..230 and 250..400, 120 pixels down.
    CentredAt(p, context_.Text(Row::TopTen), 70, 230, 120);
    CentredAt(p, context_.Text(Row::Score), 250, 400, 120);
    const QFontMetrics metrics(p.font());
    for (const TopTenRow& row : rows) {
        // Rows are placed by rank, not by their order in the vector, 33 pixels apart. Rank 1 sits
        // at y 150 and rank 10 at y 447.
        const int y = 150 + 33 * (row.rank - 1);
        // The top three are drawn red, the rest dark blue.
        p.setPen(row.rank <= 3 ? QColor(0xFF0000) : QColor(0x000080));
        // The ranks end in one column so that "10." keeps clear of its name.
        const QString rank = QString("%1.").arg(row.rank);
        // Ranks end at x 89 and names start at 95. Scores end at x 380, trimmed of padding from
        // the roster.
        p.drawText(89 - metrics.horizontalAdvance(rank), y + metrics.ascent(), rank);
        p.drawText(95, y + metrics.ascent(), QString::fromStdString(row.name));
        const QString score = QString::fromStdString(row.score).trimmed();
        p.drawText(380 - metrics.horizontalAdvance(score), y + metrics.ascent(), score);
    }
}

void TFormTopTen::StopAnimations() {
    animation_->stop();
    emblem_->stop();
}

void TFormTopTen::keyPressEvent(QKeyEvent* event) {
    // Escape stops the movies before QDialog's default handling closes the dialog.
    if (event->key() == Qt::Key_Escape) StopAnimations();
    QDialog::keyPressEvent(event);
}

void TFormTopTen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // All drawing below uses unscaled coordinates.
    p.scale(scale_, scale_);
    if (design_.choice == 1) {
        PaintHeading(p, kPictureW, context_.Text(Row::TopTen),
                     context_.Font(0, context_.FontSize(24, 0), true));
    } else if (design_.choice == 4 && !design_.background.isNull()) {
        // The themed ground under the whole dialog, the scroll and the animations on it.
        p.drawImage(QRect(0, 0, kPictureW, headingH_ + 745), design_.background);
        if (!design_.overlay.isNull()) p.drawImage(0, 0, design_.overlay);
    } else {
        PaintDialogDesign(p, design_, context_.Text(Row::TopTen));
    }
    p.drawImage(0, headingH_, picture_);
}

void OpenTopTen(QWidget* parent, const DialogContext& context) {
    // In network mode the network roster is read, otherwise the local one.
    const std::filesystem::path path =
        context.gameFolder / (context.settings.NetGame ? kNetworkRosterName : kLocalRosterName);
    const std::optional<Lines> lines = ReadRoster(path);
    // An unreadable roster is reported with its full path and no dialog opens.
    if (!lines) {
        QMessageBox::critical(parent, context.Text(Row::GameName),
                              context.Text(Row::CannotFindFile) + " \"" +
                                  QString::fromStdString(path.string()) + "\"!");
        return;
    }
    TFormTopTen dialog(parent, context, TopTenRows(*lines));
    dialog.exec();
}

} // namespace quor
