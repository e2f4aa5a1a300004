/*
 * Lets a request from an address pass while its bucket holds a whole token. Buckets refill by
 * elapsed seconds times the rate, capped at the burst, and all of it runs under one mutex.
 */
#include "server/RateLimiter.h"

#include <algorithm>

namespace quor::service {

bool RateLimiter::Allow(const std::string& address) {
    if (rate_ <= 0) return true;
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard<std::mutex> lock(mutex_);
    if (now - lastSweep_ > std::chrono::minutes(1)) {
        // A bucket idle long enough to be full again holds nothing worth keeping.
        std::erase_if(buckets_, [&](const auto& entry) {
            return std::chrono::duration<double>(now - entry.second.last).count() * rate_ > burst_;
        });
        lastSweep_ = now;
    }
    auto [it, inserted] = buckets_.try_emplace(address, Bucket{burst_, now});
    Bucket& b = it->second;
    const double elapsed = std::chrono::duration<double>(now - b.last).count();
    // At rate 100 (burst 200), a bucket at 0.5 tokens that has been idle for 0.02 s refills to
    // 2.5, so this request passes and leaves 1.5.
    b.tokens = std::min(burst_, b.tokens + elapsed * rate_);
    b.last = now;
    if (b.tokens < 1) return false;
    b.tokens -= 1;
    return true;
}

} // namespace quor::service
