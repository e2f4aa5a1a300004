#pragma once
// Requests per second from one address, as a token bucket with a burst of
// twice the rate. Old addresses are forgotten so the table stays small.

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace quor::service {

class RateLimiter {
  public:
    // ratePerSecond 0 turns the limit off.
    explicit RateLimiter(double ratePerSecond) : rate_(ratePerSecond), burst_(ratePerSecond * 2) {}
    bool Allow(const std::string& address);

  private:
    struct Bucket {
        double tokens;
        std::chrono::steady_clock::time_point last;
    };
    double rate_, burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    std::chrono::steady_clock::time_point lastSweep_{};
};

} // namespace quor::service
