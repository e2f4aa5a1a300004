#pragma once
// A fresh temporary game folder per test, removed afterwards.

#include <filesystem>
#include <random>
#include <string>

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

} // namespace quor::testing
