#pragma once
// The HTTP side: every address of the service on cpp-httplib, with bounds on
// what a client may send (body size, fields, time-outs, request rate).

#include <memory>
#include <string>

#include "server/RateLimiter.h"
#include "server/ServiceContext.h"

namespace httplib {
class Server;
}

namespace quor::service {

struct HttpLimits {
    std::size_t maxFormBody = 8 * 1024;
    std::size_t maxUploadBody = 300 * 1024;
    int threads = 96;
    int requestsPerConnection = 8;
    int readTimeoutSeconds = 5;
    int writeTimeoutSeconds = 5;
    int keepAliveSeconds = 2;
    double requestsPerSecond = 100; // per address; 0 turns the limit off
};

class HttpService {
  public:
    HttpService(ServiceContext& ctx, HttpLimits limits);
    ~HttpService();
    // Binds; port 0 picks a free one. The bound port, or -1.
    int Bind(const std::string& address, int port);
    // Serves until Stop; from the calling thread.
    bool Serve();
    void Stop();

  private:
    void Route();
    ServiceContext& ctx_;
    HttpLimits limits_;
    RateLimiter limiter_;
    std::unique_ptr<httplib::Server> server_;
    int listenSocket_ = -1;
};

} // namespace quor::service
