/*
 * Shows the result of a finished game in two steps: PlanEndGame turns an EndGameResult into an
 * EndGamePlan (sound, animation, emblem, the text lines with size, colour and position, the medal
 * and the award), then TFormEndGame builds the dialog from that plan alone. The still part is
 * drawn once into a 450 x 570 text picture that each paint event puts under the heading, while the
 * animation, emblem and "Ok" button are child widgets to the right and below. ShowEndOfGame runs
 * the dialog modally on the stack.
 */
#include "ui/dialogs/EndGameDialog.h"
#include "ui/PhraseRows.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QPushButton>

#include "res/OwnPictures.h"
#include "ui/Pictures.h"

namespace quor {
namespace {

constexpr int kPictureW = 450;
constexpr int kPictureH = 570;
// The picture takes 450 of the client width; the remaining 140 on the right hold the animation (x
// 455) and the emblem (x 492).
constexpr int kClientW = 590;
// Lines are centred between these two x positions of the text picture.
constexpr int kTextLeft = 50;
constexpr int kTextRight = 400;

// QColor built from a QRgb ignores the alpha byte, so 0xRRGGBB gives an opaque colour.
QColor Rgb(unsigned rgb) {
    return QColor(static_cast<QRgb>(rgb));
}

// Draws `text` centred between `left` and `right` with its top at `y`; a text
// wider than the scroll is drawn smaller rather than over its edges.
void CentredText(QPainter& p, QFont font, const QString& text, int left, int right, int y,
                 const QColor& colour) {
    // Shrinks one pixel at a time, not below 10, until the text is at most 380 pixels wide; a text
    // still wider at 10 pixels is drawn anyway. The font is a copy, so the caller's stays as it
    // was.
    while (font.pixelSize() > 10 && QFontMetrics(font).horizontalAdvance(text) > kPictureW - 70)
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    const QFontMetrics metrics(font);
    // Example: left 50, right 400 and a 250-pixel text give x = 50 + (350 - 250) / 2 = 100. The
    // ascent is added because drawText takes the baseline, so `y` is the top of the letters.
    const int x = left + (right - left - metrics.horizontalAdvance(text)) / 2;
    p.setPen(colour);
    p.drawText(x, y + metrics.ascent(), text);
}

} // namespace

EndGamePlan PlanEndGame(const EndGameResult& r, const DialogContext& c) {
    EndGamePlan plan;
    // Place 1 is best, 2..10 good, and 0 or above 10 is a regret. An award of 0 or -1 shows
    // nothing.
    const bool best = r.place == 1;
    const bool good = r.place >= 2 && r.place <= 10;
    const bool rated = r.accountMode == 3;
    const bool awardShown = rated && r.award >= 1;
    const int ys[5] = {100, 175, 250, 325, 370};
    const int awardYs[5] = {80, 120, 160, 200, 240};
    // With an award the lines move up: a good result puts title, subtitle, result and remark at
    // 80, 120, 160 and 200 and the medal at 240, instead of 100, 175, 250, 325 and 370.
    const int* y = awardShown ? awardYs : ys;

    plan.sound = best ? "WFiBest" : good ? "WFiGood" : "WFiBads";
    plan.animation = best ? "GEndBest" : good ? "GEndGood" : "GEndBads";
    plan.restFrame = best ? 25 : good ? 24 : 3;
    plan.loops = !best && !good;
    // A rated series wins over a network table for the emblem.
    plan.emblem = rated ? "GClubB" : r.networkTable ? "GClubG" : "GClubF";

    const QString result = c.Text(Row::ResultLabel) + QString::number(r.score);
    if (best || good) {
        const QColor ink = best ? Rgb(0x800080) : Rgb(0x800000);
        plan.lines.push_back({c.Text(Row::Congratulations), 32, ink, y[0]});
        plan.lines.push_back({c.Text(best ? Row::BestResult : Row::GoodResult), 28, ink, y[1]});
        plan.lines.push_back({result, 28, Rgb(0x008000), y[2]});
        QString remark;
        // A good place always gets the top-ten remark; a best place picks by network table, rated
        // series, then offline, so a best place signed in but not rated gets no remark and only
        // three lines.
        if (good)
            remark = c.Text(Row::EnteredTopTen);
        else if (r.networkTable)
            remark = c.Text(Row::BecomeBachelor);
        else if (rated)
            remark = c.Text(Row::BecomeVicePresident);
        else if (r.accountMode == 1)
            remark = c.Text(Row::BecomeMaster);
        if (!remark.isEmpty()) plan.lines.push_back({remark, 22, ink, y[3]});
        plan.medalPlace = r.place;
        plan.medalY = y[4];
    } else {
        const QColor ink = Rgb(0x000080);
        plan.lines.push_back({c.Text(Row::OurRegrets), 32, ink, y[0]});
        plan.lines.push_back({c.Text(Row::ResultCouldBeBetter), 20, ink, y[1]});
        // A place above 10 is appended to the result; place 0 shows the score alone.
        const QString placed =
            r.place > 10 ? result + " ; " + c.Text(Row::PlaceLabel) + QString::number(r.place) : result;
        plan.lines.push_back({placed, 28, Rgb(0x008000), y[2]});
        plan.lines.push_back({c.Text(Row::NotInTopTen), 20, ink, y[3]});
    }
    plan.accountIcon = rated;
    if (awardShown) {
        // The award line sits at a fixed y of 360, under the moved-up lines.
        plan.awardLine = EndGameLine{c.Text(Row::YouGet) + " " + QString::number(r.award) + " " +
                                         c.Text(Row::Jexs) + "!!!",
                                     20, Rgb(0xFF0000), 360};
        plan.awardNumber = QString::number(r.award);
    }
    return plan;
}

TFormEndGame::TFormEndGame(QWidget* parent, const DialogContext& context, const EndGameResult& result)
    : QDialog(parent), context_(context), plan_(PlanEndGame(result, context)) {
    setWindowTitle(context_.Text(Row::GameCompleted));
    // The dialog lives on the stack in ShowEndOfGame, so closing it must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Height 64 + 570 + 45 = 679: the heading, the text picture and a row for the 35-pixel button
    // with 5 pixels above and below.
    setFixedSize(kClientW, kHeadingHeight + kPictureH + 45);
    DrawTextPicture();

    const bool moving = context_.settings.MenuAnimation;
    const int style = context_.settings.DialogStyle;
    const int animationTop = style == 3 ? 280 : style == 2 ? 240 : 220;
    auto* animationLabel = new QLabel(this);
    animationLabel->setGeometry(455, kHeadingHeight + animationTop, 100, 200);
    animation_ = new QMovie(OwnPicturePath("gif", plan_.animation), QByteArray(), this);
    animation_->setCacheMode(QMovie::CacheAll); // frames can then be reached directly
    animationLabel->setMovie(animation_);
    // Three cases: a looping animation just runs; a one-time one pauses once it reaches the rest
    // frame; without animation the rest frame is shown at once.
    if (moving && plan_.loops) {
        animation_->start();
    } else if (moving) {
        // Plays once and rests on its last picture.
        const int rest = plan_.restFrame;
        connect(animation_, &QMovie::frameChanged, this, [this, rest](int frame) {
            if (frame >= rest) animation_->setPaused(true);
        });
        animation_->start();
    } else {
        animation_->jumpToFrame(plan_.restFrame);
    }

    auto* emblemLabel = new QLabel(this);
    emblemLabel->setGeometry(492, kHeadingHeight + 40, 60, 75);
    emblem_ = new QMovie(OwnPicturePath("gif", plan_.emblem), QByteArray(), this);
    emblem_->setCacheMode(QMovie::CacheAll);
    emblemLabel->setMovie(emblem_);
    if (moving)
        emblem_->start();
    else
        emblem_->jumpToFrame(0);

    QPushButton* ok = OkButton(this, context_, context_.Font(0, context_.FontSize(20, 0), true));
    ok->setGeometry(5, kHeadingHeight + kPictureH + 5, kClientW - 10, 35);
    // This connection comes after OkButton's accept, so one click closes the dialog and then stops
    // both movies.
    connect(ok, &QPushButton::clicked, this, &TFormEndGame::OkClick);
    ok->setFocus();

    AnnounceOpening(this, context_);
    // The result's own sound follows the opening cue.
    context_.Play(plan_.sound.toStdString());
}

void TFormEndGame::keyPressEvent(QKeyEvent* event) {
    // Escape is swallowed; every other key, Enter on the default "Ok" included, goes on to
    // QDialog.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

void TFormEndGame::OkClick() {
    // The animations stop with the dialog.
    animation_->stop();
    emblem_->stop();
}

void TFormEndGame::DrawTextPicture() {
    picture_ = QImage(kPictureW, kPictureH, QImage::Format_ARGB32_Premultiplied);
    // The window colour shows wherever the scroll picture is missing or does not cover.
    picture_.fill(palette().color(QPalette::Window));
    QPainter p(&picture_);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QImage scroll = OwnImage("png", "GSvitok");
    if (!scroll.isNull()) p.drawImage(0, 0, scroll);

    if (plan_.medalPlace >= 1 && plan_.medalPlace <= 10) {
        const QImage medal = OwnImage("png", "GMedal");
        // The badge name is zero-padded to two digits: place 3 looks for "GPlace03". Without a
        // medal picture the area defaults to 104 x 140 and the badge is still drawn.
        const QImage badge = OwnImage("png", QString("GPlace%1").arg(plan_.medalPlace, 2, 10, QChar('0')));
        // Above an award line the medal is made smaller to stay clear of it.
        QRect area(173, plan_.medalY, medal.isNull() ? 104 : medal.width(),
                   medal.isNull() ? 140 : medal.height());
        // Example: medal top 240, award line at 360, so the limit is 356; a 104 x 140 medal would
        // end at 379, so h = 116, w = 104 * 116 / 140 = 86, and x = 173 + 9 = 182, keeping its
        // aspect and centre.
        if (plan_.awardLine && area.bottom() > plan_.awardLine->y - 4) {
            const int h = plan_.awardLine->y - 4 - plan_.medalY;
            const int w = area.width() * h / area.height();
            area = QRect(173 + (area.width() - w) / 2, plan_.medalY, w, h);
        }
        if (!medal.isNull()) p.drawImage(area, medal);
        if (!badge.isNull()) p.drawImage(area, badge);
    }
    for (const EndGameLine& line : plan_.lines)
        CentredText(p, context_.Font(1, line.height), line.text, kTextLeft, kTextRight, line.y, line.colour);

    if (plan_.awardLine) {
        const EndGameLine& line = *plan_.awardLine;
        // The coins are drawn before the texts, so the award number lands on top of them.
        p.drawImage(80, 405, OwnImage("png", "GJexs128"));
        p.drawImage(161, 380, OwnImage("png", "GJexsT128"));
        CentredText(p, context_.Font(1, line.height), line.text, kTextLeft, kTextRight, line.y, line.colour);
        // The number over the coin, its shadow first: one pixel down and right, every channel halved.
        const QFont big = context_.Font(1, 44, true);
        const QColor yellow(0xFF, 0xFF, 0x00);
        // The shadow is 0x7F, 0x7F, 0: drawn first one pixel right and down, then the yellow over
        // it.
        const QColor shadow(yellow.red() / 2, yellow.green() / 2, yellow.blue() / 2);
        CentredText(p, big, plan_.awardNumber, 162, 290, 411, shadow);
        CentredText(p, big, plan_.awardNumber, 161, 289, 410, yellow);
    }
    if (plan_.accountIcon) {
        const QImage icon = OwnImage("png", "Account48");
        if (!icon.isNull())
            // Kept above the title, which the award layout moves up.
            p.drawImage(QRect(358, std::min(70, plan_.lines.front().y - 34), 32, 32),
                        icon.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

void TFormEndGame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The heading is repainted on every paint event; only the picture below it was drawn once.
    PaintHeading(p, kClientW, context_.Text(Row::GameCompleted),
                 context_.Font(0, context_.FontSize(24, 0), true));
    p.drawImage(0, kHeadingHeight, picture_);
}

void ShowEndOfGame(QWidget* parent, const DialogContext& context, const EndGameResult& result) {
    // exec blocks until the dialog is closed, and the dialog is destroyed as this returns.
    TFormEndGame dialog(parent, context, result);
    dialog.exec();
}

} // namespace quor
