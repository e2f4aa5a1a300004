#pragma once
// The addresses a host can tell the others to join at: the IPv4 address of
// each network interface in the order the system lists them, the external
// address that the service's "/ip" page sees, then the loopback address.

#include <QUrl>
#include <string>
#include <vector>

namespace quor {

struct DiscoveredAddress {
    enum class Kind { Interface, External, Loop };
    std::string address;
    Kind kind = Kind::Interface;
};

inline constexpr std::size_t kMaxDiscoveredAddresses = 6;

// The IPv4 address of every interface; up, down and loopback alike.
std::vector<std::string> InterfaceAddresses();
// The body of the page, when it is an IP address, within the time-out; "" on
// any failure. Waits in a local event loop, so the window still paints.
std::string FetchExternalAddress(const QUrl& page, int timeoutMilliseconds);
// All of them, at most six.
std::vector<DiscoveredAddress> DiscoverAddresses(const QUrl& ipPage, int timeoutMilliseconds = 3000);

} // namespace quor
