/*
 * Holds the ten language descriptions and turns the tab-separated phrase text into a map from row
 * key to ten unescaped UTF-8 cells. Parse checks the header line first. It then checks each line's
 * field count, row name, duplicates, and each cell's emptiness, UTF-8 form and raw control bytes
 * before unescaping. Every failure becomes a PhraseTableError carrying the 1-based line.
 * BuiltInPhrases parses the compiled-in text on first use, and Text, Row and Phrase throw
 * std::out_of_range instead of falling back to another row or language.
 */
#include "ui/Phrases.h"

#include <charconv>

namespace quor {

namespace detail {
// Defined by the file that the build generates from res/phrases.tsv; the
// array ends with one zero byte that is not part of the text.
extern const unsigned char kBuiltInPhraseText[];
// BuiltInPhrases passes this count as the text's length and never searches for the zero byte.
extern const std::size_t kBuiltInPhraseSize;
} // namespace detail

namespace {

// Indexed by language number; the order must match the columns of kHeader and kColumnNames,
// because Parse stores field k+1 of each line as language k.
constexpr std::array<LanguageInfo, kLanguageCount> kLanguages = {{
    {"English", "Eng", "FlagOEng"},
    {"Русский", "Rus", "FlagORus"},
    {"Deutsche", "Deu", "FlagODeu"},
    {"Français", "Fra", "FlagOFra"},
    {"Español", "Spa", "FlagOSpa"},
    {"中文", "Chi", "FlagOChi"},
    {"Italiano", "Ita", "FlagOIta"},
    {"Čeština", "Cze", "FlagOCze"},
    // Japanese and Korean use the English pictures but have flags of their own.
    {"日本", "Eng", "FlagOJap"},
    {"한국인", "Eng", "FlagOKor"},
}};

// Parse compares the first line with this byte for byte, after stripping one trailing carriage
// return, so an extra column, a space or another spelling rejects the whole table.
constexpr std::string_view kHeader =
    "row\tEnglish\tRussian\tGerman\tFrench\tSpanish\tChinese\tItalian\tCzech\tJapanese\tKorean";

// Shared range check for every per-language lookup; the fixed "0..9" in the message matches
// kLanguageCount.
const LanguageInfo& LanguageAt(int language) {
    if (language < 0 || language >= kLanguageCount)
        throw std::out_of_range("language " + std::to_string(language) + " is outside 0..9");
    return kLanguages[static_cast<std::size_t>(language)];
}

// Well-formed UTF-8 without overlong forms, surrogates or code points above U+10FFFF.
bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        unsigned int cp = lead;
        unsigned int lowest = 0;
        // The lead byte fixes how many continuation bytes follow and the smallest code point that
        // length may encode; for ASCII lowest stays 0, so a byte below 0x80 always passes. Leads
        // 0xF5..0xF7 get through here and fail later on the U+10FFFF limit.
        if (lead >= 0xF0 && lead < 0xF8) {
            extra = 3;
            cp = lead & 0x07u;
            lowest = 0x10000;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            extra = 2;
            cp = lead & 0x0Fu;
            lowest = 0x800;
        } else if (lead >= 0xC0 && lead < 0xE0) {
            extra = 1;
            cp = lead & 0x1Fu;
            lowest = 0x80;
        } else if (lead >= 0x80) {
            return false;
        }
        // The last continuation byte sits at i + extra, so that index must lie inside the view.
        if (i + extra >= s.size() && extra > 0) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3Fu);
        }
        // Example: C0 80 decodes to 0, below the 0x80 a two-byte form needs, so the overlong form
        // fails; ED A0 80 decodes to 0xD800, a surrogate.
        if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// Keeps every empty field: "a\t\tb" gives three parts and an empty line one empty part, so Parse
// counts fields exactly and a missing cell shows up as an empty one.
std::vector<std::string_view> Split(std::string_view line, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(line.substr(start));
            return parts;
        }
        parts.push_back(line.substr(start, end - start));
        start = end + 1;
    }
}

// Column labels used only in Parse's error messages, in the same order as kLanguages.
const char* const kColumnNames[kLanguageCount] = {"English", "Russian", "German", "French",   "Spanish",
                                                  "Chinese", "Italian", "Czech",  "Japanese", "Korean"};

} // namespace

const std::array<LanguageInfo, kLanguageCount>& Languages() {
    return kLanguages;
}
std::string LanguageName(int language) {
    return LanguageAt(language).Name;
}
std::string PictureCode(int language) {
    return LanguageAt(language).PictureCode;
}
std::string FlagPicture(int language) {
    return LanguageAt(language).FlagPicture;
}

// Rows run from 0 up to this number inclusive, so N allows only N0 and N1; the final -1 is reached
// only for a value outside the three enumerators.
int LastRowOf(PhrasePart table) {
    switch (table) {
    case PhrasePart::A:
        return 404;
    case PhrasePart::B:
        return 652;
    case PhrasePart::N:
        return 1;
    }
    return -1;
}

// The number is written without padding, the only spelling ParseRowName accepts, so names
// round-trip: RowKey{B, 222} gives "B222".
std::string RowName(RowKey key) {
    const char prefix = key.Part == PhrasePart::A ? 'A' : key.Part == PhrasePart::B ? 'B' : 'N';
    return prefix + std::to_string(key.Number);
}

std::optional<RowKey> ParseRowName(std::string_view text) {
    // A letter and at least one digit are needed; "" and "A" fail here.
    if (text.size() < 2) return std::nullopt;
    RowKey key;
    switch (text[0]) {
    case 'A':
        key.Part = PhrasePart::A;
        break;
    case 'B':
        key.Part = PhrasePart::B;
        break;
    case 'N':
        key.Part = PhrasePart::N;
        break;
    default:
        return std::nullopt;
    }
    const std::string_view digits = text.substr(1);
    // One spelling per row, so that "A05" cannot stand beside "A5".
    if (digits.size() > 1 && digits[0] == '0') return std::nullopt;
    // The digit loop rejects a minus sign or spaces; from_chars then catches values too large for
    // int, and the end check makes sure nothing was left unread.
    for (const char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), key.Number);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    // The number cannot be negative here, so only the upper bound matters: "A404" passes, "A405"
    // fails.
    if (key.Number > LastRowOf(key.Part)) return std::nullopt;
    return key;
}

// Inverse of UnescapeCell; the backslash is doubled too, so a text containing a literal backslash
// and t comes back unchanged. Example: a tab followed by a backslash becomes the four characters
// \t\\.
std::string EscapeCell(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string UnescapeCell(std::string_view cell) {
    std::string out;
    out.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\') {
            out += cell[i];
            continue;
        }
        // Checked before the ++i below, so the index never moves past the last character.
        if (i + 1 == cell.size()) throw std::invalid_argument("backslash at the end of the text");
        // The pre-increment consumes the escape letter, and the loop's own increment then steps
        // past it.
        switch (cell[++i]) {
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            throw std::invalid_argument(std::string("unknown escape \\") + cell[i]);
        }
    }
    return out;
}

PhraseTableError::PhraseTableError(int line, const std::string& message)
    : std::runtime_error("phrase table line " + std::to_string(line) + ": " + message), line_(line) {}

std::string_view PhraseTableHeader() {
    return kHeader;
}

PhraseTable PhraseTable::Parse(std::string_view text) {
    // Error line numbers are the index plus one; they stay right because only the final empty
    // element is ever removed.
    std::vector<std::string_view> lines = Split(text, '\n');
    // A final line feed ends the last line rather than starting an empty one.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    // Tolerate a checkout with Windows line ends; a carriage return inside a text is written \r.
    for (std::string_view& line : lines)
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    // Split always returns at least one element, so lines[0] exists even for empty text, which
    // then fails this check.
    if (lines[0] != kHeader)
        throw PhraseTableError(1, "the header line must be \"" + std::string(kHeader) + "\"");

    PhraseTable table;
    // Records where each key first appeared so a duplicate's error can point back to it; rows_
    // does not keep line numbers.
    std::map<RowKey, int> firstLine;
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const int lineNo = static_cast<int>(index) + 1;
        const std::vector<std::string_view> fields = Split(lines[index], '\t');
        // A row name plus one cell per language; a raw tab inside a text would add a field and
        // fail here, which is why tabs must be written \t.
        if (fields.size() != kLanguageCount + 1)
            throw PhraseTableError(lineNo, "expected " + std::to_string(kLanguageCount + 1) +
                                               " tab-separated fields, found " +
                                               std::to_string(fields.size()));
        const std::optional<RowKey> key = ParseRowName(fields[0]);
        if (!key) throw PhraseTableError(lineNo, "bad row name \"" + std::string(fields[0]) + "\"");
        if (const auto seen = firstLine.find(*key); seen != firstLine.end())
            throw PhraseTableError(lineNo, "duplicate row " + RowName(*key) + " (first on line " +
                                               std::to_string(seen->second) + ")");
        firstLine.emplace(*key, lineNo);

        PhraseRow row;
        for (int language = 0; language < kLanguageCount; ++language) {
            const std::string_view cell = fields[static_cast<std::size_t>(language) + 1];
            const std::string where = RowName(*key) + " " + kColumnNames[language] + ": ";
            // These checks run on the still-escaped cell, so a raw carriage return or other byte
            // below 0x20 is refused even though unescaping would produce the same bytes.
            if (cell.empty()) throw PhraseTableError(lineNo, where + "empty text");
            if (!IsValidUtf8(cell)) throw PhraseTableError(lineNo, where + "not valid UTF-8");
            for (const char c : cell)
                if (static_cast<unsigned char>(c) < 0x20)
                    throw PhraseTableError(lineNo, where + "control character; write it as an escape");
            // UnescapeCell's std::invalid_argument is rewrapped so that every failure of Parse
            // reaches the caller as a PhraseTableError with the line, row and column.
            try {
                row[static_cast<std::size_t>(language)] = UnescapeCell(cell);
            } catch (const std::invalid_argument& e) {
                throw PhraseTableError(lineNo, where + e.what());
            }
        }
        // Duplicates were rejected above, so this emplace always inserts.
        table.rows_.emplace(*key, std::move(row));
    }
    return table;
}

// A missing row throws instead of yielding an empty text, which keeps the no-fallback rule of
// Phrase.
const PhraseRow& PhraseTable::Row(RowKey key) const {
    const auto found = rows_.find(key);
    if (found == rows_.end()) throw std::out_of_range("no phrase row " + RowName(key));
    return found->second;
}

const std::string& PhraseTable::Text(RowKey key, int language) const {
    // Called only for its range check, before the row array is indexed, so a bad language throws
    // std::out_of_range instead of reading outside the array.
    LanguageAt(language);
    return Row(key)[static_cast<std::size_t>(language)];
}

// The defaulted comparison orders keys by Part, then Number, so the result lists all A rows, then
// B, then N, each ascending.
std::vector<RowKey> PhraseTable::Keys() const {
    std::vector<RowKey> keys;
    keys.reserve(rows_.size());
    for (const auto& entry : rows_) keys.push_back(entry.first);
    return keys;
}

// Walks the whole map, so the cost grows with the table's size.
std::size_t PhraseTable::CountOf(PhrasePart part) const {
    std::size_t n = 0;
    for (const auto& entry : rows_)
        if (entry.first.Part == part) ++n;
    return n;
}

// A function-local static: the first call parses and later calls return the same table. If parsing
// throws, the exception reaches the caller and the next call parses again.
const PhraseTable& BuiltInPhrases() {
    static const PhraseTable table = PhraseTable::Parse(std::string_view(
        reinterpret_cast<const char*>(detail::kBuiltInPhraseText), detail::kBuiltInPhraseSize));
    return table;
}

// Returns a copy of the cell, so the result does not depend on the table outliving it.
std::string Phrase(const PhraseTable& table, RowKey key, int language) {
    return table.Text(key, language);
}

} // namespace quor
