#pragma once
// Fetching a companion file from the download location into the folder one
// above the game folder, where the game finds it.

#include <QString>
#include <QtGlobal>
#include <functional>

namespace quor {

struct ModuleFolders;

// The address a fresh settings record downloads from.
QString DefaultDownloadLocation();
// The path under the download location: "/downloads/viruz/cards/" + file name.
QString DownloadPath(const QString& file);

struct DownloadResult {
    bool ok = false;
    QString message;       // why it failed, in technical words
    bool noAnswer = false; // the location did not answer, or not with the file
};

// Bytes received so far and the size announced (-1 when the server does not say).
using DownloadProgress = std::function<void(qint64 received, qint64 total)>;

// Downloads companion file `which` (1..9) from `location` into the parent of
// `gameFolder`, waiting for it with the wait cursor. A file that arrives
// damaged (an error page, an empty answer, a module the game cannot open) is
// not kept and an existing file is never replaced by a failed download.
// Plays "WToMenK" on success and "WWrongs" on failure through `playSound`.
// The download gives up when nothing arrives for `idleMs`; `progress` hears of
// every piece that does.
DownloadResult DownloadModule(int which, const QString& location, const QString& gameFolder,
                              const std::function<void(const QString&)>& playSound, int idleMs = 15000,
                              const DownloadProgress& progress = {});

// A download button is enabled only while its file is missing beside the game.
bool DownloadButtonEnabled(const ModuleFolders& folders, int which);

} // namespace quor
