#include "storage/FileText.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace quor {

Lines SplitLines(std::string_view text) {
    Lines lines;
    std::string current;
    bool open = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            open = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current += c;
            open = true;
        }
    }
    if (open) lines.push_back(std::move(current));
    return lines;
}

std::string JoinLines(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::string FieldAt(std::string_view line, int pos, int width) {
    std::string field;
    const std::size_t start = static_cast<std::size_t>(pos - 1);
    if (start < line.size()) field = std::string(line.substr(start, static_cast<std::size_t>(width)));
    field.resize(static_cast<std::size_t>(width), ' ');
    return field;
}

std::string PaddedRight(std::string_view text, int width) {
    std::string s(text.substr(0, static_cast<std::size_t>(width)));
    s.resize(static_cast<std::size_t>(width), ' ');
    return s;
}

std::string AlignedRight(std::string_view text, int width) {
    std::string s(text.substr(0, static_cast<std::size_t>(width)));
    s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

std::string NumberField(long long value, int width) {
    return AlignedRight(std::to_string(value), width);
}

std::optional<long long> ParseInteger(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    if (b == e) return std::nullopt;
    bool negative = false;
    if (text[b] == '-' || text[b] == '+') {
        negative = text[b] == '-';
        ++b;
    }
    if (b == e || e - b > 18) return std::nullopt;
    long long value = 0;
    for (std::size_t i = b; i < e; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

std::string TimeText(const std::tm& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", t.tm_hour % 100, t.tm_min % 100);
    return text;
}

std::string DateText(const std::tm& t) {
    char text[24];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", t.tm_mday % 100, (t.tm_mon + 1) % 100,
                  (t.tm_year + 1900) % 10000);
    return text;
}

std::tm LocalTime(std::time_t t) {
    std::tm result{};
    localtime_r(&t, &result);
    return result;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // Plain POSIX reads: a folder or a device in the file's place is refused,
    // never read as an endless or failing stream.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

namespace {

// 0 when written, else the error number of the step that failed.
int WriteTo(const std::filesystem::path& path, std::string_view bytes, const char* mode) {
    std::FILE* file = std::fopen(path.c_str(), mode);
    if (file == nullptr) return errno != 0 ? errno : EIO;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool flushed = std::fflush(file) == 0 && ::fsync(fileno(file)) == 0;
    const int error = written && flushed ? 0 : (errno != 0 ? errno : EIO);
    if (std::fclose(file) != 0) return errno != 0 ? errno : EIO;
    return error;
}

// A temporary file left by a run that was cut off may still be a second name
// of the file itself (after a link, before the removal): writing through it
// would change the file in place. The temporary is always a new file.
int WriteFreshTemporary(const std::filesystem::path& temporary, std::string_view bytes) {
    ::unlink(temporary.c_str());
    return WriteTo(temporary, bytes, "wbx");
}

// A rename is only durable once the folder itself is flushed.
void SyncFolder(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The file a chain of symbolic links ends at (the path itself when it is no link).
std::filesystem::path LinkTarget(const std::filesystem::path& path) {
    std::filesystem::path target = path;
    for (int hop = 0; hop < 16; ++hop) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(target, ec)) break;
        const std::filesystem::path next = std::filesystem::read_symlink(target, ec);
        if (ec) break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

} // namespace

bool WriteWholeFile(const std::filesystem::path& linkOrFile, std::string_view bytes) {
    const std::filesystem::path path = LinkTarget(linkOrFile);
    std::filesystem::path temporary = path;
    temporary += ".new";
    const int error = WriteFreshTemporary(temporary, bytes);
    std::error_code ec;
    if (error == 0) {
        // The replacement keeps the permissions the file had.
        const std::filesystem::file_status status = std::filesystem::status(path, ec);
        if (!ec && std::filesystem::exists(status))
            std::filesystem::permissions(temporary, status.permissions(), ec);
        std::filesystem::rename(temporary, path, ec);
        if (!ec) {
            SyncFolder(path);
            return true;
        }
    }
    // Something that is not our temporary file (a folder) stays as it is.
    if (error != EISDIR && error != EEXIST) std::filesystem::remove(temporary, ec);
    // A folder we may not write to can still hold a file we may.
    const bool folderClosed = error == EACCES || error == EPERM || error == EROFS;
    return folderClosed && FileWritable(path) && WriteTo(path, bytes, "wb") == 0;
}

bool WriteNewFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    if (NameTaken(path)) return false;
    std::filesystem::path temporary = path;
    temporary += ".new";
    if (WriteFreshTemporary(temporary, bytes) != 0) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    // The whole file appears under its name at once, and never over a file
    // that came into being meanwhile.
    bool linked = ::link(temporary.c_str(), path.c_str()) == 0;
    if (!linked && errno != EEXIST && !NameTaken(path)) {
        // A file system without hard links.
        std::filesystem::rename(temporary, path, ec);
        linked = !ec;
    }
    std::filesystem::remove(temporary, ec);
    if (linked) SyncFolder(path);
    return linked;
}

bool FileIsEmpty(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0;
}

bool NameTaken(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

bool FileWritable(const std::filesystem::path& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

} // namespace quor
