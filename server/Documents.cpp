/*
 * Builds the bodies of GET answers. The config and news documents are built from settings in the
 * store, the help page is fixed, and pictures are JPEG files in dataDir/pictures named by nick
 * key. A failed settings read gives 503, a bad picture name or a missing file gives 404, and a
 * refused upload gives 403, 422 or 503.
 */
#include "server/Documents.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "server/AccountService.h"
#include "server/FieldRules.h"
#include "server/JpegSize.h"
#include "server/ServiceSettings.h"

namespace quor::service {
namespace {

Document Failure(int status, std::string text) {
    Document d;
    d.status = status;
    d.body = std::move(text);
    return d;
}

QString PictureDir(const ServiceContext& ctx) {
    return QString::fromStdString(ctx.config.dataDir) + "/pictures";
}

} // namespace

Document ConfigDocument(ServiceContext& ctx) {
    // An unset switch counts as "0" (running).
    const auto chat = ReadSetting(ctx.store, kChatPaused, "0");
    const auto lists = ReadSetting(ctx.store, kListsPaused, "0");
    if (!chat || !lists) return Failure(503, "store unavailable");
    // A key counts only with a value, which runs to the next "#".
    Document d;
    d.body = "Quor service configuration#\n";
    // A line is added only for a paused switch, so when nothing is paused the body is just the
    // header line.
    if (*chat == "1") d.body += "CTGamesPause=1#\n";
    if (*lists == "1") d.body += "WTGamesPause=1#\n";
    return d;
}

Document NewsDocument(ServiceContext& ctx) {
    const auto number = ReadSetting(ctx.store, kNewsNumber, "0");
    if (!number) return Failure(503, "store unavailable");
    char digits[8];
    // The number is clamped to 0..99999 and zero-padded: stored "42" gives "JexNews00042", and a
    // non-number reads as 0, giving "JexNews00000". Eight bytes hold the five digits and the
    // terminator.
    std::snprintf(digits, sizeof digits, "%05d", std::clamp(std::atoi(number->c_str()), 0, 99999));
    Document d;
    d.body = std::string("JexNews") + digits + "\n";
    return d;
}

Document NewsPage(ServiceContext& ctx) {
    const auto number = ReadSetting(ctx.store, kNewsNumber, "0");
    const auto welcome = ReadSetting(ctx.store, kWelcomeText, "Welcome to the Quor tournament!");
    if (!number || !welcome) return Failure(503, "store unavailable");
    std::string escaped;
    // Escapes "<", ">" and "&" so the welcome text shows as typed inside the HTML paragraph.
    for (char c : *welcome) {
        if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else if (c == '&')
            escaped += "&amp;";
        else
            escaped += c;
    }
    Document d;
    d.contentType = "text/html; charset=utf-8";
    d.body = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Quor news</title></head><body>\n"
             "<h1>Quor news</h1>\n<p>News number " +
             std::to_string(std::atoi(number->c_str())) + "</p>\n<p>" + escaped + "</p>\n</body></html>\n";
    return d;
}

Document RouterHelpPage() {
    Document d;
    d.contentType = "text/html; charset=utf-8";
    d.body =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Quor: hosting a "
        "table</title></head><body>\n"
        "<h1>Hosting a network table behind a router</h1>\n"
        "<p>The copy that hosts a table listens on the TCP port chosen in the set-up dialog. Players from "
        "outside your network reach it only when the router forwards that port to your computer:</p>\n"
        "<ol><li>Find your computer's address in the local network (shown in the set-up dialog).</li>\n"
        "<li>In the router's settings, forward the TCP port to that address.</li>\n"
        "<li>Allow the port in the computer's firewall.</li>\n"
        "<li>Give the other players your external address (shown in the set-up dialog) and the "
        "port.</li></ol>\n"
        "</body></html>\n";
    return d;
}

Document Picture(ServiceContext& ctx, const std::string& fileName) {
    // The name must be a nick followed by ".jpg". Because the file is found by NickKey, "Ann.jpg"
    // and "ann.jpg" serve the same picture.
    if (fileName.size() < 5 || !fileName.ends_with(".jpg")) return Failure(404, "not found");
    const std::string nick = fileName.substr(0, fileName.size() - 4);
    if (!IsNick(nick)) return Failure(404, "not found");
    QFile file(PictureDir(ctx) + "/" + QString::fromStdString(NickKey(nick)) + ".jpg");
    if (!file.open(QIODevice::ReadOnly)) return Failure(404, "not found");
    // Reads at most kMaxPictureBytes + 1 bytes of the file.
    const QByteArray bytes = file.read(kMaxPictureBytes + 1);
    Document d;
    d.contentType = "image/jpeg";
    d.body.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return d;
}

Document UploadPicture(ServiceContext& ctx, const std::string& nick, const std::string& password,
                       const std::string& jpeg) {
    const auto key = VerifiedAccount(ctx, nick, password);
    if (!key) return Failure(403, "no");
    const auto size = JpegSize(jpeg);
    // JpegSize runs first. The upload must then be at most 262144 bytes and exactly 200 pixels
    // wide by 250 high, or it gets 422 with the text shown to the player.
    if (jpeg.size() > kMaxPictureBytes || !size || size->width != 200 || size->height != 250)
        return Failure(422, "The photo must be in jpg format 200x250 pixels in size!");
    // Creates the pictures folder on the first upload.
    if (!QDir().mkpath(PictureDir(ctx))) return Failure(503, "no");
    // Written aside and renamed: a reader never sees half a picture.
    QSaveFile file(PictureDir(ctx) + "/" + QString::fromStdString(*key) + ".jpg");
    // On a failed open, write or commit the answer is 503, and QSaveFile leaves any earlier
    // picture in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(jpeg.data(), static_cast<qint64>(jpeg.size())) < 0 ||
        !file.commit())
        return Failure(503, "no");
    Document d;
    d.body = "ok";
    return d;
}

} // namespace quor::service
