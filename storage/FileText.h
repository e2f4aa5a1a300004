#pragma once
// The plain text files of the game folder: single-byte lines ended by CR LF,
// fixed-width fields, and whole-file reads and writes.

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

using Lines = std::vector<std::string>;

// Splits on CR LF, LF or a lone CR; a line end after the last line does not
// start another line.
Lines SplitLines(std::string_view text);
// Every line followed by CR LF.
std::string JoinLines(const Lines& lines);

// `width` characters of `line` from the 1-based position `pos`, padded with
// blanks where the line is shorter.
std::string FieldAt(std::string_view line, int pos, int width);
// Pads with blanks (or cuts) to exactly `width` characters.
std::string PaddedRight(std::string_view text, int width);
std::string AlignedRight(std::string_view text, int width);
// Decimal text of `value` right-aligned in `width` characters.
std::string NumberField(long long value, int width);
// A decimal integer with optional surrounding blanks and a leading "-"; nullopt otherwise.
std::optional<long long> ParseInteger(std::string_view text);

// The time and date texts of the files: "hh:nn" and "dd.mm.yyyy".
std::string TimeText(const std::tm& t);
std::string DateText(const std::tm& t);
std::tm LocalTime(std::time_t t);

// Larger than any file of the game folder: reads stop there.
inline constexpr std::size_t kMaxFileBytes = 4u << 20;

// The whole file; nullopt when it is not a regular file, cannot be read or is
// longer than `maxBytes`.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::size_t maxBytes = kMaxFileBytes);
// Replaces the file whole: written beside it, flushed to the disk and renamed
// over it, or in place when the folder does not allow that. A symbolic link
// stays a link: the file it points to is replaced. False when nothing could be
// written; the old file then stays as it was.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);
// Creates the file only when it does not exist yet, whole or not at all;
// false when it exists or cannot be written.
bool WriteNewFile(const std::filesystem::path& path, std::string_view bytes);
// True for a regular file of no bytes: what a write cut off before its first
// byte leaves behind.
bool FileIsEmpty(const std::filesystem::path& path);
// Something has this name in its folder: a file, a folder, or a link even
// when it points nowhere.
bool NameTaken(const std::filesystem::path& path);
// The file exists and this process may write it.
bool FileWritable(const std::filesystem::path& path);

} // namespace quor
