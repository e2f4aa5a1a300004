#include "storage/RosterFile.h"

#include <system_error>

#include "storage/RosterFormat.h"

namespace quor {

RosterStartCheck CheckRosterText(const std::string& bytes) {
    const Lines lines = SplitLines(bytes);
    RosterStartCheck check;
    check.layoutOk = RosterLayoutOk(lines);
    check.outcome = RosterChecksumsMatch(lines) && RosterSignatureOk(lines) && RosterFieldsOk(lines)
                        ? RosterStartOutcome::Ok
                        : RosterStartOutcome::Incorrect;
    if (lines.size() >= kChecksumLine) check.flags = lines[kChecksumLine - 1].substr(0, 10);
    return check;
}

RosterStartCheck CheckRosterAtStart(const std::filesystem::path& path) {
    std::error_code ec;
    // A file that does not exist, or whose existence cannot be checked, keeps the default outcome
    // Missing with nothing else set.
    if (!std::filesystem::exists(path, ec)) return RosterStartCheck{};
    const std::optional<std::string> bytes = ReadWholeFile(path, kMaxRosterBytes);
    if (!bytes) {
        RosterStartCheck unreadable;
        unreadable.outcome = RosterStartOutcome::Incorrect;
        return unreadable;
    }
    RosterStartCheck check = CheckRosterText(*bytes);
    check.writable = FileWritable(path);
    return check;
}

std::optional<Lines> ReadRoster(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadWholeFile(path, kMaxRosterBytes);
    if (!bytes) return std::nullopt;
    Lines lines = SplitLines(*bytes);
    if (lines.size() < kRosterLineCount) return std::nullopt;
    return lines;
}

WriteOutcome WriteRoster(const std::filesystem::path& path, Lines lines, bool writable) {
    if (!writable) return WriteOutcome::Skipped;
    // Extra lines are dropped and missing ones are added empty, so exactly 17 lines are sealed and
    // written.
    lines.resize(kRosterLineCount);
    for (const std::string& line : lines)
        if (line.find_first_of("\r\n") != std::string::npos) return WriteOutcome::Failed;
    SealRoster(lines);
    return WriteWholeFile(path, JoinLines(lines)) ? WriteOutcome::Written : WriteOutcome::Failed;
}

} // namespace quor
