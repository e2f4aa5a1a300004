#pragma once
// The stored login "JexUser.jex" beside the game folder: a header line, the
// nick, and the password enciphered (never in clear).

#include <filesystem>
#include <optional>
#include <string>

namespace quor::online {

inline constexpr const char* kCredentialsFileName = "JexUser.jex";
inline constexpr const char* kCredentialsHeader = "Jex User File";

struct StoredLogin {
    std::string nick;       // UTF-8
    std::string enciphered; // PwC
};

std::string EncipherPassword(const std::string& password);
// nullopt for a text this routine did not write.
std::optional<std::string> DecipherPassword(const std::string& enciphered);

// The file in `folder` (the game folder's parent).
std::filesystem::path CredentialsPath(const std::filesystem::path& folder);
bool CredentialsExist(const std::filesystem::path& folder);
// nullopt when missing, unreadable or without the header line.
std::optional<StoredLogin> ReadCredentials(const std::filesystem::path& folder);
// Written whole through a temporary file; false when it could not be written.
bool WriteCredentials(const std::filesystem::path& folder, const StoredLogin& login);
bool DeleteCredentials(const std::filesystem::path& folder);

// The password as the automatic login sends it: spaces, "#" and "$" become "-".
std::string AutoLoginPassword(std::string password);

} // namespace quor::online
