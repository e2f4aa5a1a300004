#include "server/Passwords.h"

#include <sodium.h>
#include <stdexcept>

#include "server/WorkGate.h"

namespace quor::service {
namespace {

// Argon2id at about the interactive level, with a memory cost that a small
// host can pay for several logins at once.
constexpr unsigned long long kOpsLimit = 2;
constexpr std::size_t kMemLimit = 19u * 1024u * 1024u;

} // namespace

Passwords::Passwords() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    randombytes_buf(key_, sizeof key_);
}

std::optional<std::string> Passwords::Hash(const std::string& password) {
    char out[crypto_pwhash_STRBYTES];
    WorkGate::StepOut(); // a slow hash must not hold back the store's quick requests
    std::lock_guard<std::mutex> gate(slowGate_);
    if (crypto_pwhash_str(out, password.data(), password.size(), kOpsLimit, kMemLimit) != 0)
        return std::nullopt;
    return std::string(out);
}

std::string Passwords::Digest(const std::string& nickKey, const std::string& password,
                              const std::string& storedHash) const {
    crypto_generichash_state state;
    crypto_generichash_init(&state, key_, sizeof key_, crypto_generichash_BYTES);
    for (const std::string* part : {&nickKey, &password, &storedHash}) {
        const unsigned long long size = part->size();
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(&size), sizeof size);
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(part->data()), part->size());
    }
    unsigned char digest[crypto_generichash_BYTES];
    crypto_generichash_final(&state, digest, sizeof digest);
    return std::string(reinterpret_cast<const char*>(digest), sizeof digest);
}

bool Passwords::Verify(const std::string& nickKey, const std::string& password,
                       const std::string& storedHash) {
    const std::string digest = Digest(nickKey, password, storedHash);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = verified_.find(nickKey);
        if (it != verified_.end() && it->second.size() == digest.size() &&
            sodium_memcmp(it->second.data(), digest.data(), digest.size()) == 0)
            return true;
    }
    bool ok = false;
    WorkGate::StepOut();
    {
        std::lock_guard<std::mutex> gate(slowGate_);
        ++slowCount_;
        ok = crypto_pwhash_str_verify(storedHash.c_str(), password.data(), password.size()) == 0;
    }
    // A wrong try leaves the remembered pair alone: guessing must not evict the owner.
    if (ok) {
        std::lock_guard<std::mutex> lock(mutex_);
        verified_[nickKey] = digest;
    }
    return ok;
}

long Passwords::SlowVerifications() const {
    return slowCount_.load();
}

} // namespace quor::service
