#pragma once
// What the requests need of HTTP: one form post, one download, one picture
// upload. Each is a single exchange with no state kept between calls; any
// error (no connection, time-out, an HTTP error status) is a failure.

#include <string>

namespace quor::online {

struct HttpReply {
    bool ok = false;
    std::string body;               // the bytes as sent
    bool refusedConnection = false; // nothing listens at the address
};

class IWebClient {
  public:
    virtual ~IWebClient() = default;
    // An application/x-www-form-urlencoded post; readTimeoutMs 0 keeps the client's default.
    virtual HttpReply PostForm(const std::string& url, const std::string& body, int readTimeoutMs) = 0;
    // A download by GET, each with a fresh client.
    virtual HttpReply Get(const std::string& url) = 0;
    // A multipart post of nick, pw and a JPEG file.
    virtual HttpReply PostPicture(const std::string& url, const std::string& nick,
                                  const std::string& password, const std::string& fileName,
                                  const std::string& jpeg) = 0;
};

} // namespace quor::online
