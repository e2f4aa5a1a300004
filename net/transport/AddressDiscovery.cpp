/*
 * Collects the addresses a host can offer, in order: the system's IPv4 interface addresses, an
 * external address read from a web page, and the loopback. The page fetch holds the caller in a
 * local event loop until the reply finishes or the time-out aborts it.
 */
#include "net/transport/AddressDiscovery.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace quor {

std::vector<std::string> InterfaceAddresses() {
    std::vector<std::string> addresses;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
        for (const QNetworkAddressEntry& entry : i.addressEntries())
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                addresses.push_back(entry.ip().toString().toStdString());
    return addresses;
}

std::string FetchExternalAddress(const QUrl& page, int timeoutMilliseconds) {
    if (!page.isValid()) return "";
    QNetworkAccessManager manager;
    QNetworkRequest request(page);
    request.setTransferTimeout(timeoutMilliseconds);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    // The transfer time-out fires only when no data moves. This timer bounds the whole wait, and
    // aborting makes the reply finish, which quits the loop.
    QObject::connect(&limit, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    limit.start(timeoutMilliseconds);
    // A reply that has already finished will not signal again, so the loop is entered only while
    // the reply is still running.
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    std::string address;
    if (reply->error() == QNetworkReply::NoError) {
        // A short body that reads as an address; anything else is no answer.
        const QString body = QString::fromUtf8(reply->read(64)).trimmed();
        // Any text that parses as an IPv4 or IPv6 address is taken. A longer or other body gives
        // "".
        if (QHostAddress(body).protocol() != QAbstractSocket::UnknownNetworkLayerProtocol)
            address = body.toStdString();
    }
    reply->deleteLater();
    return address;
}

std::vector<DiscoveredAddress> DiscoverAddresses(const QUrl& ipPage, int timeoutMilliseconds) {
    std::vector<DiscoveredAddress> found;
    for (const std::string& a : InterfaceAddresses())
        found.push_back({a, DiscoveredAddress::Kind::Interface});
    if (const std::string external = FetchExternalAddress(ipPage, timeoutMilliseconds); !external.empty())
        found.push_back({external, DiscoveredAddress::Kind::External});
    found.push_back({"127.0.0.1", DiscoveredAddress::Kind::Loop});
    // The cap cuts from the end: with six or more interface addresses, the external and loopback
    // entries are lost.
    if (found.size() > kMaxDiscoveredAddresses) found.resize(kMaxDiscoveredAddresses);
    return found;
}

} // namespace quor
