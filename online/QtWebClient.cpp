/*
 * Sends form posts, downloads and picture uploads through Qt and waits for each in Await, which
 * runs a local event loop until the reply finishes. Every request carries the fixed User-Agent and
 * a transfer time-out. Await counts requests in flight, tells the observer when one starts and
 * ends, and turns the reply into an HttpReply whose body is kept only for a 2xx answer.
 */
#include "online/QtWebClient.h"

#include <QEventLoop>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <memory>

namespace quor::online {
namespace {

QNetworkRequest RequestFor(const std::string& url, int readTimeoutMs) {
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    request.setRawHeader("User-Agent", kAccessMarker);
    // A time-out of zero or less means 15000 ms; Get and PostPicture always pass 0.
    request.setTransferTimeout(readTimeoutMs > 0 ? readTimeoutMs : kDefaultReadTimeoutMs);
    return request;
}

} // namespace

QtWebClient::QtWebClient() {
    // Redirects are not part of the service's answers.
    manager_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

HttpReply QtWebClient::Await(QNetworkReply* reply) {
    std::unique_ptr<QNetworkReply> owned(reply);
    ++inFlight_;
    if (observer_) observer_(true);
    // A reply that has already finished would never emit finished again, so entering the loop
    // would wait for good.
    if (!reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // User input is held back while waiting; other events, painting among them, still run.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    --inFlight_;
    if (observer_) observer_(false);
    HttpReply out;
    // The status is 0 when no HTTP answer came, so a network failure is never ok. A refused
    // connection is flagged apart from other failures.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.refusedConnection = reply->error() == QNetworkReply::ConnectionRefusedError;
    out.ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    const QByteArray body = reply->readAll();
    if (out.ok) out.body.assign(body.constData(), static_cast<std::size_t>(body.size()));
    return out;
}

HttpReply QtWebClient::PostForm(const std::string& url, const std::string& body, int readTimeoutMs) {
    QNetworkRequest request = RequestFor(url, readTimeoutMs);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return Await(manager_.post(request, QByteArray(body.data(), static_cast<qsizetype>(body.size()))));
}

HttpReply QtWebClient::Get(const std::string& url) {
    // Downloads use a client of their own each time.
    QNetworkAccessManager fresh;
    fresh.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    return Await(fresh.get(RequestFor(url, 0)));
}

HttpReply QtWebClient::PostPicture(const std::string& url, const std::string& nick,
                                   const std::string& password, const std::string& fileName,
                                   const std::string& jpeg) {
    auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    auto addPart = [&](const QString& name, const QByteArray& value, const QString& file = {}) {
        QHttpPart part;
        QString disposition = "form-data; name=\"" + name + "\"";
        if (!file.isEmpty()) {
            disposition += "; filename=\"" + file + "\"";
            part.setHeader(QNetworkRequest::ContentTypeHeader, "image/jpeg");
        }
        part.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
        part.setBody(value);
        multi->append(part);
    };
    addPart("nick", QByteArray::fromStdString(nick));
    addPart("pw", QByteArray::fromStdString(password));
    addPart("file", QByteArray(jpeg.data(), static_cast<qsizetype>(jpeg.size())),
            QString::fromStdString(fileName));
    QNetworkReply* reply = manager_.post(RequestFor(url, 0), multi);
    // The multipart body lives until the reply is deleted, which happens when Await's unique_ptr
    // frees it.
    multi->setParent(reply);
    return Await(reply);
}

} // namespace quor::online
