/*
 * Stateless helpers for the dialogs of a deal: phrase lookup by language, fonts with one fallback
 * face, suit pictures taken from the own resources, the two button designs, the plain heading, and
 * sizing and placement against the screen or the owner window. Each call reads the owner widget or
 * the primary screen at the moment it runs, so results change with where the owner is and whether
 * it is shown.
 */
#include "ui/dialogs/DialogSupport.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "core/Cards.h"
#include "ui/Pictures.h"
#include "ui/widgets/CardsButton.h"

namespace quor {

QString DialogText(RowKey row, int language) {
    return QString::fromStdString(Phrase(BuiltInPhrases(), row, language));
}

// QFontInfo gives the family actually matched; "DejaVu Sans" is listed second so glyphs that
// family lacks are drawn from it.
QFont DialogFont(const QString& family, int pixelHeight, bool bold) {
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setFamilies({QFontInfo(font).family(), "DejaVu Sans"});
    font.setPixelSize(std::max(1, pixelHeight));
    font.setBold(bold);
    return font;
}

bool IsRedSuit(char suit) {
    return suit == kHearts || suit == kDiamonds;
}

// A character that is none of the four suits gives a null image. With `large`, the png with "B"
// appended is scaled to exactly 20 x 20, ignoring its aspect; without it, or when that png is
// missing, the bitmap is used at its own size.
QImage SuitIcon(char suit, bool large) {
    QString name;
    switch (suit) {
    case kHearts:
        name = "Cher";
        break;
    case kDiamonds:
        name = "Bubi";
        break;
    case kClubs:
        name = "Kres";
        break;
    case kSpades:
        name = "Piki";
        break;
    default:
        return {};
    }
    if (large) {
        const QImage big = OwnImage("png", name + "B");
        if (!big.isNull()) return big.scaled(20, 20, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Converted to ARGB32 so each pixel has an alpha byte that can be cleared.
    QImage icon = OwnImage("bitmap", name).convertToFormat(QImage::Format_ARGB32);
    // The bitmaps carry their transparency as the grey #C0C0C0.
    const QRgb key = qRgb(0xC0, 0xC0, 0xC0);
    for (int y = 0; y < icon.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(icon.scanLine(y));
        for (int x = 0; x < icon.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF)) line[x] = 0;
    }
    return icon;
}

// The button never takes keyboard focus. Only the card design gets a style sheet; the standard one
// keeps the DRed look.
QAbstractButton* MakeDialogButton(QWidget* parent, bool cardStyle, bool newButtons) {
    auto* button = new TJexCardsButton(parent);
    button->SetNata(newButtons);
    button->setFocusPolicy(Qt::NoFocus);
    StyleCardsButton(button, cardStyle ? DCards : DRed, Qt::white);
    if (cardStyle)
        // A card face: ivory with a gold rim on the black window, dimmed when disabled.
        button->setStyleSheet(
            "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFF6, stop:1 "
            "#E4E0D0);"
            " color: #000000; border: 2px solid #C8AF32; border-radius: 6px; font-weight: bold; }"
            "QPushButton:hover { border-color: #FFE060; }"
            "QPushButton:pressed { background: #D8D0B8; }"
            "QPushButton:disabled { background: #4A4A44; color: #8C8C80; border-color: #6A5A20; }");
    return button;
}

void PaintPlainHeading(QPainter& p, int width, const QString& title, const QString& fontName) {
    const QImage bar = OwnImage("png", QString("GCap%1").arg(width));
    // When no bar exists for this width, a solid dark blue bar is filled instead, so any width
    // still gets a heading.
    if (!bar.isNull())
        p.drawImage(QRect(0, 0, width, 64), bar);
    else
        p.fillRect(QRect(0, 0, width, 64), QColor(0x18, 0x28, 0x64));
    QFont font = DialogFont(fontName, 26, true);
    // The title keeps clear of the suits at both ends of the bar.
    const int room = width - 2 * 72;
    for (int size = 26; size >= 14; size -= 2) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(title) <= room) break;
    }
    p.setFont(font);
    p.setPen(QColor(0xFF, 0xFF, 0x00));
    p.drawText(QRect(0, 0, width, 64), Qt::AlignCenter, title);
}

// Example: a 610 x 116 design on a 1366 x 768 work area gives room 1350 x 720 and factor 1; a
// visible owner whose top-level window is 500 wide limits it to 500/610, about 0.82. An empty
// design or room gives 1.
double FitScale(QSize design, const QWidget* owner) {
    // Room for the title bar and the borders the desktop adds.
    constexpr int kFrameW = 16, kFrameH = 48;
    QSize room(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) room = screen->availableGeometry().size() - QSize(kFrameW, kFrameH);
    if (owner && owner->isVisible()) room = room.boundedTo(owner->window()->size());
    if (design.isEmpty() || room.isEmpty()) return 1.0;
    return std::min({1.0, double(room.width()) / design.width(), double(room.height()) / design.height()});
}

void CentreOver(QWidget* dialog, const QWidget* owner) {
    QRect area;
    if (owner && owner->isVisible())
        area = QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    else if (const QScreen* s = QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    if (area.isEmpty()) return;
    // The larger of frame and client size is used, so a dialog not yet framed by the window
    // manager is still centred by its own size.
    const QSize size = dialog->frameGeometry().size().expandedTo(dialog->size());
    dialog->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

// Unlike CentreOver this ignores whether the owner is shown and always uses a whole screen's work
// area.
void CentreOnDesktop(QWidget* dialog, const QWidget* owner) {
    const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize size = dialog->frameGeometry().size().expandedTo(dialog->size());
    dialog->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

} // namespace quor
