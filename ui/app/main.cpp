// quor: the game's window.

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <iostream>

#include "storage/GameFolder.h"
#include "storage/InitialFiles.h"
#include "ui/MainWindow.h"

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
    parser.process(app);

    const std::filesystem::path folder =
        parser.isSet(dataDir) ? std::filesystem::path(parser.value(dataDir).toStdString())
                              : quor::DefaultGameFolder(QCoreApplication::applicationDirPath().toStdString());
    const quor::InitialFilesResult initial = quor::WriteInitialFiles(folder);
    for (const auto& failed : initial.failed) std::cerr << "quor: cannot write " << failed << "\n";

    quor::TForm1 window(folder);
    if (!window.StartupError().isEmpty()) {
        QMessageBox::critical(nullptr, "Quor", window.StartupError());
        return 1;
    }
    window.show();
    return QApplication::exec();
}
