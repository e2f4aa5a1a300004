#pragma once
// What the result and record dialogs share: the settings they follow, the
// plain design's heading, their fonts, texts and the "Ok" button.

#include <QFont>
#include <QString>
#include <filesystem>
#include <functional>
#include <string_view>

#include "storage/Settings.h"
#include "ui/Phrases.h"
#include "ui/modules/ModuleFiles.h"

class QDialog;
class QPainter;
class QPushButton;
class QWidget;

namespace quor {

struct DialogContext {
    TSettings settings;
    std::filesystem::path gameFolder;
    // Plays a named sound effect; absent when the window has no sound.
    std::function<void(std::string_view)> playSound;
    // Where the dialog designs' pictures come from: the window's module folders.
    ModuleFolders modules;

    int Language() const { return settings.Language; }
    QString Text(RowKey row) const;
    void Play(std::string_view name) const;
    // FontSize(base, role) of the settings: role 0 decor, 1 serif, 2 fixed, 3 conew.
    int FontSize(int base, int role) const;
    // A font of the role at an absolute pixel height.
    QFont Font(int role, int pixelHeight, bool bold = false) const;
};

// The plain design's heading: the own bar "GCap" + width with the title in yellow.
inline constexpr int kHeadingHeight = 64;
void PaintHeading(QPainter& p, int width, const QString& title, const QFont& font);

// The dialog's "Ok": a card-face styled push button that accepts the dialog.
QPushButton* OkButton(QDialog* dialog, const DialogContext& context, const QFont& font);

// Opening: every dialog plays "WOpenFo" and takes the own arrow when the settings want it.
void AnnounceOpening(QDialog* dialog, const DialogContext& context);

} // namespace quor
