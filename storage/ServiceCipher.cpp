/*
 * Turns service addresses into a hex text and back. Each byte is XORed with the key byte at the
 * same position, the key repeating, and is written as two uppercase hex digits. Deciphering
 * reverses both steps.
 */
#include "storage/ServiceCipher.h"

namespace quor {
namespace {

constexpr char kKey[] = "QuorJexCards58";
constexpr char kHex[] = "0123456789ABCDEF";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string EncipherAddress(const std::string& plain) {
    std::string out;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const unsigned char b =
            static_cast<unsigned char>(plain[i]) ^ static_cast<unsigned char>(kKey[i % (sizeof kKey - 1)]);
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

std::optional<std::string> DecipherAddress(const std::string& stored) {
    // An odd length cannot be whole byte pairs; lowercase or any other non-hex character is
    // refused below.
    if (stored.size() % 2 != 0) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < stored.size(); i += 2) {
        const int hi = HexValue(stored[i]), lo = HexValue(stored[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out +=
            static_cast<char>((hi << 4 | lo) ^ static_cast<unsigned char>(kKey[(i / 2) % (sizeof kKey - 1)]));
    }
    return out;
}

} // namespace quor
