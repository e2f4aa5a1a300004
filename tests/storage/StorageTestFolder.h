#pragma once
// A fresh temporary game folder per test, removed afterwards.

#include <fcntl.h>
#include <filesystem>
#include <linux/fs.h>
#include <random>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "storage/FileText.h"

namespace quor::testing {

class TempFolder {
  public:
    TempFolder() {
        std::random_device device;
        path_ = std::filesystem::temp_directory_path() /
                ("quor-storage-" + std::to_string(device()) + "-" + std::to_string(device()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline std::string FileBytes(const std::filesystem::path& path) {
    return ReadWholeFile(path).value_or("");
}

inline void PutFile(const std::filesystem::path& path, const std::string& bytes) {
    ASSERT_TRUE(WriteWholeFile(path, bytes)) << path;
}

// Makes a file one this process may not write, for as long as it lives: by its
// mode, or for the superuser, whom modes do not bind, by the immutable flag.
class UnwritableFile {
  public:
    explicit UnwritableFile(std::filesystem::path path) : path_(std::move(path)) {
        if (::geteuid() != 0) {
            done_ = ::chmod(path_.c_str(), 0444) == 0;
            return;
        }
        done_ = SetImmutable(true);
    }
    ~UnwritableFile() {
        if (!done_) return;
        if (::geteuid() != 0)
            ::chmod(path_.c_str(), 0644);
        else
            SetImmutable(false);
    }
    UnwritableFile(const UnwritableFile&) = delete;
    UnwritableFile& operator=(const UnwritableFile&) = delete;
    // False where the file system offers neither way.
    bool Done() const { return done_; }

  private:
    bool SetImmutable(bool on) {
        const int fd = ::open(path_.c_str(), O_RDONLY);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return ok;
    }

    std::filesystem::path path_;
    bool done_ = false;
};

} // namespace quor::testing
