#pragma once
// A web service address where nothing answers, for window tests that must
// not reach any service: a loopback port held bound without listening, so a
// connection is refused at once and no other program can take the port while
// the test runs (a service left on the built-in address never hears from us).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace quor::testing {

class HeldClosedPort {
  public:
    HeldClosedPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        else
            url_ = "http://127.0.0.1:1"; // a privileged port nobody here serves
    }
    ~HeldClosedPort() {
        if (fd_ >= 0) ::close(fd_);
    }
    HeldClosedPort(const HeldClosedPort&) = delete;
    HeldClosedPort& operator=(const HeldClosedPort&) = delete;
    const std::string& Url() const { return url_; }

  private:
    int fd_ = -1;
    std::string url_;
};

// One closed address for the whole test program.
inline const std::string& NoServiceUrl() {
    static const HeldClosedPort held;
    return held.Url();
}

} // namespace quor::testing
