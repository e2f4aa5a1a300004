/*
 * Finds companion module files in an ordered list of folders, reads each one whole and checks it.
 * Each file that passes has its bytes registered with Qt's resource system under a root named
 * after the OpenModule object. Pictures and data are then read through ":<root>/<type>/<name>"
 * paths. The destructor unregisters the bytes, so a module's resources exist only while its
 * OpenModule lives.
 */
#include "ui/modules/ModuleFiles.h"

#include "storage/FileText.h"
#include "storage/GameFolder.h"
#include "storage/ModuleFile.h"
#include "ui/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>

namespace quor {

namespace {

// Order: game folder, its parent, then the installed folder. An empty game folder skips the first
// two, and an empty installed folder adds nothing.
QStringList SearchFolders(const ModuleFolders& f) {
    QStringList folders;
    if (!f.gameFolder.isEmpty()) {
        folders << f.gameFolder;
        folders << QDir(f.gameFolder).absoluteFilePath("..");
    }
    if (!f.installedFolder.isEmpty()) folders << f.installedFolder;
    return folders;
}

QString Existing(const QString& folder, const QString& name) {
    const QFileInfo info(QDir(folder).absoluteFilePath(name));
    // A directory with the name does not count; a hit is returned as an absolute path.
    return info.isFile() ? info.absoluteFilePath() : QString();
}

} // namespace

QString InstalledModuleFolder() {
    // An installed game finds its modules in <prefix>/share/quor; a build tree in the build's folder.
    if (QCoreApplication::instance() != nullptr) {
        // When InstalledDataFolder gives nothing, the compile-time folder is used, or empty when
        // none was configured.
        const std::filesystem::path installed =
            InstalledDataFolder(QCoreApplication::applicationDirPath().toStdString());
        if (!installed.empty()) return QString::fromStdString(installed.string());
    }
#ifdef QUOR_MODULE_DIR
    return QStringLiteral(QUOR_MODULE_DIR);
#else
    return {};
#endif
}

QString FindModuleFile(const ModuleFolders& folders, const QString& name) {
    // The first folder holding the file wins, so a copy in the game folder hides one further down
    // the list.
    for (const QString& folder : SearchFolders(folders)) {
        const QString path = Existing(folder, name);
        if (!path.isEmpty()) return path;
    }
    return {};
}

bool ModuleBesideGame(const ModuleFolders& folders, const QString& name) {
    const QString& game = folders.gameFolder;
    if (game.isEmpty()) return false;
    // The installed folder is not consulted here, so a module that exists only there still counts
    // as absent.
    return !Existing(game, name).isEmpty() || !Existing(QDir(game).absoluteFilePath(".."), name).isEmpty();
}

bool ModuleFileSound(const QByteArray& bytes) {
    return ModuleFileIntact(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

OpenModule::OpenModule(const ModuleFolders& folders, const QString& name) : name_(name) {
    const QString file = FindModuleFile(folders, name);
    if (file.isEmpty()) return;
    // The loader trusts every offset in the file: it only ever sees bytes
    // that passed the check, and the same bytes stay registered.
    const std::optional<std::string> bytes = ReadWholeFile(file.toStdString(), kMaxModuleBytes);
    // bytes_ is a member because the registered resource reads this buffer in place until the
    // destructor unregisters it.
    if (bytes) bytes_ = QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
    // The object's address names the root: unique among the modules open at
    // the same time, and each is unregistered before its address is reused.
    const QString root = "/module" + QString::number(reinterpret_cast<quintptr>(this), 16);
    if (bytes && ModuleFileSound(bytes_) &&
        QResource::registerResource(reinterpret_cast<const uchar*>(bytes_.constData()), root))
        root_ = root;
    // A missing file returned early above, so damaged_ is true only for a file that was found but
    // could not be read, failed the check, or failed registration.
    damaged_ = root_.isEmpty();
}

OpenModule::~OpenModule() {
    if (!root_.isEmpty())
        QResource::unregisterResource(reinterpret_cast<const uchar*>(bytes_.constData()), root_);
}

QImage OpenModule::Picture(const QString& type, const QString& name) const {
    if (!IsOpen()) return {};
    QImage image;
    // With root "/module1a2b", type "T" and name "N", this loads ":/module1a2b/T/N"; a failed load
    // leaves the null image.
    image.load(":" + root_ + "/" + type + "/" + name);
    return image;
}

QByteArray OpenModule::Data(const QString& type, const QString& name) const {
    if (!IsOpen()) return {};
    QFile file(":" + root_ + "/" + type + "/" + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QImage LoadModulePicture(const ModuleFolders& folders, const QString& type, const QString& name,
                         const QString& module) {
    if (module.isEmpty()) return OwnImage(type, name);
    // The temporary module is unregistered at the end of this statement; the decoded QImage keeps
    // its own pixels.
    return OpenModule(folders, module).Picture(type, name);
}

} // namespace quor
