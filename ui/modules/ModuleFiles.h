#pragma once
// Companion modules: resource files beside the game that carry pictures.
// A module is opened for the moment its pictures are read and closed at once.

#include <QImage>
#include <QString>
#include <QStringList>

namespace quor {

// Where modules are looked for: the game folder, the folder one up, then the
// folder the game was installed with (empty: none). Each window carries its
// own, so two windows of different game folders read their own modules.
struct ModuleFolders {
    QString gameFolder;
    QString installedFolder;
};
// The data folder the build installed the modules in.
QString InstalledModuleFolder();

// The path of the module file, or empty when it is in none of the folders.
QString FindModuleFile(const ModuleFolders& folders, const QString& name);
// True while the file is in the game folder or one up (where downloads go).
bool ModuleBesideGame(const ModuleFolders& folders, const QString& name);

// The module file passes the same check as `quor-cli resources`: every
// offset the resource loader would follow stays inside the file.
bool ModuleFileSound(const QByteArray& bytes);

class OpenModule {
  public:
    // Opens the module, or stays closed (IsOpen false) when it is missing or
    // damaged. The file is read and checked whole, and the loader is given
    // the checked bytes, never the file itself.
    OpenModule(const ModuleFolders& folders, const QString& name);
    ~OpenModule();
    OpenModule(const OpenModule&) = delete;
    OpenModule& operator=(const OpenModule&) = delete;

    bool IsOpen() const { return !root_.isEmpty(); }
    // Found, but refused as damaged.
    bool Damaged() const { return damaged_; }
    const QString& Name() const { return name_; }
    // A null image when the module does not hold the picture.
    QImage Picture(const QString& type, const QString& name) const;
    QByteArray Data(const QString& type, const QString& name) const;

  private:
    QString name_;
    QByteArray bytes_;
    QString root_;
    bool damaged_ = false;
};

// One picture from a module, or from the own resources when `module` is empty.
QImage LoadModulePicture(const ModuleFolders& folders, const QString& type, const QString& name,
                         const QString& module);

} // namespace quor
