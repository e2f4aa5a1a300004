/*
 * Makes the end of a series all-or-nothing across several files. JournalText packs each file as a
 * name line, a length line and the raw bytes, then closes with an "END" line carrying a 64-bit
 * FNV-1a hash of everything before it. ParseJournal accepts a text only if every count, length and
 * name checks out and the hash matches. CompleteJournal, run at start, replays an intact journal
 * over the game folder, sets a damaged one aside, and in both cases removes the journal so it is
 * never replayed twice.
 */
#include "storage/SeriesJournal.h"

#include <cstdint>
#include <cstdio>
#include <system_error>

#include "storage/FileText.h"
#include "storage/HistoryFile.h"
#include "storage/RosterFormat.h"

namespace quor {
namespace {

// The header ends in CR LF like every line the parser takes, so TakeLine can start right after it.
constexpr std::string_view kHeader = "QUOR JOURNAL 1\r\n";
constexpr std::string_view kEnd = "END ";
// A roster and a full history file fit many times over.
constexpr std::size_t kMaxJournalBytes = 4u << 20;
// A series end writes a roster and a history file; a count above four is taken as damage.
constexpr int kMaxJournalFiles = 4;

std::uint64_t Fnv1a(std::string_view bytes) {
    // The standard 64-bit FNV-1a offset basis and prime.
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

std::string Hex16(std::uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// A decimal count of 1..9 digits; -1 for anything else.
long long Count(std::string_view digits) {
    if (digits.empty() || digits.size() > 9) return -1;
    long long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Reads up to the next CR LF from `at`; nullopt when there is none within `limit` bytes.
std::optional<std::string_view> TakeLine(std::string_view text, std::size_t& at, std::size_t limit) {
    const std::size_t end = text.find("\r\n", at);
    // The limit bounds a single line, so a text without CR LF cannot make a name or count line
    // arbitrarily long.
    if (end == std::string_view::npos || end - at > limit) return std::nullopt;
    const std::string_view line = text.substr(at, end - at);
    at = end + 2;
    return line;
}

// Only the files a series end writes: a replayed journal can touch nothing else.
bool JournalMayWrite(std::string_view name) {
    if (name == kLocalRosterName || name == kNetworkRosterName) return true;
    constexpr std::string_view prefix = "History/";
    // Only the 14-character history names qualify, so a name with ".." or any other directory is
    // refused. The number read from characters 7..10 must also produce exactly this name when
    // passed back through HistoryFileName.
    if (name.size() != prefix.size() + 14 || name.substr(0, prefix.size()) != prefix) return false;
    const std::string_view file = name.substr(prefix.size());
    const long long number = Count(file.substr(6, 4));
    return number >= 1 && number <= kHistoryMaxFiles && file == HistoryFileName(static_cast<int>(number));
}

std::filesystem::path JournalPath(const std::filesystem::path& gameFolder) {
    return gameFolder / kJournalFileName;
}

} // namespace

std::string JournalText(const std::vector<JournalFile>& files) {
    std::string text(kHeader);
    text += std::to_string(files.size()) + "\r\n";
    for (const JournalFile& f : files) {
        // The bytes are written unescaped: the length line, not a terminator, marks where they
        // end, so they may contain CR LF.
        text += f.name + "\r\n" + std::to_string(f.bytes.size()) + "\r\n";
        text += f.bytes;
        text += "\r\n";
    }
    // The hash covers everything from the header up to the last file's closing CR LF; ParseJournal
    // recomputes it over the same span.
    text += std::string(kEnd) + Hex16(Fnv1a(text)) + "\r\n";
    return text;
}

std::optional<std::vector<JournalFile>> ParseJournal(std::string_view text) {
    if (text.size() > kMaxJournalBytes || text.substr(0, kHeader.size()) != kHeader) return std::nullopt;
    std::size_t at = kHeader.size();
    const std::optional<std::string_view> countLine = TakeLine(text, at, 9);
    const long long count = countLine ? Count(*countLine) : -1;
    // Count already returns -1 for a missing or non-numeric line, so one test covers both.
    if (count < 0 || count > kMaxJournalFiles) return std::nullopt;
    std::vector<JournalFile> files;
    for (long long i = 0; i < count; ++i) {
        const std::optional<std::string_view> name = TakeLine(text, at, 64);
        const std::optional<std::string_view> sizeLine = TakeLine(text, at, 9);
        const long long size = sizeLine ? Count(*sizeLine) : -1;
        // The size is compared with the bytes that remain, so a length larger than the text is
        // refused before substr is called.
        if (!name || !JournalMayWrite(*name) || size < 0 || static_cast<std::size_t>(size) > text.size() - at)
            return std::nullopt;
        files.push_back(
            JournalFile{std::string(*name), std::string(text.substr(at, static_cast<std::size_t>(size)))});
        at += static_cast<std::size_t>(size);
        // Each file's bytes must be followed by CR LF, which catches a length that is off by any
        // amount.
        if (text.substr(at, 2) != "\r\n") return std::nullopt;
        at += 2;
    }
    const std::size_t sealed = at;
    const std::optional<std::string_view> end = TakeLine(text, at, 64);
    // The END line must be the last thing in the text; trailing bytes, or a hash that does not
    // match, make the whole journal damaged.
    if (!end || at != text.size() || *end != std::string(kEnd) + Hex16(Fnv1a(text.substr(0, sealed))))
        return std::nullopt;
    return files;
}

bool WriteJournal(const std::filesystem::path& gameFolder, const std::vector<JournalFile>& files) {
    return WriteWholeFile(JournalPath(gameFolder), JournalText(files));
}

void RemoveJournal(const std::filesystem::path& gameFolder) {
    std::error_code ec;
    std::filesystem::remove(JournalPath(gameFolder), ec);
}

JournalReplay CompleteJournal(const std::filesystem::path& gameFolder) {
    JournalReplay replay;
    const std::filesystem::path path = JournalPath(gameFolder);
    std::error_code ec;
    // With no journal, found stays false and nothing is touched.
    if (!NameTaken(path)) return replay;
    replay.found = true;
    const std::optional<std::string> text = ReadWholeFile(path, kMaxJournalBytes);
    const std::optional<std::vector<JournalFile>> files = text ? ParseJournal(*text) : std::nullopt;
    if (!files) {
        replay.damaged = true;
        std::filesystem::path aside = path;
        aside += ".bad";
        // Renaming it aside keeps a damaged journal from being read again at the next start, while
        // leaving it available for inspection.
        std::filesystem::rename(path, aside, ec);
        return replay;
    }
    for (const JournalFile& f : *files) {
        const std::filesystem::path target = gameFolder / f.name;
        // The History folder may not exist yet in a fresh game folder.
        std::filesystem::create_directories(target.parent_path(), ec);
        if (!WriteWholeFile(target, f.bytes)) replay.failed.push_back(target);
    }
    // Written or reported: a journal left in place would later be replayed
    // over the files of newer series.
    std::filesystem::remove(path, ec);
    return replay;
}

} // namespace quor
