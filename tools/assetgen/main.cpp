// quor-assetgen: paints the program's own pictures.
//   quor-assetgen OUTDIR          writes OUTDIR/own/<type>/<Name>.<ext> and OUTDIR/own.qrc
//   quor-assetgen --sheet PREFIX  writes contact sheets PREFIX-<group>.png to look at
//   quor-assetgen --list          prints "type name WxH" for every picture
// The output depends on nothing but this program and the installed fonts.

#include "tools/assetgen/ContactSheet.h"
#include "tools/assetgen/PictureFiles.h"
#include "tools/assetgen/PictureTable.h"
#include "tools/assetgen/QrcWriter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

using namespace quor::assetgen;

namespace {

int Usage() {
    std::fprintf(stderr, "usage: quor-assetgen OUTDIR | --sheet PREFIX | --list\n");
    return 2;
}

std::vector<PictureFile> EncodeAll(const std::vector<PictureEntry>& entries) {
    std::vector<PictureFile> files;
    files.reserve(entries.size());
    for (const PictureEntry& e : entries) files.push_back(EncodePicture(e));
    return files;
}

} // namespace

int main(int argc, char** argv) {
    // Painting text needs a GUI application but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    try {
        const std::vector<PictureEntry> entries = OwnPictureTable();
        if (args.size() == 1 && args[0] == "--list") {
            for (const PictureEntry& e : entries)
                std::printf("%s %s %dx%d\n", qPrintable(e.type), qPrintable(e.name), e.size.width(),
                            e.size.height());
            return 0;
        }
        if (args.size() == 2 && args[0] == "--sheet") {
            const auto pages = ContactSheets(entries, EncodeAll(entries));
            for (const auto& [group, page] : pages) {
                const QString path = args[1] + "-" + group + ".png";
                if (!page.save(path)) throw std::runtime_error("cannot write " + path.toStdString());
                std::printf("%s\n", qPrintable(path));
            }
            return 0;
        }
        if (args.size() != 1 || args[0].startsWith("-")) return Usage();
        const QString outDir = args[0];
        const std::vector<PictureFile> files = EncodeAll(entries);
        qint64 total = 0;
        for (const PictureFile& f : files) {
            WritePictureFile(outDir, f);
            total += f.bytes.size();
        }
        // Always rewritten: its new time tells the build to compile the resources again.
        WritePictureFile(outDir, PictureFile{"own.qrc", {}, QrcDocument(files)}, false);
        std::printf("quor-assetgen: %zu pictures, %lld bytes\n", files.size(), static_cast<long long>(total));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quor-assetgen: %s\n", e.what());
        return 1;
    }
}
