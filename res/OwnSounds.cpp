#include "res/OwnSounds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <mutex>

// Outside any namespace: the resource initialiser is a global function, and
// calling it keeps the static library's resource data in the program.
static void InitOwnSoundResources() {
    Q_INIT_RESOURCE(own_sounds);
}

namespace quor {

namespace {

void EnsureResources() {
    static std::once_flag once;
    std::call_once(once, InitOwnSoundResources);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

} // namespace

QString OwnSoundPath(const QString& name) {
    EnsureResources();
    if (name.isEmpty() || name.contains('/')) return {};
    const QString path = ":/own/wave/" + name;
    return QFileInfo(path).isFile() ? path : QString();
}

QByteArray OwnSoundData(const QString& name) {
    return ReadAll(OwnSoundPath(name));
}

QByteArray OwnSongData() {
    EnsureResources();
    return ReadAll(":/own/midi/MidiSong");
}

QStringList OwnSoundNames() {
    EnsureResources();
    QStringList names = QDir(":/own/wave").entryList(QDir::Files);
    names.sort();
    return names;
}

} // namespace quor
