// quor-modulegen: paints the companion modules (decks, backs, backgrounds,
// themed pictures) into folders with one resource collection file each.
//   quor-modulegen [--phrases FILE] OUTDIR [MODULE...]
//       writes OUTDIR/<module>/<type>/<Name>.<ext> and OUTDIR/<module>.qrc
//       (aliases "<type>/<Name>"); the graphics module needs the phrase table.
// The resource compiler then turns each collection into the module file.
// The output depends on nothing but this program, the installed fonts and
// the installed SVG card decks.

#include "tools/assetgen/GifEncoder.h"
#include "tools/modulegen/ModulePicture.h"
#include "tools/modulegen/PhraseFile.h"
#include "ui/ModuleNames.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <set>
#include <stdexcept>
#include <thread>

using namespace quor;
using namespace quor::modulegen;

namespace {

// Any type other than "jpeg" or "gif" is written as .png.
QString Extension(const QString& type) {
    return type == "jpeg" ? "jpg" : type == "gif" ? "gif" : "png";
}

QByteArray Encode(const ModulePicture& picture) {
    // Animations bypass the still painter and the null check.
    if (picture.type == "gif") return assetgen::EncodeGif(picture.animation());
    const QImage image = picture.still();
    // A painter that returns a null image stops the whole run with an error, instead of writing an
    // empty file.
    if (image.isNull()) throw std::runtime_error("empty picture " + picture.name.toStdString());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool ok = picture.type == "jpeg"
                        ? image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", 88)
                        : image.save(&buffer, "PNG");
    if (!ok) throw std::runtime_error("cannot encode " + picture.name.toStdString());
    return bytes;
}

void WriteIfChanged(const QString& path, const QByteArray& bytes) {
    QFile old(path);
    // An identical file is left untouched, so its modification time stays and later build steps
    // see no change.
    if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes) return;
    old.close();
    // Missing parent folders are created before writing.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed open or a short write throws, and that ends the run.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

ModuleContent ContentOf(const QString& module) {
    if (module == kBackgrounds) return BackgroundModuleContent();
    if (module == kGraphics) return GraphicsModuleContent();
    // Any other module name is treated as a deck module. It then lists only the decks whose
    // DeckModule equals that name.
    return DeckModuleContent(module);
}

// The builder must write exactly what the program may ask of the module.
void CheckAgainstTable(const QString& module, const ModuleContent& content) {
    // Both sides become sets of "type name", so order does not matter. Any picture missing or any
    // picture extra throws.
    std::set<std::string> written, wanted;
    for (const ModulePicture& p : content) written.insert((p.type + " " + p.name).toStdString());
    for (const ModuleEntry& e : ModulePictureNames(module.toStdString()))
        wanted.insert(e.Type + " " + e.Name);
    if (written != wanted)
        throw std::runtime_error(module.toStdString() + " does not hold exactly the listed pictures");
}

// Paints and encodes on every core: each picture is independent.
std::vector<QByteArray> EncodeAll(const ModuleContent& content) {
    std::vector<QByteArray> out(content.size());
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    // The thread count is between 1 and 4. hardware_concurrency returns 0 when the count is
    // unknown, and the clamp turns that into 1.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w)
        threads.emplace_back([&] {
            // The atomic counter hands each index to exactly one worker. Each result goes to its
            // own slot in out, so the vector needs no lock.
            for (std::size_t i = next++; i < content.size(); i = next++) {
                try {
                    out[i] = Encode(content[i]);
                } catch (...) {
                    std::lock_guard lock(failureMutex);
                    // Only the first failure is kept. Workers go on encoding the rest, and the
                    // failure is rethrown once all threads have joined.
                    if (!failure) failure = std::current_exception();
                }
            }
        });
    for (auto& t : threads) t.join();
    if (failure) std::rethrow_exception(failure);
    return out;
}

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform lets the painting run without a display, unless the caller has
    // already chosen a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString phrases;
    // --phrases is recognised only as the first argument.
    if (args.size() >= 2 && args[0] == "--phrases") {
        phrases = args[1];
        args = args.mid(2);
    }
    if (args.isEmpty() || args[0].startsWith("-")) {
        std::fprintf(stderr, "usage: quor-modulegen [--phrases FILE] OUTDIR [MODULE...]\n");
        return 2;
    }
    const QString outDir = args.takeFirst();
    QStringList modules = args;
    // With no modules named, every module from PictureModules is built.
    if (modules.isEmpty())
        for (const std::string& m : PictureModules()) modules << QString::fromStdString(m);
    try {
        // The phrase file is read before any module is built, so the graphics module can use the
        // table.
        if (!phrases.isEmpty()) LoadPhraseFile(phrases);
        for (const QString& module : modules) {
            QElapsedTimer timer;
            timer.start();
            const ModuleContent content = ContentOf(module);
            // The check runs before any encoding, so a mismatch stops the run before files of this
            // module are written.
            CheckAgainstTable(module, content);
            const std::vector<QByteArray> bytes = EncodeAll(content);
            QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
            qint64 total = 0;
            for (std::size_t i = 0; i < content.size(); ++i) {
                const QString alias = content[i].type + "/" + content[i].name;
                // The paths are relative to OUTDIR, which is where the .qrc file is written, so
                // the resource compiler finds the files from there.
                const QString relative = module + "/" + alias + "." + Extension(content[i].type);
                WriteIfChanged(outDir + "/" + relative, bytes[i]);
                qrc += "  <file alias=\"" + alias.toUtf8() + "\">" + relative.toUtf8() + "</file>\n";
                total += bytes[i].size();
            }
            qrc += "</qresource>\n</RCC>\n";
            WriteIfChanged(outDir + "/" + module + ".qrc", qrc);
            std::printf("quor-modulegen: %s: %zu pictures, %lld bytes, %lld ms\n", qPrintable(module),
                        content.size(), static_cast<long long>(total),
                        static_cast<long long>(timer.elapsed()));
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quor-modulegen: %s\n", e.what());
        // Errors exit with 1, and bad usage with 2.
        return 1;
    }
}
