#include "storage/FileText.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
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

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return std::nullopt;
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

} // namespace

bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temporary = path;
    temporary += ".new";
    const int error = WriteTo(temporary, bytes, "wb");
    std::error_code ec;
    if (error == 0) {
        // The replacement keeps the permissions the file had.
        const std::filesystem::file_status status = std::filesystem::status(path, ec);
        if (!ec && std::filesystem::exists(status))
            std::filesystem::permissions(temporary, status.permissions(), ec);
        std::filesystem::rename(temporary, path, ec);
        if (!ec) return true;
    }
    if (error != EISDIR) std::filesystem::remove(temporary, ec);
    // A folder we may not write to can still hold a file we may.
    const bool folderClosed = error == EACCES || error == EPERM || error == EROFS;
    return folderClosed && FileWritable(path) && WriteTo(path, bytes, "wb") == 0;
}

bool WriteNewFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec) || ec) return false;
    std::FILE* probe = std::fopen(path.c_str(), "wbx");
    if (probe == nullptr) return false;
    std::fclose(probe);
    // The file is ours from here on: a failed write leaves no half file behind.
    if (WriteTo(path, bytes, "wb") == 0) return true;
    std::filesystem::remove(path, ec);
    return false;
}

bool FileWritable(const std::filesystem::path& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

} // namespace quor
