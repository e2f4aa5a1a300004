#pragma once
// The end of a series writes two files, the history and the roster. Both new
// texts are first written whole into one journal file; a start that finds the
// journal writes them again, so that a kill between the two writes never
// leaves the history without the roster.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

inline constexpr const char* kJournalFileName = "Quor.jnl";

struct JournalFile {
    std::string name; // relative to the game folder: a roster or "History/Quor_Innnn.hst"
    std::string bytes;
};

// The journal's text: a header, each file's name, length and bytes, and a checksum.
std::string JournalText(const std::vector<JournalFile>& files);
// The files of a whole journal; nullopt for a damaged one or one naming a
// file the journal may not write.
std::optional<std::vector<JournalFile>> ParseJournal(std::string_view text);

// Written whole (temporary file, flush, rename) or not at all.
bool WriteJournal(const std::filesystem::path& gameFolder, const std::vector<JournalFile>& files);
void RemoveJournal(const std::filesystem::path& gameFolder);

struct JournalReplay {
    bool found = false;
    // A journal that is not whole is kept aside as "Quor.jnl.bad" and nothing is written.
    bool damaged = false;
    std::vector<std::filesystem::path> failed; // files that could not be written again
};
// Writes the files of a journal left by a series that was cut off, then removes it.
JournalReplay CompleteJournal(const std::filesystem::path& gameFolder);

} // namespace quor
