#pragma once
// What a screen of the game's window may ask of the frame that holds it: the
// shared settings, layout, pictures and sounds, and the switch between screens.
// Every screen draws into the frame's one widget; the frame passes its paint
// and input events to the screen on show.

#include <QImage>
#include <QSize>
#include <QString>
#include <filesystem>

#include "storage/Settings.h"
#include "ui/Geometry.h"
#include "ui/Phrases.h"
#include "ui/dialogs/DialogKit.h"
#include "ui/modules/CardPictures.h"
#include "ui/modules/ModuleFiles.h"

class QWidget;

namespace quor {

class DealDialogs;
class GameFolderRecords;
class OnlineHub;
class NetTable;
class TourneyWindow;
class Table;
struct TTableControls;

enum class WindowScreen { Title, Menu, Table };

class ScreenHost {
  public:
    virtual ~ScreenHost() = default;

    // The widget every screen draws into and parents its controls to.
    virtual QWidget& Frame() = 0;
    virtual WindowScreen CurrentScreen() const = 0;
    virtual TSettings& Settings() = 0;
    virtual const Geometry& CurrentGeometry() const = 0;
    virtual Table& GameTable() = 0;
    virtual GameFolderRecords& Records() = 0;
    virtual DealDialogs& Dialogs() = 0;
    // The online service: the account, the counters and the notices.
    virtual OnlineHub& Online() = 0;
    // The sockets of a network table, idle at a local one.
    virtual NetTable& Network() = 0;
    // The online tournament: its lobby and the seat at a server's table.
    virtual TourneyWindow& Tourney() = 0;
    virtual QString Text(RowKey row) const = 0;
    // A picture of the own set, decoded once and kept.
    virtual QImage Picture(const QString& type, const QString& name) = 0;
    // What the record and result dialogs need of the window.
    virtual DialogContext RecordDialogs() = 0;
    // An effect, gated by the sound setting.
    virtual void PlaySoundEffect(const QString& name, bool wait = false) = 0;
    virtual void ShowNotice(const QString& line1, const QString& line2, const QString& link = {}) = 0;

    // A flight, a pause or a waiting sound holds the game: the driver's tick
    // passes it by while the window goes on painting.
    virtual void HoldGame(bool hold) = 0;
    virtual bool GameHeld() const = 0;

    // The table takes the window: the menu's controls go, the table's design comes.
    virtual void EnterTable() = 0;
    // Back to the menu, laid out anew.
    virtual void ReturnToMenu() = 0;
    virtual void SetMusicPlaying(bool playing) = 0;
    // The driver's tick, which the table's controls set.
    virtual void SetTickInterval(int milliseconds) = 0;
    // The frame's own parts of the table's controls: the popup entries.
    virtual void TableControlsChanged(const TTableControls& controls) = 0;

    // What a changed setting asks of the whole window.
    virtual const std::filesystem::path& GameFolder() const = 0;
    // Where the window's companion modules are looked for.
    virtual const ModuleFolders& Modules() const = 0;
    // Renames every text of the window and its open dialogs.
    virtual void ApplyLanguage(bool firstTime) = 0;
    // Window size 1..5 (2 full screen).
    virtual void SetWindowMode(int mode) = 0;
    // The full screen's client area, the measure of the full-screen layout.
    virtual QSize FullScreenClientArea() const = 0;
    // The menu laid out again in its current size, when it is shown.
    virtual void RefreshMenu() = 0;
    // Writes the settings file now (a change the service was told of must not be lost).
    virtual void SaveSettingsNow() = 0;
    // The menu's design background, or the chosen deck's faces or backs, loaded
    // again; a missing module falls back with its notice.
    virtual void ReloadBackground(const NoticeFn& notice) = 0;
    virtual void ReloadFaces(const NoticeFn& notice) = 0;
    virtual void ReloadBacks(const NoticeFn& notice) = 0;
};

} // namespace quor
