/*
 * Names, checks, lists and appends to the numbered history files in the game folder's History
 * folder. Appending is split in two steps: PlanHistoryAppend reads the files, picks the target,
 * moves a damaged file aside and builds the new text without writing it. WriteHistoryPlan then
 * writes that text whole, and AppendHistory does both steps at once. Listing and reading accept
 * only files that pass CheckHistoryText.
 */
#include "storage/HistoryFile.h"

#include <cstdio>
#include <sys/stat.h>
#include <system_error>

namespace quor {
namespace {

// The file's modification time as a local date in dd.mm.yyyy form, or empty when stat fails.
std::string FileDate(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    return DateText(LocalTime(info.st_mtime));
}

// Renames the file to the first free "<name>.bad<k>".
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path) {
    // A name whose existence check fails counts as taken; a failed rename ends the search with
    // nullopt, as does running out of numbers.
    for (int k = 1; k < 100000; ++k) {
        std::filesystem::path target = path;
        target += ".bad" + std::to_string(k);
        std::error_code ec;
        if (std::filesystem::exists(target, ec) || ec) continue;
        std::filesystem::rename(path, target, ec);
        if (ec) return std::nullopt;
        return target;
    }
    return std::nullopt;
}

} // namespace

std::filesystem::path HistoryFolder(const std::filesystem::path& gameFolder) {
    return gameFolder / "History";
}

std::string HistoryFileName(int number) {
    char name[32];
    // Only the last four digits are kept: 7 gives Quor_I0007.hst, and 10007 gives the same name.
    std::snprintf(name, sizeof name, "Quor_I%04d.hst", number % 10000);
    return name;
}

std::filesystem::path HistoryFilePath(const std::filesystem::path& gameFolder, int number) {
    return HistoryFolder(gameFolder) / HistoryFileName(number);
}

HistoryFileStatus VerifyHistoryFile(const std::filesystem::path& gameFolder, int number) {
    const std::filesystem::path path = HistoryFilePath(gameFolder, number);
    const std::optional<std::string> bytes = ReadWholeFile(path, kMaxHistoryBytes);
    // An unreadable file gives a default status.
    if (!bytes) return {};
    const HistoryCheck check = CheckHistoryText(*bytes);
    return HistoryFileStatus{check.intact, check.records, FileDate(path)};
}

HistoryAppendPlan PlanHistoryAppend(const std::filesystem::path& gameFolder,
                                    const std::vector<HisStr>& records, std::time_t now) {
    HistoryAppendPlan plan;
    const std::tm when = LocalTime(now);
    for (int n = 1; n <= kHistoryMaxFiles; ++n) {
        const std::filesystem::path path = HistoryFilePath(gameFolder, n);
        const std::optional<std::string> bytes = ReadWholeFile(path, kMaxHistoryBytes);
        const HistoryCheck check = bytes ? CheckHistoryText(*bytes) : HistoryCheck{};
        // Full intact files are passed over, so the first file that is not both intact and full
        // becomes the target.
        if (check.intact && check.records >= kHistoryRecordsPerFile) continue;

        plan.target.fileNumber = n;
        plan.target.path = path;
        std::error_code ec;
        if (!check.intact && NameTaken(path)) {
            // The records of a damaged file are not ours to throw away.
            plan.target.movedAside = MoveAside(path);
            // If the damaged file cannot be moved, the plan keeps no bytes, so nothing is written
            // over it.
            if (!plan.target.movedAside) return plan;
        }
        const std::optional<std::string_view> existing =
            check.intact ? std::optional<std::string_view>(*bytes) : std::nullopt;
        std::string text = AppendHistoryText(existing, records, when);
        // A file that would fail its own check is never written over a good one.
        if (CheckHistoryText(text).intact) plan.bytes = std::move(text);
        return plan;
    }
    // When every file is full, the plan has no bytes.
    return plan;
}

HistoryAppendResult WriteHistoryPlan(const std::filesystem::path& gameFolder, const HistoryAppendPlan& plan) {
    HistoryAppendResult result = plan.target;
    // A plan without bytes writes nothing and returns its target as it was.
    if (plan.bytes.empty()) return result;
    std::error_code ec;
    // The History folder is created first; an error there shows up only as a failed write.
    std::filesystem::create_directories(HistoryFolder(gameFolder), ec);
    result.written = WriteWholeFile(plan.target.path, plan.bytes);
    return result;
}

HistoryAppendResult AppendHistory(const std::filesystem::path& gameFolder, const std::vector<HisStr>& records,
                                  std::time_t now) {
    return WriteHistoryPlan(gameFolder, PlanHistoryAppend(gameFolder, records, now));
}

std::vector<HistoryFileEntry> ListHistoryFiles(const std::filesystem::path& gameFolder) {
    std::vector<HistoryFileEntry> files;
    for (int n = 1; n <= kHistoryMaxFiles; ++n) {
        const HistoryFileStatus status = VerifyHistoryFile(gameFolder, n);
        // Listing stops at the first file that is missing or damaged, so files numbered after it
        // are not shown.
        if (!status.intact) break;
        char label[64];
        std::snprintf(label, sizeof label, "File I%04d %s", n, status.fileDate.c_str());
        files.push_back(HistoryFileEntry{n, label});
    }
    return files;
}

std::vector<HistoryRow> ReadHistoryRows(const std::filesystem::path& gameFolder, int number) {
    const std::optional<std::string> bytes =
        ReadWholeFile(HistoryFilePath(gameFolder, number), kMaxHistoryBytes);
    // A damaged file yields no rows.
    if (!bytes || !CheckHistoryText(*bytes).intact) return {};
    return HistoryRowsOfText(*bytes);
}

} // namespace quor
