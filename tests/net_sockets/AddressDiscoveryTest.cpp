// The host's addresses: the interfaces, the address the service's page sees,
// and the loopback address; a page that does not answer in time gives none.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include "LoopbackCopies.h"
#include "net/transport/AddressDiscovery.h"

namespace quor {
namespace {

// A web page on loopback that answers every request with the body, or never.
class FakePage : public QObject {
  public:
    explicit FakePage(std::optional<std::string> body) : body_(std::move(body)) {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                s->setParent(this);
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    if (!s->readAll().contains("\r\n\r\n") || !body_) return;
                    s->write(("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                              std::to_string(body_->size()) + "\r\nConnection: close\r\n\r\n" + *body_)
                                 .c_str());
                    s->disconnectFromHost();
                });
            }
        });
    }
    QUrl Url() const { return QUrl("http://127.0.0.1:" + QString::number(server_.serverPort()) + "/ip"); }

  private:
    QTcpServer server_;
    std::optional<std::string> body_;
};

TEST(AddressDiscovery, TheServicesAnswerComesBetweenTheInterfacesAndTheLoop) {
    FakePage page(std::string("203.0.113.5\n"));
    const std::vector<DiscoveredAddress> found = DiscoverAddresses(page.Url(), 3000);
    ASSERT_GE(found.size(), 2u);
    ASSERT_LE(found.size(), kMaxDiscoveredAddresses);
    const std::vector<std::string> interfaces = InterfaceAddresses();
    // The loopback interface is listed too: the flags play no part.
    EXPECT_NE(std::find(interfaces.begin(), interfaces.end(), "127.0.0.1"), interfaces.end());
    if (interfaces.size() <= 4) {
        EXPECT_EQ(found[interfaces.size()].address, "203.0.113.5");
        EXPECT_EQ(found[interfaces.size()].kind, DiscoveredAddress::Kind::External);
        EXPECT_EQ(found.back().address, "127.0.0.1");
        EXPECT_EQ(found.back().kind, DiscoveredAddress::Kind::Loop);
    }
}

TEST(AddressDiscovery, ASilentOrStrangePageGivesNoExternalAddress) {
    FakePage silent(std::nullopt);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(FetchExternalAddress(silent.Url(), 300), "");
    EXPECT_LT(clock.elapsed(), 2000);
    FakePage strange(std::string("<html>not an address</html>"));
    EXPECT_EQ(FetchExternalAddress(strange.Url(), 2000), "");
    EXPECT_EQ(FetchExternalAddress(QUrl("http://127.0.0.1:1/ip"), 2000), "");
}

} // namespace
} // namespace quor
