#pragma once
// The phrase table: every text of the interface in the ten languages side by
// side. The built-in table is res/phrases.tsv, compiled into the program.

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

inline constexpr int kLanguageCount = 10;

// Languages in table column order: 0 English, 1 Russian, 2 German, 3 French,
// 4 Spanish, 5 Chinese, 6 Italian, 7 Czech, 8 Japanese, 9 Korean.
struct LanguageInfo {
    const char* Name;        // as shown in the language list
    const char* PictureCode; // appended to the names of pictures that carry text
    const char* FlagPicture; // the flag of the options dialog
};

const std::array<LanguageInfo, kLanguageCount>& Languages();
// Throw std::out_of_range for a language outside 0..9.
std::string LanguageName(int language);
std::string PictureCode(int language);
std::string FlagPicture(int language);

// Table A: menus, dialogs, general messages (A0..A404); table B: game,
// statistics and online texts (B0..B652); table N: the game's name (N0 normal
// case, N1 capitals).
enum class PhrasePart { A, B, N };

struct RowKey {
    PhrasePart Part = PhrasePart::A;
    int Number = 0;
    auto operator<=>(const RowKey&) const = default;
};

constexpr RowKey RowA(int n) {
    return {PhrasePart::A, n};
}
constexpr RowKey RowB(int n) {
    return {PhrasePart::B, n};
}
constexpr RowKey RowN(int n) {
    return {PhrasePart::N, n};
}

// The highest row number each table may hold.
int LastRowOf(PhrasePart part);
// "A93", "B222", "N0".
std::string RowName(RowKey key);
// The key of a row name; nothing for a malformed name, a leading zero or a
// number beyond its table.
std::optional<RowKey> ParseRowName(std::string_view text);

// Cell escapes: a tab, line feed, carriage return and backslash are written
// as \t, \n, \r and \\; no other escape exists.
std::string EscapeCell(std::string_view text);
// Throws std::invalid_argument for an unknown escape or a trailing backslash.
std::string UnescapeCell(std::string_view cell);

class PhraseTableError : public std::runtime_error {
  public:
    PhraseTableError(int line, const std::string& message);
    int Line() const { return line_; } // 1-based line of the text

  private:
    int line_;
};

using PhraseRow = std::array<std::string, kLanguageCount>;

class PhraseTable {
  public:
    // The header line names the columns; then one line per row: the row name
    // and ten UTF-8 cells, tab-separated. Throws PhraseTableError.
    static PhraseTable Parse(std::string_view text);

    bool Has(RowKey key) const { return rows_.count(key) != 0; }
    // Throws std::out_of_range for a missing row or a language outside 0..9.
    const std::string& Text(RowKey key, int language) const;
    const PhraseRow& Row(RowKey key) const;
    std::vector<RowKey> Keys() const;
    std::size_t Size() const { return rows_.size(); }
    std::size_t CountOf(PhrasePart part) const;

  private:
    std::map<RowKey, PhraseRow> rows_;
};

// The exact header line of the table text.
std::string_view PhraseTableHeader();

// The table compiled into the program, parsed once.
const PhraseTable& BuiltInPhrases();

// The text of a row in a language, UTF-8. There is no fallback: a missing row
// or a language outside 0..9 throws std::out_of_range.
std::string Phrase(const PhraseTable& table, RowKey key, int language);

} // namespace quor
