/*
 * Renders the tricks window as one 790 × 590 image. Each team has a 13 × 4 grid of card cells:
 * team 1 at the top, team 2 from y 283. A taken card is shown face up with its rank and suit in
 * the owner's grid, and as a crossed card in the other grid. Two score panels on the right list
 * six items per side in one shared font. TFormDiscard works out the points, booked at the end of a
 * deal or the running ones in play. It draws the image once, and paintEvent stretches it over the
 * scaled window.
 */
#include "ui/dialogs/TricksWindow.h"
#include "ui/PhraseRows.h"

#include <cmath>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <array>

#include "core/CardSets.h"
#include "core/Seats.h"
#include "core/Table.h"
#include "core/TricksWindowPoints.h"
#include "ui/Pictures.h"
#include "ui/dialogs/DialogSupport.h"

namespace quor {
namespace {

constexpr int kWidth = 790;
constexpr int kHeight = 590;
// Rows of the grids in suit order п к б ч.
constexpr char kRowSuits[4] = {kSpades, kClubs, kDiamonds, kHearts};
// Indexed by column − 1; column 5 is the ten, which DrawTakenCard narrows.
const char* const kRankLabels[13] = {"A", "K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2"};
// Panel origins lie right of the grids, which end at x 551.
constexpr QPoint kPanelOrigin[2] = {QPoint(565, 80), QPoint(565, 283)};

// For example, column 5 gives rank value 14 − 5 = 9, the ten, and row 3 gives diamonds.
CardCode CardAt(int column, int row) {
    // Column 1 is the ace (rank value 13), column 13 the two (rank value 1).
    return CardCode{RankCharOfValue(14 - column), kRowSuits[row - 1]};
}

// The card is drawn in both grids. The cross goes over the other team's copy at offset (3, 14).
// Only the owner's copy gets the rank label and the suit icon.
void DrawTakenCard(QPainter& p, int owner, int column, int row, const TricksWindowLook& look) {
    const QImage card = OwnImage("png", "VCard");
    const QImage cross = OwnImage("png", "VKrest");
    const int other = owner == 1 ? 2 : 1;
    const QPoint own = TricksCellOrigin(owner, column, row);
    const QPoint crossed = TricksCellOrigin(other, column, row);
    p.drawImage(own, card);
    p.drawImage(crossed, card);
    p.drawImage(crossed + QPoint(3, 14), cross);

    const char suit = kRowSuits[row - 1];
    QFont font = DialogFont(look.fontName);
    font.setPixelSize(36);
    // Two-digit ten is narrowed so that it stays inside its card.
    if (column == 5) font.setStretch(QFont::Condensed);
    p.setFont(font);
    // Rows 1 and 2 (spades, clubs) are black, rows 3 and 4 red.
    p.setPen(row <= 2 ? Qt::black : QColor(0xD0, 0x00, 0x00));
    const QRect label(own.x(), own.y() + 2, 42, 36);
    p.drawText(label, Qt::AlignHCenter | Qt::AlignTop, kRankLabels[column - 1]);
    QImage icon;
    // A module deck's icon is found by matching kDeckSuits. Without one, the own suit icon is
    // used, in its larger form when windowMode is not 1.
    for (int k = 0; k < 4; ++k)
        if (kDeckSuits[k] == suit) icon = look.deckSuitIcons[k];
    if (icon.isNull()) icon = SuitIcon(suit, look.windowMode != 1);
    p.drawImage(QRect(own + QPoint(11, 36), QSize(20, 20)), icon);
}

// Order matches ItemValues; index 5 is the total line, drawn white.
const RowKey kItemLabels[6] = {Row::Tricks, Row::Penalty, Row::Oners, Row::Koronki, Row::Slams, Row::All};

std::array<int, 6> ItemValues(const ScoreItems& items) {
    return {items.Tricks, items.Penalty, items.Oners, items.Koronki, items.Slams, items.All()};
}

// Height 24, less when a label and its value would run into each other (long
// labels of some languages, five-digit values).
QFont ItemFont(const DealScoreResult& points, const TricksWindowLook& look) {
    // Tries sizes 24 down to 14. If none fits, the loop leaves the font at 14. The limit of 170 is
    // the panel's line width (190 − 20). A line needs its label, a colon, an 8-pixel gap and its
    // value, checked for all 12 lines of both sides.
    QFont font = DialogFont(look.fontName);
    for (int size = 24; size >= 14; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        bool fits = true;
        for (const ScoreItems& items : {points.side1, points.side2}) {
            const std::array<int, 6> values = ItemValues(items);
            for (int k = 0; k < 6; ++k) {
                const int need = metrics.horizontalAdvance(DialogText(kItemLabels[k], look.language) + ":") +
                                 8 + metrics.horizontalAdvance(QString::number(values[k]));
                fits = fits && need <= 170;
            }
        }
        if (fits) break;
    }
    return font;
}

void DrawItems(QPainter& p, const ScoreItems& items, QPoint origin, const QFont& font, int language) {
    p.setFont(font);
    const std::array<int, 6> values = ItemValues(items);
    const int x = origin.x() + 20;
    const int right = origin.x() + 190;
    for (int k = 0; k < 6; ++k) {
        // Lines are 25 pixels apart from 15 pixels below the panel top. Label and value share one
        // rectangle, aligned left and right.
        const int y = origin.y() + 15 + 25 * k;
        const bool total = k == 5;
        p.setPen(total ? Qt::white : QColor(0xFF, 0x30, 0x30));
        const QRect line(x, y, right - x, 26);
        p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, DialogText(kItemLabels[k], language) + ":");
        p.drawText(line, Qt::AlignRight | Qt::AlignVCenter, QString::number(values[k]));
    }
}

} // namespace

// Cells are 42 × 64. For example, team 2, column 13, row 4 gives (42 × 12 + 5, 64 × 3 + 283) =
// (509, 475).
QPoint TricksCellOrigin(int team, int column, int row) {
    return QPoint(42 * (column - 1) + 5, 64 * (row - 1) + (team == 1 ? 5 : 283));
}

QImage DrawTricksPicture(const TGameState& g, const DealScoreResult& points, const TricksWindowLook& look) {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    // Green is the base under an optional background picture.
    image.fill(QColor(0x00, 0x80, 0x00));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!look.background.isNull()) p.drawImage(QRect(0, 0, kWidth, kHeight), look.background);

    // Every cell has its rounded frame, taken or not.
    p.setPen(QPen(QColor(0xF0, 0xE8, 0xC0, 170), 1));
    p.setBrush(Qt::NoBrush);
    for (int team = 1; team <= 2; ++team)
        for (int row = 1; row <= 4; ++row)
            for (int column = 1; column <= 13; ++column) {
                const QPoint o = TricksCellOrigin(team, column, row);
                p.drawRoundedRect(QRectF(o.x() + 1.5, o.y() + 1.5, 40, 62), 5, 5);
            }

    for (int row = 1; row <= 4; ++row)
        for (int column = 1; column <= 13; ++column) {
            const CardCode card = CardAt(column, row);
            // Team 1 is checked first, so a card in both lists is drawn as team 1's. A card in
            // neither list leaves only its frame.
            if (ListHasCard(g.TakenTricks[1], card))
                DrawTakenCard(p, 1, column, row, look);
            else if (ListHasCard(g.TakenTricks[2], card))
                DrawTakenCard(p, 2, column, row, look);
        }

    const QImage panel = OwnImage("png", "VItog");
    for (int team = 0; team < 2; ++team) {
        const QRect target(kPanelOrigin[team], QSize(210, 180));
        // Without the panel picture a dark fill stands in so that the white and red text stays
        // readable.
        if (!panel.isNull())
            p.drawImage(target, panel);
        else
            p.fillRect(target, QColor(0x10, 0x18, 0x28));
    }
    // One font serves both panels, so their lines stay the same size.
    const QFont itemFont = ItemFont(points, look);
    DrawItems(p, points.side1, kPanelOrigin[0], itemFont, look.language);
    DrawItems(p, points.side2, kPanelOrigin[1], itemFont, look.language);
    return image;
}

TFormDiscard::TFormDiscard(QWidget* parent, const Table& table, bool scoring, TricksWindowLook look)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), scoring_(scoring) {
    setWindowTitle(DialogText(Row::Discard, look.language));
    // On a small screen or over the small window the whole sheet is drawn smaller.
    scale_ = FitScale(QSize(kWidth, kHeight), parent);
    const auto scaled = [this](int n) { return int(std::lround(n * scale_)); };
    setFixedSize(scaled(kWidth), scaled(kHeight));
    setModal(true);
    // At the end of a deal the window shows what the table booked; in play, the piles so far.
    points_ = scoring ? table.BookedDeal() : TricksWindowPoints(table.State());
    picture_ = DrawTricksPicture(table.State(), points_, look);

    button1_ = MakeDialogButton(this, true, look.newButtons);
    // The button spans the bottom strip, y 555 to 585 of the 590-pixel sheet.
    button1_->setGeometry(scaled(5), scaled(555), scaled(780), scaled(30));
    QFont font = DialogFont(look.fontName);
    font.setPixelSize(scaled(20));
    font.setBold(true);
    button1_->setFont(font);
    button1_->setText(DialogText(Row::Ok, look.language));
    connect(button1_, &QAbstractButton::clicked, this, &QDialog::accept);
}

void TFormDiscard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), picture_);
}

void TFormDiscard::keyPressEvent(QKeyEvent* event) {
    // F2, the key that opens the window, also closes it. Escape ends it with accept too, so the
    // result is always Accepted.
    if (event->key() == Qt::Key_F2 || event->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace quor
