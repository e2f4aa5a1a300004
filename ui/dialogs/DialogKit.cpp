/*
 * Shared pieces of the result and record dialogs, all driven by one DialogContext: texts come from
 * the built-in phrases in the context's language, fonts and sizes from the settings' per-role font
 * names and percentages, and the heading, "Ok" button and opening cue are the same for every such
 * dialog. The context holds its own copy of the settings, so cursor, button look and sound follow
 * that copy and not later changes.
 */
#include "ui/dialogs/DialogKit.h"
#include "ui/FontFamilies.h"
#include "ui/PhraseRows.h"

#include <QDialog>
#include <QFontInfo>
#include <QPainter>
#include <QPushButton>

#include "res/OwnPictures.h"
#include "ui/Geometry.h"
#include "ui/Pictures.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/widgets/CardsButton.h"

namespace quor {

QString DialogContext::Text(RowKey row) const {
    return QString::fromStdString(Phrase(BuiltInPhrases(), row, settings.Language));
}

void DialogContext::Play(std::string_view name) const {
    if (playSound) playSound(name);
}

// A role outside 0..3 falls back to 1, so role 7 is sized as "serif".
int DialogContext::FontSize(int base, int role) const {
    static const char* kRoles[4] = {"decor", "serif", "fixed", "conew"};
    return quor::FontSize(base, kRoles[role < 0 || role > 3 ? 1 : role], settings.FontPercent.data());
}

// Roles 2 and 3 ask for a fixed-pitch face; the font name is picked with the same fallback to role
// 1 as FontSize, so both always agree on the role.
QFont DialogContext::Font(int role, int pixelHeight, bool bold) const {
    const bool fixed = role == 2 || role == 3;
    // The record dialogs list player names, which may be Cyrillic in any language.
    QFont font = CoveringFont(QString::fromStdString(settings.FontNames[role < 0 || role > 3 ? 1 : role]),
                              settings.Language, true, fixed);
    // A zero or negative height still gives a 1-pixel font, not an invalid one.
    font.setPixelSize(std::max(1, pixelHeight));
    font.setBold(bold);
    return font;
}

void PaintHeading(QPainter& p, int width, const QString& title, const QFont& font) {
    // The same bar and title as the deal's dialogs.
    PaintPlainHeading(p, width, title, font.family());
}

// The button is a child of the dialog and has no geometry yet; the caller places it. Being the
// default button, Enter presses it, and its click accepts the dialog.
QPushButton* OkButton(QDialog* dialog, const DialogContext& context, const QFont& font) {
    auto* button = new TJexCardsButton(context.Text(Row::Ok), dialog);
    button->SetNata(context.settings.NewButtons);
    StyleCardsButton(button, DRed, Qt::white);
    button->setFont(font);
    button->setDefault(true);
    button->setCursor(context.settings.OwnCursor ? OwnCursor("CURHAND") : QCursor(Qt::PointingHandCursor));
    button->setStyleSheet("QPushButton { background: #FFFFF0; color: #000080; border: 2px solid #806020;"
                          " border-radius: 6px; }"
                          "QPushButton:hover { color: #C00000; border-color: #C00000; }"
                          "QPushButton:pressed { background: #F0E0B0; }");
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
    return button;
}

// Play does nothing when the context has no sound player, so the cursor is still set in silent
// windows.
void AnnounceOpening(QDialog* dialog, const DialogContext& context) {
    if (context.settings.OwnCursor) dialog->setCursor(OwnCursor("CURARROW"));
    context.Play("WOpenFo");
}

} // namespace quor
