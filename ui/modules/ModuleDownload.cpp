/*
 * Downloads one numbered companion file over HTTP or HTTPS and puts it in the parent of the game
 * folder. The request runs inside a local event loop. A single-shot timer aborts it after `idleMs`
 * without progress, and each progress signal restarts that timer. The body is staged in a
 * QSaveFile, so the existing file stays until commit. Picture modules are first copied to a probe
 * file and must pass the module check before that commit. Each outcome fills a DownloadResult and
 * plays one sound through `playSound`.
 */
#include "ui/modules/ModuleDownload.h"

#include "storage/ModuleFile.h"
#include "ui/ModuleNames.h"
#include "ui/modules/ModuleFiles.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

namespace quor {

namespace {

// Exact, case-sensitive match of the whole file name against the names PictureModules() lists.
bool IsPictureModule(const QString& file) {
    for (const std::string& m : PictureModules())
        if (file == QString::fromStdString(m)) return true;
    return false;
}

// The resource modules must pass the module check before they replace anything.
bool OpensAsModule(const QString& path) {
    QFile file(path);
    // A file larger than kMaxModuleBytes is refused before anything is read, so readAll never
    // loads an oversized file.
    if (!file.open(QIODevice::ReadOnly) || file.size() > static_cast<qint64>(kMaxModuleBytes)) return false;
    return ModuleFileSound(file.readAll());
}

} // namespace

QString DefaultDownloadLocation() {
    return "http://127.0.0.1:8642";
}

QString DownloadPath(const QString& file) {
    return "/downloads/viruz/cards/" + file;
}

DownloadResult DownloadModule(int which, const QString& location, const QString& gameFolder,
                              const std::function<void(const QString&)>& playSound, int idleMs,
                              const DownloadProgress& progress) {
    DownloadResult result;
    const QString file = QString::fromStdString(DownloadFileName(which));
    // Every failure goes through here, so each one clears ok, sets the message and plays the
    // failure sound; it returns a copy of result as it stands.
    auto fail = [&](const QString& why) {
        result.ok = false;
        result.message = why;
        if (playSound) playSound("WWrongs");
        return result;
    };
    // An empty name from DownloadFileName ends the call before any network use.
    if (file.isEmpty()) return fail("no such file");
    QUrl url(location);
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https"))
        return fail("bad download location");
    url.setPath(url.path().chopped(url.path().endsWith('/') ? 1 : 0) + DownloadPath(file));

    // The wait cursor is set only under a full QApplication, not a bare QCoreApplication; the
    // restore below checks the same condition so the two stay paired.
    if (QApplication::instance() && qobject_cast<QApplication*>(QApplication::instance()))
        QApplication::setOverrideCursor(Qt::WaitCursor);
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // Redirects are followed, except from HTTPS to HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    // Aborting makes the reply emit finished, so a stall also ends loop.exec() below.
    QObject::connect(&timeout, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A slow download goes on while it moves; one that stalls is given up.
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
        timeout.start(idleMs);
        if (progress) progress(received, total);
    });
    // This first start covers a server that never sends a single byte.
    timeout.start(idleMs);
    loop.exec();
    if (qobject_cast<QApplication*>(QApplication::instance())) QApplication::restoreOverrideCursor();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    const QString error = reply->errorString();
    const bool transferred = reply->error() == QNetworkReply::NoError;
    reply->deleteLater();
    // Set for a transport error, any status other than 200, or an empty body; the message below
    // tells the three apart.
    result.noAnswer = !transferred || status != 200 || body.isEmpty();
    if (!transferred) return fail(error);
    if (status != 200) return fail(QString("the server answered %1").arg(status));
    if (body.isEmpty()) return fail("the server sent an empty file");

    const QString target = QDir(QDir(gameFolder).absoluteFilePath("..")).absoluteFilePath(file);
    // Written beside the target and renamed into place only when complete.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(body) != body.size())
        return fail("cannot write " + target);
    // The staged bytes are written again to a "<target>.check" file so that OpensAsModule can read
    // them from disk. The probe is removed whatever the outcome.
    if (IsPictureModule(file)) {
        const QString probe = target + ".check";
        QFile check(probe);
        const bool written = check.open(QIODevice::WriteOnly) && check.write(body) == body.size();
        check.close();
        const bool opens = written && OpensAsModule(probe);
        QFile::remove(probe);
        if (!opens) {
            // Discarding the staged write leaves any earlier file at the target untouched.
            out.cancelWriting();
            result.noAnswer = true; // an answer, but not the file
            return fail("the downloaded file is damaged");
        }
    }
    // Only here does the new file take the target's place.
    if (!out.commit()) return fail("cannot write " + target);
    result.ok = true;
    if (playSound) playSound("WToMenK");
    return result;
}

// False for a number with no file name, and while the file exists in the game folder or the folder
// above it.
bool DownloadButtonEnabled(const ModuleFolders& folders, int which) {
    const QString file = QString::fromStdString(DownloadFileName(which));
    return !file.isEmpty() && !ModuleBesideGame(folders, file);
}

} // namespace quor
