#pragma once
// Passwords kept as salted Argon2id hashes. The game sends the password with
// every request, and a slow hash per request would sink the service, so a
// pair once verified is remembered as a keyed digest, tied to the stored hash:
// a changed or deleted password no longer matches it.

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace quor::service {

class Passwords {
  public:
    Passwords();
    // A new salted hash; nullopt when the machine is out of memory for it.
    std::optional<std::string> Hash(const std::string& password);
    // Whether the password matches the stored hash of this nick.
    bool Verify(const std::string& nickKey, const std::string& password, const std::string& storedHash);
    // Slow verifications so far (tests see that the fast path works).
    long SlowVerifications() const;

  private:
    std::string Digest(const std::string& nickKey, const std::string& password,
                       const std::string& storedHash) const;

    unsigned char key_[32];
    mutable std::mutex mutex_;
    std::unordered_map<std::string, std::string> verified_; // nick key -> digest
    std::mutex slowGate_; // slow hashes one at a time: each takes tens of megabytes
    std::atomic<long> slowCount_{0};
};

} // namespace quor::service
