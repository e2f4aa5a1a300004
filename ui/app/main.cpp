// quor: the game's window.

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QMessageBox>
#include <iostream>

#include "storage/GameFolder.h"
#include "storage/InitialFiles.h"
#include "ui/MainWindow.h"
#include "ui/online/LocalService.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quor");
    QApplication::setApplicationVersion(QUOR_VERSION_TEXT);

    QCommandLineParser parser;
    parser.setApplicationDescription("Quor: a card game for four seats in two partnerships.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataDir("data-dir", "Keep the game's files in DIR.", "DIR");
    parser.addOption(dataDir);
    // Handles --help and --version itself, printing and exiting before any files are written.
    parser.process(app);

    // --data-dir wins; otherwise the default folder is derived from the executable's directory.
    const std::filesystem::path folder =
        parser.isSet(dataDir) ? std::filesystem::path(parser.value(dataDir).toStdString())
                              : quor::DefaultGameFolder(QCoreApplication::applicationDirPath().toStdString());
    const quor::InitialFilesResult initial = quor::WriteInitialFiles(folder);
    // Files that could not be written are only reported, and start-up goes on.
    for (const auto& failed : initial.failed) std::cerr << "quor: cannot write " << failed << "\n";

    // The built-in service address is this machine's own service: start it
    // when nothing answers there, so that the online windows work with no set-up.
    quor::LocalService localService;
    {
        QString program = QCoreApplication::applicationDirPath() + "/quor-service";
        // Falls back to the build tree's service when there is no executable quor-service next to
        // the program.
        if (!QFileInfo(program).isExecutable()) program = QUOR_BUILT_SERVICE; // a build tree
        QString error;
        // A failure to start is reported on stderr, and the game still opens.
        if (!localService.StartIfAbsent(program, 8058, 26000, quor::LocalServiceDataFolder(folder), error))
            std::cerr << "quor: no local service: " << error.toStdString() << "\n";
    }

    quor::TForm1 window(folder);
    // A window that could not start shows its error in a message box, and the program exits with 1
    // before anything is shown.
    if (!window.StartupError().isEmpty()) {
        QMessageBox::critical(nullptr, "Quor", window.StartupError());
        return 1;
    }
    window.show();
    return QApplication::exec();
}
