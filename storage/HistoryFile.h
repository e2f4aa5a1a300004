#pragma once
// The numbered history files in the folder "History" of the game folder.

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "storage/HistoryFormat.h"

namespace quor {

inline constexpr int kHistoryMaxFiles = 9999;
// 840 records of 116 bytes and the closing lines fit well within this.
inline constexpr std::size_t kMaxHistoryBytes = 1u << 20;

std::filesystem::path HistoryFolder(const std::filesystem::path& gameFolder);
// "Quor_I0001.hst" for number 1.
std::string HistoryFileName(int number);
std::filesystem::path HistoryFilePath(const std::filesystem::path& gameFolder, int number);

struct HistoryFileStatus {
    bool intact = false;
    int records = 0;
    std::string fileDate; // the file's modification date, "dd.mm.yyyy"
};
HistoryFileStatus VerifyHistoryFile(const std::filesystem::path& gameFolder, int number);

struct HistoryAppendResult {
    bool written = false; // false: "Cann`t save history!"
    int fileNumber = 0;
    std::filesystem::path path;
    // A file that failed its check is kept under its name + ".bad" + a number.
    std::optional<std::filesystem::path> movedAside;
};
// What an append will write: the file and its whole new text. Finding the
// file moves a damaged one aside already; `bytes` is empty when no file could
// be chosen or the new text would fail its own check.
struct HistoryAppendPlan {
    HistoryAppendResult target; // written still false
    std::string bytes;
};
HistoryAppendPlan PlanHistoryAppend(const std::filesystem::path& gameFolder,
                                    const std::vector<HisStr>& records, std::time_t now);
// Writes the planned text (creating the folder); the result of the append.
HistoryAppendResult WriteHistoryPlan(const std::filesystem::path& gameFolder, const HistoryAppendPlan& plan);

// Appends to the first intact file with room, or starts a new file at the
// first number that is missing or fails its check.
HistoryAppendResult AppendHistory(const std::filesystem::path& gameFolder, const std::vector<HisStr>& records,
                                  std::time_t now);

// The viewer's list: files 1, 2, ... while they verify.
struct HistoryFileEntry {
    int number = 0;
    std::string label; // "File I0001 dd.mm.yyyy"
};
std::vector<HistoryFileEntry> ListHistoryFiles(const std::filesystem::path& gameFolder);
// The rows of file `number`, re-verified; empty when it does not verify.
std::vector<HistoryRow> ReadHistoryRows(const std::filesystem::path& gameFolder, int number);

} // namespace quor
