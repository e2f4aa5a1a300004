/*
 * Shows and drives the auction: a 5 by 7 grid of bid buttons, a full-width pass and an Ok button,
 * beside a picture of the calls so far. The buttons are built twice, as desktop push buttons and
 * as card-style buttons, and only the set of the chosen design is shown. Clicks only pass the call
 * on to the Table; the buttons, the picture and the mark change only when Refresh runs and reads
 * the table's controls. Arrow keys move the focus by button geometry through Neighbour, and
 * closing waits for the table's consent.
 */
#include "ui/dialogs/AuctionDialog.h"
#include "ui/PhraseRows.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "core/Seats.h"
#include "core/Table.h"
#include "ui/Pictures.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/widgets/CardsButton.h"

#include "ui/widgets/DialogFrame.h"

namespace quor {
namespace {

constexpr int kPictureW = 201;
constexpr int kPictureH = 235;
constexpr int kRuleY = 55;
constexpr int kRowH = 30;
constexpr int kShownLaps = 6;
// The seat pictures at the top of the four columns, seats 1..4.
constexpr int kColumnX[4] = {6, 55, 105, 155};
// Indexed by column, so column 0 (seat 1) shows GWest, lined up with kColumnX.
const char* const kSeatPictures[4] = {"GWest", "GNorth", "GEast", "GSouth"};

// Five strains of 60 make the 300-pixel grid; seven levels of 35 plus the pass row give 280, the
// dialog's height.
constexpr int kBidW = 60;
constexpr int kBidH = 35;

// Scans from the last lap down and returns the first lap that holds any seat's call, or 0 when
// nobody has called yet.
int LastUsedLap(const TGameState& g) {
    for (int lap = kLaps; lap >= 1; --lap)
        for (int seat = 1; seat <= 4; ++seat)
            if (g.Bids[seat][lap] != kNoCall) return lap;
    return 0;
}

QFont CallFont(const QString& family) {
    QFont font = DialogFont(family);
    font.setPixelSize(17);
    font.setBold(true);
    return font;
}

// Draws nothing for codes that are neither the pass nor a bid. A suit bid is laid out as the level
// digit, one pixel, then the suit icon, with the pair centred as a unit in the cell; a no-trump
// bid is one centred string.
void DrawCall(QPainter& p, const QRect& cell, int code, int language, const QString& family) {
    if (code == kPass) {
        QFont font = CallFont(family);
        font.setPixelSize(14);
        p.setFont(font);
        p.setPen(QColor(0x40, 0x40, 0x40));
        p.drawText(cell, Qt::AlignCenter, DialogText(Row::Pass, language));
        return;
    }
    if (!IsBid(code)) return;
    p.setFont(CallFont(family));
    const QString level = QString::number(BidLevel(code));
    const QFontMetrics metrics(p.font());
    const char strain = BidStrain(code);
    if (strain == kNoTrump) {
        const QString text = level + DialogText(Row::NoTrump, language);
        p.setPen(QColor(0x00, 0x00, 0x80));
        p.drawText(cell, Qt::AlignCenter, text);
        return;
    }
    const QImage icon = SuitIcon(strain, false);
    const int digitW = metrics.horizontalAdvance(level);
    const int total = digitW + 1 + icon.width();
    const int x = cell.left() + (cell.width() - total) / 2;
    p.setPen(IsRedSuit(strain) ? QColor(0xD0, 0x00, 0x00) : Qt::black);
    p.drawText(QRect(x, cell.top(), digitW + 2, cell.height()), Qt::AlignVCenter | Qt::AlignLeft, level);
    const QRect iconRect(x + digitW + 1, cell.top() + (cell.height() - icon.height()) / 2, icon.width(),
                         icon.height());
    // On a dense screen the larger icon, brought down, is sharper than the small one enlarged.
    const QImage large = p.device()->devicePixelRatioF() > 1 ? SuitIcon(strain, true) : QImage();
    p.drawImage(iconRect, large.isNull() ? icon : large);
}

// The gold frame on a dark rim that the table draws round a chosen card,
// here round a button; clicks go through to the button.
class CallMark : public QWidget {
  public:
    explicit CallMark(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

  protected:
    // Two strokes on the same rounded rectangle: the 5-pixel dark stroke leaves a 1-pixel rim on
    // each side of the 3-pixel gold one. The 2.5 inset keeps the wide stroke inside the widget.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF frame = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
        p.setPen(QPen(QColor(0x30, 0x20, 0x00), 5));
        p.drawRoundedRect(frame, 4, 4);
        p.setPen(QPen(QColor(0xFF, 0xD7, 0x00), 3));
        p.drawRoundedRect(frame, 4, 4);
    }
};

// Counts every non-empty call cell; Refresh compares this count with the one taken at marking time
// to tell that a new call was made.
int CallsMade(const TGameState& g) {
    int calls = 0;
    for (int seat = 1; seat <= 4; ++seat)
        for (int lap = 1; lap <= kLaps; ++lap) calls += g.Bids[seat][lap] != kNoCall ? 1 : 0;
    return calls;
}

} // namespace

int FirstShownLap(const TGameState& g) {
    const int last = LastUsedLap(g);
    // Example: with calls up to lap 9 it returns 9 - 6 + 1 = 4, so laps 4..9 are shown; with 6
    // laps or fewer it returns lap 1.
    return last <= kShownLaps ? 1 : last - kShownLaps + 1;
}

QImage DrawAuctionTable(const TGameState& g, int language, const QString& family, qreal ratio) {
    // The image is ratio times the logical size, and setting the device pixel ratio lets all the
    // painting below use the 201 x 235 logical coordinates.
    QImage image(QSize(kPictureW, kPictureH) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (int column = 0; column < 4; ++column) {
        const QImage seat = OwnImage("png", kSeatPictures[column]);
        if (!seat.isNull()) p.drawImage(kColumnX[column], (kRuleY - seat.height()) / 2, seat);
    }
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.drawLine(2, kRuleY, kPictureW - 3, kRuleY);
    // Faint column rules make the laps easy to follow across.
    p.setPen(QPen(QColor(0xD8, 0xD8, 0xD8), 1));
    for (int column = 1; column < 4; ++column)
        p.drawLine(kColumnX[column] - 4, kRuleY + 3, kColumnX[column] - 4, kPictureH - 3);

    const int first = FirstShownLap(g);
    for (int row = 0; row < kShownLaps; ++row) {
        const int lap = first + row;
        // Laps past kLaps are left blank rather than read.
        if (lap > kLaps) break;
        for (int seat = 1; seat <= 4; ++seat) {
            // Cells are 50 wide and 30 high, one row per lap under the rule.
            const QRect cell(kColumnX[seat - 1] - 5, kRuleY + 1 + row * kRowH, 50, kRowH);
            DrawCall(p, cell, g.Bids[seat][lap], language, family);
        }
    }
    return image;
}

TFormTorg::TFormTorg(QWidget* parent, Table& table, int language, bool cardStyle, const QString& fontName,
                     bool newButtons)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      table_(table), language_(language), cardStyle_(cardStyle), fontName_(fontName),
      newButtons_(newButtons) {
    setWindowTitle(DialogText(Row::Trade, language));
    SetNoBorderIcons(this);
    setFixedSize(510, 280);
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (cardStyle) {
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::black);
        setPalette(pal);
    }
    // Both sets are built, and every Refresh enables both alike, so the hidden set stays in step
    // with the one on show.
    BuildSet(false);
    BuildSet(true);
    // Only the set of the chosen design shows; both stay enabled alike.
    for (int set = 0; set < 2; ++set)
        for (QAbstractButton* b : buttons_[set]) b->setVisible((set == 1) == cardStyle);

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    panel->setGeometry(300, 0, 211, 245);
    image1_ = new QLabel(panel);
    image1_->setGeometry(5, 5, kPictureW, kPictureH);
    // Only the visible set gets the arrow-key filter.
    for (QAbstractButton* b : buttons_[cardStyle ? 1 : 0]) b->installEventFilter(this);
    // Created after the buttons, so as a later sibling it is stacked over them; MarkCall also
    // raises it.
    mark_ = new CallMark(this);
    Refresh();
}

bool TFormTorg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (button &&
            (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)) {
            if (QAbstractButton* next = Neighbour(button, key)) next->setFocus(Qt::TabFocusReason);
            // The arrow key is consumed even when there is no neighbour, so the button's own arrow
            // handling never runs.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QAbstractButton* TFormTorg::Neighbour(QAbstractButton* from, int key) const {
    // The nearest enabled button in that direction, straight lines first: the
    // grid of bids, the pass under it and "Ok" beside the pass.
    const QPointF origin = QRectF(from->geometry()).center();
    QAbstractButton* best = nullptr;
    double bestScore = 0;
    for (QAbstractButton* b : buttons_[cardStyle_ ? 1 : 0]) {
        if (b == from || !b->isEnabled()) continue;
        const QPointF d = QRectF(b->geometry()).center() - origin;
        double along = 0, across = 0;
        switch (key) {
        case Qt::Key_Left:
            along = -d.x(), across = d.y();
            break;
        case Qt::Key_Right:
            along = d.x(), across = d.y();
            break;
        case Qt::Key_Up:
            along = -d.y(), across = d.x();
            break;
        default:
            along = d.y(), across = d.x();
            break;
        }
        // Buttons level with or behind the current one are skipped.
        if (along <= 0.5) continue;
        // A wide button (pass) is reached from every column above it.
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            const QRect r = b->geometry();
            if (origin.x() >= r.left() && origin.x() <= r.right()) across = 0;
        }
        // Sideways distance counts three times, so a straight neighbour wins. For example, a
        // button 60 along and 35 across scores 165, while one 120 straight ahead scores 120 and is
        // chosen.
        const double score = along + 3 * std::abs(across);
        if (!best || score < bestScore) best = b, bestScore = score;
    }
    return best;
}

void TFormTorg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FocusUsefulButton();
}

void TFormTorg::FocusUsefulButton() {
    // After each call the lower bids close: keep the focus on a button that
    // can be pressed, "Ok" once the auction is over.
    QAbstractButton* ok = VisibleButton(0);
    QAbstractButton* pass = VisibleButton(kPass);
    QWidget* focused = focusWidget();
    // Once Ok is enabled, it takes the focus and becomes the default button, so Enter confirms the
    // end.
    if (ok->isEnabled()) {
        ok->setFocus(Qt::OtherFocusReason);
        if (auto* push = qobject_cast<QPushButton*>(ok)) push->setDefault(true);
        return;
    }
    // Otherwise the focus stays where it is while that widget can still be used; only a disabled
    // or hidden focus moves to the pass.
    if (focused && focused->isEnabled() && focused->isVisible() && focused != ok) return;
    if (pass->isEnabled()) pass->setFocus(Qt::OtherFocusReason);
}

QAbstractButton* TFormTorg::MakeBidButton(bool cardStyle) {
    // The standard set is the desktop's own buttons on the window colour; the
    // dialog theme shows the card-style set on black.
    if (cardStyle) return MakeDialogButton(this, true, newButtons_);
    // Every call can be made with the keyboard: Tab and the arrows move, Enter or Space calls.
    return new QPushButton(this);
}

void TFormTorg::BuildSet(bool cardStyle) {
    auto& set = buttons_[cardStyle ? 1 : 0];
    const QFont font = DialogFont(fontName_, 16, true);
    for (int level = 1; level <= 7; ++level)
        for (int strain = 0; strain < 5; ++strain) {
            // The button is stored under its bid code, so Button and Refresh index the set by code
            // directly.
            const int code = BidCodeOf(level, strain);
            QAbstractButton* b = MakeBidButton(cardStyle);
            b->setGeometry(strain * kBidW, (level - 1) * kBidH, kBidW, kBidH);
            b->setFont(font);
            if (strain == 4) {
                b->setText(QString::number(level) + " " + DialogText(Row::NoTrump, language_));
            } else {
                // The digit first, then the suit picture.
                b->setIcon(QPixmap::fromImage(SuitIcon(kStrainChars[strain], false)));
                b->setIconSize(QSize(20, 20));
                if (auto* face = qobject_cast<TJexCardsButton*>(b)) {
                    // The card face centres its caption: trailing blanks move the digit
                    // left, clear of the picture at the right end.
                    face->SetLayout(TJexCardsButton::GlyphRight);
                    b->setText(QString::number(level) + QString(6, ' '));
                } else {
                    b->setText(QString::number(level));
                    // Right-to-left puts the icon after the digit on a push button.
                    b->setLayoutDirection(Qt::RightToLeft);
                }
            }
            connect(b, &QAbstractButton::clicked, this, [this, code] { Call(code); });
            set[code] = b;
        }
    QAbstractButton* pass = MakeBidButton(cardStyle);
    pass->setGeometry(0, 7 * kBidH, 300, kBidH);
    pass->setFont(font);
    pass->setText(DialogText(Row::Pass, language_));
    connect(pass, &QAbstractButton::clicked, this, [this] { Call(kPass); });
    // Slot 36 is the pass and slot 0 is Ok; Button maps kPass and 0 to them.
    set[36] = pass;
    QAbstractButton* ok = MakeBidButton(cardStyle);
    ok->setGeometry(300, 7 * kBidH, 210, kBidH);
    ok->setFont(font);
    ok->setText(DialogText(Row::Ok, language_));
    connect(ok, &QAbstractButton::clicked, this, &TFormTorg::OkClick);
    set[0] = ok;
}

QAbstractButton* TFormTorg::Button(int code, bool cardStyle) const {
    const auto& set = buttons_[cardStyle ? 1 : 0];
    if (code == 0) return set[0];
    if (code == kPass) return set[36];
    if (IsBid(code)) return set[code];
    // Codes that are neither Ok, the pass nor a bid give null.
    return nullptr;
}

void TFormTorg::Refresh() {
    const TTableControls& c = table_.Controls();
    for (const auto& set : buttons_) {
        for (int code = 1; code <= kHighestBid; ++code) set[code]->setEnabled(c.BidEnabled[code]);
        set[36]->setEnabled(c.PassEnabled);
        set[0]->setEnabled(c.OkEnabled);
    }
    // Rebuilt at the widget's device pixel ratio on every refresh, and kept so that AuctionPicture
    // can return it.
    picture_ = DrawAuctionTable(table_.State(), language_, fontName_, devicePixelRatioF());
    image1_->setPixmap(QPixmap::fromImage(picture_));
    // The mark is dropped once any new call has been made since it was set, or when its button is
    // no longer enabled.
    if (markedCode_ != 0 &&
        (CallsMade(table_.State()) != callsWhenMarked_ || !VisibleButton(markedCode_)->isEnabled())) {
        markedCode_ = 0;
        mark_->hide();
    }
    FocusUsefulButton();
}

void TFormTorg::MarkCall(int code) {
    QAbstractButton* button = VisibleButton(code);
    // A missing or disabled button leaves any existing mark as it is.
    if (!button || !button->isEnabled()) return;
    markedCode_ = code;
    callsWhenMarked_ = CallsMade(table_.State());
    mark_->setGeometry(button->geometry());
    mark_->show();
    mark_->raise();
    button->setFocus(Qt::OtherFocusReason);
}

void TFormTorg::Call(int code) {
    // Nothing in the dialog changes here; the change shows on the next Refresh.
    table_.HumanCall(code);
}

void TFormTorg::OkClick() {
    // The game closes the dialog through its view once the auction is closed.
    table_.AuctionOkClick();
}

void TFormTorg::closeEvent(QCloseEvent* event) {
    // The table decides, and a refused close leaves the dialog open.
    if (!table_.AuctionDialogMayClose()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TFormTorg::reject() {
    // Escape is a close request like any other.
    if (table_.AuctionDialogMayClose()) QDialog::reject();
}

} // namespace quor
