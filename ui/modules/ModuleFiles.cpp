#include "ui/modules/ModuleFiles.h"

#include "ui/Pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>

namespace quor {

namespace {

ModuleFolders& Folders() {
    static ModuleFolders folders{QString(), InstalledModuleFolder()};
    return folders;
}

QStringList SearchFolders() {
    QStringList folders;
    const ModuleFolders& f = Folders();
    if (!f.gameFolder.isEmpty()) {
        folders << f.gameFolder;
        folders << QDir(f.gameFolder).absoluteFilePath("..");
    }
    if (!f.installedFolder.isEmpty()) folders << f.installedFolder;
    return folders;
}

QString Existing(const QString& folder, const QString& name) {
    const QFileInfo info(QDir(folder).absoluteFilePath(name));
    return info.isFile() ? info.absoluteFilePath() : QString();
}

int NextRoot() {
    static int counter = 0;
    return ++counter;
}

} // namespace

void SetModuleFolders(const ModuleFolders& folders) {
    Folders() = folders;
}

const ModuleFolders& CurrentModuleFolders() {
    return Folders();
}

QString InstalledModuleFolder() {
#ifdef QUOR_MODULE_DIR
    return QStringLiteral(QUOR_MODULE_DIR);
#else
    return {};
#endif
}

QString FindModuleFile(const QString& name) {
    for (const QString& folder : SearchFolders()) {
        const QString path = Existing(folder, name);
        if (!path.isEmpty()) return path;
    }
    return {};
}

bool ModuleBesideGame(const QString& name) {
    const QString game = Folders().gameFolder;
    if (game.isEmpty()) return false;
    return !Existing(game, name).isEmpty() || !Existing(QDir(game).absoluteFilePath(".."), name).isEmpty();
}

OpenModule::OpenModule(const QString& name) : name_(name) {
    file_ = FindModuleFile(name);
    if (file_.isEmpty()) return;
    const QString root = "/module" + QString::number(NextRoot());
    // A damaged file is refused here and counts as missing.
    if (QResource::registerResource(file_, root)) root_ = root;
}

OpenModule::~OpenModule() {
    if (!root_.isEmpty()) QResource::unregisterResource(file_, root_);
}

QImage OpenModule::Picture(const QString& type, const QString& name) const {
    if (!IsOpen()) return {};
    QImage image;
    image.load(":" + root_ + "/" + type + "/" + name);
    return image;
}

QByteArray OpenModule::Data(const QString& type, const QString& name) const {
    if (!IsOpen()) return {};
    QFile file(":" + root_ + "/" + type + "/" + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QImage LoadModulePicture(const QString& type, const QString& name, const QString& module) {
    if (module.isEmpty()) return OwnImage(type, name);
    return OpenModule(module).Picture(type, name);
}

} // namespace quor
