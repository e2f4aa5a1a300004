/*
 * Turns a password into a marked text of hex digits and back, and reads, writes and deletes the
 * three-line login file in a given folder. Each password byte is XORed with a byte that depends on
 * its position and written as two uppercase hex digits after the mark; DecipherPassword undoes the
 * same steps byte for byte. ReadCredentials checks the header and converts the nick from code page
 * 1251 to UTF-8, and WriteCredentials converts it back and replaces the file through a ".new"
 * copy.
 */
#include "online/Credentials.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "core/Text1251.h"

namespace quor::online {
namespace {

constexpr char kKey[] = "KorvaJexUser58";
constexpr char kHex[] = "0123456789ABCDEF";
// Marks the stored form, so that a damaged or foreign line is not taken for a password.
constexpr char kMark[] = "P1";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The i-th mask byte is the key's character at i modulo the key length, plus 7·i, kept to 8 bits
// by the cast; equal password characters at different positions thus give different hex pairs.
unsigned char KeyByte(std::size_t i) {
    return static_cast<unsigned char>(kKey[i % (sizeof kKey - 1)] + 7 * i);
}

} // namespace

std::string EncipherPassword(const std::string& password) {
    std::string out = kMark;
    for (std::size_t i = 0; i < password.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(password[i]) ^ KeyByte(i);
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

std::optional<std::string> DecipherPassword(const std::string& enciphered) {
    if (enciphered.rfind(kMark, 0) != 0) return std::nullopt;
    const std::string hex = enciphered.substr(sizeof kMark - 1);
    // A hex length of at most 256 caps the password at 128 bytes, and an odd count means a cut
    // pair. Only uppercase digits pass HexValue, as EncipherPassword writes them.
    if (hex.size() % 2 != 0 || hex.size() > 256) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexValue(hex[i]), lo = HexValue(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>((hi << 4 | lo) ^ KeyByte(i / 2));
    }
    return out;
}

std::filesystem::path CredentialsPath(const std::filesystem::path& folder) {
    return folder / kCredentialsFileName;
}

bool CredentialsExist(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::is_regular_file(CredentialsPath(folder), ec);
}

std::optional<StoredLogin> ReadCredentials(const std::filesystem::path& folder) {
    std::ifstream in(CredentialsPath(folder), std::ios::binary);
    if (!in) return std::nullopt;
    // Only the first 4096 bytes are read; the rest of a larger file is ignored.
    std::string text(4096, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line) && lines.size() < 3;) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    // The nick line must be non-empty, but the enciphered line may be empty; it is returned as is,
    // not deciphered.
    if (lines.size() < 3 || lines[0] != kCredentialsHeader || lines[1].empty()) return std::nullopt;
    return StoredLogin{Cp1251ToUtf8(lines[1]), lines[2]};
}

bool WriteCredentials(const std::filesystem::path& folder, const StoredLogin& login) {
    const std::filesystem::path path = CredentialsPath(folder);
    std::filesystem::path temporary = path;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << kCredentialsHeader << "\r\n"
            << Utf8ToCp1251Lossy(login.nick) << "\r\n"
            << login.enciphered << "\r\n";
        out.flush();
        // The stream is checked before the rename, so a failed write leaves the old file untouched
        // and removes the partial copy.
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    return true;
}

bool DeleteCredentials(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::remove(CredentialsPath(folder), ec);
    // Removing a missing file sets no error, so this also reports true when there was nothing to
    // delete.
    return !ec && !CredentialsExist(folder);
}

std::string AutoLoginPassword(std::string password) {
    for (char& c : password)
        if (c == ' ' || c == '#' || c == '$') c = '-';
    return password;
}

} // namespace quor::online
