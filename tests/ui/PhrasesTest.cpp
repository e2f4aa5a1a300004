/*
 * Tests the phrase table: the contents of the built-in table, lookups, row names, the
 * tab-separated text it is parsed from, and cell escaping. A row is keyed by part A, B or N plus a
 * number, and holds one text per language. Header, Line and TenCells build table text for
 * PhraseTable::Parse. Malformed text must throw PhraseTableError carrying a line number and a
 * message fragment. Lookups of a missing row or language throw std::out_of_range and never fall
 * back to another text.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ui/Phrases.h"

namespace quor {
namespace {

// Language column indexes; the order matches the names array in the Languages test, where Chinese
// is the sixth entry.
constexpr int kEnglish = 0;
constexpr int kRussian = 1;
constexpr int kChinese = 5;

// Shorthand; PhraseLookup checks that BuiltInPhrases returns the same object on every call.
const PhraseTable& BuiltIn() {
    return BuiltInPhrases();
}

// An invalid name records a test failure but returns a default RowKey, so the calling test keeps
// running.
RowKey Key(const std::string& name) {
    const std::optional<RowKey> key = ParseRowName(name);
    EXPECT_TRUE(key.has_value()) << name;
    return key.value_or(RowKey{});
}

// One line of table text: the row name and ten cells written as given.
std::string Line(const std::string& name, const std::vector<std::string>& cells) {
    // No trailing newline is added; callers join lines with "\n" themselves.
    std::string line = name;
    for (const std::string& cell : cells) line += "\t" + cell;
    return line;
}

// Each cell is base plus its column index, so "x" gives x0 to x9 across the ten language columns.
std::vector<std::string> TenCells(const std::string& base) {
    std::vector<std::string> cells;
    for (int i = 0; i < kLanguageCount; ++i) cells.push_back(base + std::to_string(i));
    return cells;
}

std::string Header() {
    return std::string(PhraseTableHeader()) + "\n";
}

// Part N has 2 rows, A has over 100 and B over 150. Together they make up Size, so no row belongs
// to any other part. Each row number stays within its part's last row, and every language text is
// non-empty.
TEST(BuiltInPhrases, EveryRowHasTenNonEmptyTextsWithinItsTable) {
    const PhraseTable& table = BuiltIn();
    EXPECT_EQ(table.CountOf(PhrasePart::N), 2u);
    EXPECT_GT(table.CountOf(PhrasePart::A), 100u);
    EXPECT_GT(table.CountOf(PhrasePart::B), 150u);
    EXPECT_EQ(table.CountOf(PhrasePart::A) + table.CountOf(PhrasePart::B) + table.CountOf(PhrasePart::N),
              table.Size());
    for (const RowKey key : table.Keys()) {
        EXPECT_LE(key.Number, LastRowOf(key.Part)) << RowName(key);
        for (int language = 0; language < kLanguageCount; ++language)
            EXPECT_FALSE(table.Text(key, language).empty()) << RowName(key) << " language " << language;
    }
}

// Spot checks of two languages on a sample of A rows and one B row.
TEST(BuiltInPhrases, ExampleRowsInEnglishAndRussian) {
    struct Case {
        const char* row;
        const char* english;
        const char* russian;
    };
    const Case cases[] = {
        {"A0", "New Player", "Новый Игрок"},
        {"A2", "Options", "Опции"},
        {"A3", "Top Ten", "Чемпионы"},
        {"A21", "Exit to menu", "Выход в меню"},
        {"A22", "You want to leave in the main menu?", "Вы хотите выйти в главное меню?"},
        {"A24", "You want to leave from game?", "Вы хотите выйти из игры?"},
        {"A93", "Can`t find the file", "Не могу найти файл"},
        {"A96", "Can`t save options!", "Не могу сохранить опции!"},
        {"A97", "Error of disk writing!", "Ошибка записи на диск!"},
        {"B222", "Statistics file is invalid!", "Файл статистики неверен!"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Phrase(BuiltIn(), Key(c.row), kEnglish), c.english) << c.row;
        EXPECT_EQ(Phrase(BuiltIn(), Key(c.row), kRussian), c.russian) << c.row;
    }
}

// Rows that other parts of the program address by number, with their English text.
TEST(BuiltInPhrases, RowsCitedByNumberCarryTheirEnglishText) {
    // Matches are exact, so the blanks inside A7 and A8 and the line break in A91 are part of the
    // text.
    const std::map<std::string, std::string> cited = {
        {"A5", "History"},
        {"A7", " The members of club    Games    Score "},
        {"A8", " The members of club    Games   Rating "},
        {"A19", "Score"},
        {"A49", "The completion of game"},
        {"A50", "CONGRATULATIONS!!!"},
        {"A51", "Your result - the best!"},
        {"A53", "Good result!"},
        {"A54", "You have hitted in top ten players!"},
        {"A55", "Our regrets..."},
        {"A56", "Your result keeps to wish best"},
        {"A57", "You have not hitted in ten best players..."},
        {"A58", "Result: "},
        {"A59", "Place: "},
        {"A61", "You become the Vice-President of the order!"},
        {"A65", "You become a Master of the Order!"},
        {"A66", "You become a Bachelor of the Order!"},
        {"A74", "Mr.X"},
        {"A76", "Your name and/or the password were successfully changed!"},
        {"A90", "The file \""},
        {"A91", "\" has incorrect attributes!\n\rThe work of the program will be incorrect!"},
        {"A92", "The incorrect file"},
        {"A98", "Can`t create music file!"},
        {"A230", "Jexs"},
        {"A245", "You get"},
        {"A402", "Time"},
        {"A403", "Date"},
        {"A404", "Player"},
        {"B0", "Games"},
        {"B1", "Result"},
        {"B2", "Rating"},
        {"B3", "Type"},
        {"B414", "Played W-E (Your win):"},
        {"B415", "Played W-E (Your losing streak):"},
        {"B416", "Played W-E (Rounds):"},
        {"B417", "Played N (Your win):"},
        {"B418", "Played N (Your losing streak):"},
        {"B419", "Played N (Games):"},
        {"B420", "Played S (Your win):"},
        {"B421", "Played S (Your losing streak):"},
        {"B422", "Played S (Games):"},
        {"B423", "Total games:"},
        {"B424", "Total score:"},
        {"B425", "Games of W-E:"},
        {"B426", "Games of N:"},
        {"B427", "Games of S:"},
    };
    for (const auto& [row, english] : cited) EXPECT_EQ(Phrase(BuiltIn(), Key(row), kEnglish), english) << row;
}

// A translation that equals the English text is allowed only where the word
// really is the same in that language; each entry names the languages.
TEST(BuiltInPhrases, NoTranslationIsLeftInEnglish) {
    // Maps a row name to the languages whose text may equal the English one. Language 0 is English
    // itself and never appears, because the loop below starts at 1.
    const std::map<std::string, std::set<int>> allowed = {
        // The game's name: Latin script everywhere but Russian and Chinese.
        {"N0", {2, 3, 4, 6, 7, 8, 9}},
        {"N1", {2, 3, 4, 6, 7, 8, 9}},
        // "No" is the Spanish and Italian word too.
        {"A29", {4, 6}},
        // The default network name: at most four characters of code page 1251 in every language.
        {"A74", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        // The service's currency name, kept in the Latin-script languages that do not inflect it.
        {"A230", {2, 3, 4, 6}},
        // Continent names spelled as in English: French Europe, Spanish and Italian Asia, Italian
        // Oceania and Africa.
        {"B144", {3}},
        {"B145", {4, 6}},
        {"B148", {6}},
        {"B149", {6}},
        // French "Table" is the word for a card table.
        {"B160", {3}},
        // Platform names of the world lists.
        {"B190", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"B191", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    // The check runs both ways: an identical text not listed here fails, and a listed language
    // whose text now differs fails too.
    for (const RowKey key : BuiltIn().Keys()) {
        const std::string name = RowName(key);
        const auto exception = allowed.find(name);
        const std::string& english = BuiltIn().Text(key, kEnglish);
        for (int language = 1; language < kLanguageCount; ++language) {
            const bool same = BuiltIn().Text(key, language) == english;
            // A row missing from the map allows no language at all.
            const bool isAllowed = exception != allowed.end() && exception->second.count(language) != 0;
            // An allowance that no longer matches is stale and must go.
            EXPECT_EQ(same, isAllowed)
                << name << " language " << language << ": " << BuiltIn().Text(key, language);
        }
    }
}

// For each row and language, the leading blank, the trailing blank and the presence of "\n\r" must
// match the English text. front and back always have a character to read because every text is
// non-empty, as the first test checks.
TEST(BuiltInPhrases, JoinedPartsKeepTheirBlanksAndLineBreaks) {
    for (const RowKey key : BuiltIn().Keys()) {
        const std::string& english = BuiltIn().Text(key, kEnglish);
        for (int language = 1; language < kLanguageCount; ++language) {
            const std::string& text = BuiltIn().Text(key, language);
            EXPECT_EQ(english.front() == ' ', text.front() == ' ')
                << RowName(key) << " language " << language;
            EXPECT_EQ(english.back() == ' ', text.back() == ' ') << RowName(key) << " language " << language;
            // Two-line messages keep the system's line break, line feed then carriage return.
            EXPECT_EQ(english.find("\n\r") != std::string::npos, text.find("\n\r") != std::string::npos)
                << RowName(key) << " language " << language;
        }
    }
    // The texts that carry a line break inside.
    for (const char* row : {"A31", "A32", "A91"})
        EXPECT_NE(Phrase(BuiltIn(), Key(row), kEnglish).find("\n\r"), std::string::npos) << row;
    // Both questions that warn about losing the series are followed by the warning row.
    EXPECT_EQ(Phrase(BuiltIn(), RowA(23), kEnglish), "All datas for want of it will be lost!");
    // A23 and A25 must hold the same warning in every language.
    for (int language = 0; language < kLanguageCount; ++language)
        EXPECT_EQ(Phrase(BuiltIn(), RowA(23), language), Phrase(BuiltIn(), RowA(25), language));
}

// The default name travels in four characters of code page 1251 (Latin and Cyrillic).
TEST(BuiltInPhrases, DefaultNetworkNameFitsTheWire) {
    // Each byte that is not a UTF-8 continuation byte (10xxxxxx) starts one character, so a
    // two-byte Cyrillic letter counts once. Any lead byte of 0x80 or above must be D0 or D1.
    for (int language = 0; language < kLanguageCount; ++language) {
        const std::string& name = Phrase(BuiltIn(), RowA(74), language);
        int characters = 0;
        for (std::size_t i = 0; i < name.size(); ++i) {
            const auto c = static_cast<unsigned char>(name[i]);
            if ((c & 0xC0) != 0x80) ++characters;
            // Only ASCII and the two-byte Cyrillic block D0/D1 map into code page 1251 here.
            if (c >= 0x80 && (c & 0xC0) != 0x80) {
                EXPECT_TRUE(c == 0xD0 || c == 0xD1) << language;
            }
        }
        EXPECT_LE(characters, 4) << language;
    }
}

// Only Russian and Chinese differ from the Latin spelling; every other language must use Quor and
// QUOR exactly.
TEST(GameName, NormalCaseAndCapitals) {
    EXPECT_EQ(Phrase(BuiltIn(), RowN(0), kEnglish), "Quor");
    EXPECT_EQ(Phrase(BuiltIn(), RowN(1), kEnglish), "QUOR");
    EXPECT_EQ(Phrase(BuiltIn(), RowN(0), kRussian), "Квор");
    EXPECT_EQ(Phrase(BuiltIn(), RowN(1), kRussian), "КВОР");
    // Chinese writes the name in Chinese characters (three-byte UTF-8 sequences).
    const std::string chinese = Phrase(BuiltIn(), RowN(0), kChinese);
    // Two characters take 6 bytes, with lead bytes at 0 and 3; each lead byte must have the form
    // 1110xxxx.
    EXPECT_EQ(chinese.size() % 3, 0u);
    for (std::size_t i = 0; i < chinese.size(); i += 3)
        EXPECT_EQ(static_cast<unsigned char>(chinese[i]) & 0xF0, 0xE0) << chinese;
    for (int language = 0; language < kLanguageCount; ++language) {
        if (language == kRussian || language == kChinese) continue;
        EXPECT_EQ(Phrase(BuiltIn(), RowN(0), language), "Quor") << language;
        EXPECT_EQ(Phrase(BuiltIn(), RowN(1), language), "QUOR") << language;
    }
}

// Languages 8 and 9 share the English picture code but have their own flags. Index -1 and index 10
// throw.
TEST(Languages, NamesPictureCodesAndFlags) {
    const char* const names[] = {"English", "Русский",  "Deutsche", "Français", "Español",
                                 "中文",    "Italiano", "Čeština",  "日本",     "한국인"};
    const char* const codes[] = {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Eng", "Eng"};
    const char* const flags[] = {"FlagOEng", "FlagORus", "FlagODeu", "FlagOFra", "FlagOSpa",
                                 "FlagOChi", "FlagOIta", "FlagOCze", "FlagOJap", "FlagOKor"};
    for (int language = 0; language < kLanguageCount; ++language) {
        EXPECT_EQ(LanguageName(language), names[language]);
        EXPECT_EQ(PictureCode(language), codes[language]);
        EXPECT_EQ(FlagPicture(language), flags[language]);
    }
    EXPECT_THROW(LanguageName(-1), std::out_of_range);
    EXPECT_THROW(PictureCode(10), std::out_of_range);
    EXPECT_THROW(FlagPicture(10), std::out_of_range);
}

// Row A6 does not exist: Has reports false and Phrase throws instead of returning another text.
// Language kLanguageCount and language -1 throw as well.
TEST(PhraseLookup, HasNoFallback) {
    EXPECT_FALSE(BuiltIn().Has(RowA(6)));
    EXPECT_THROW(Phrase(BuiltIn(), RowA(6), kEnglish), std::out_of_range);
    EXPECT_THROW(Phrase(BuiltIn(), RowA(0), kLanguageCount), std::out_of_range);
    EXPECT_THROW(Phrase(BuiltIn(), RowA(0), -1), std::out_of_range);
    EXPECT_EQ(Phrase(BuiltIn(), RowA(0), 2), "Neuer Spieler");
    // Equal addresses mean one shared table, not a fresh copy on each call.
    EXPECT_EQ(&BuiltInPhrases(), &BuiltInPhrases());
}

// A valid name is an upper-case A, B or N followed by a decimal number with no leading zero, sign,
// space or trailing character. The number must stay within the part's last row: A up to 404, B up
// to 652, N up to 1. An overlong number is rejected. Each valid name prints back unchanged through
// RowName.
TEST(RowNames, ParseAndFormat) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"A0", true},   {"A404", true}, {"A405", false},
        {"B0", true},   {"B652", true}, {"B653", false},
        {"N0", true},   {"N1", true},   {"N2", false},
        {"A05", false}, {"C1", false},  {"a1", false},
        {"A", false},   {"", false},    {"A-1", false},
        {"A1x", false}, {"A 1", false}, {"B99999999999", false},
    };
    for (const Case& c : cases) {
        const std::optional<RowKey> key = ParseRowName(c.text);
        EXPECT_EQ(key.has_value(), c.valid) << c.text;
        if (key) {
            EXPECT_EQ(RowName(*key), c.text);
        }
    }
    EXPECT_EQ(ParseRowName("B222"), RowB(222));
}

// Cells use the escapes \t, \n and \\. The source "back\\\\slash\\\\n" is back\\slash\\n in the
// table and reads as back\slash\n, so an escaped backslash before n stays two characters. Every
// input is tried with and without a final newline, and with LF or CRLF line ends.
TEST(PhraseTableParse, ReadsEscapesAndEitherLineEnd) {
    std::vector<std::string> cells = TenCells("x");
    cells[0] = "tab\\there";
    cells[1] = "two\\n\\rlines";
    cells[2] = "back\\\\slash\\\\n";
    const std::string body = Line("B7", cells) + "\n" + Line("A1", TenCells("y"));
    for (const std::string& text : {Header() + body, Header() + body + "\n"}) {
        for (const bool crlf : {false, true}) {
            std::string input = text;
            // Puts '\r' before each '\n'. The next search starts at at+2, past the inserted '\r'
            // and the '\n' just found; "a\nb" becomes "a\r\nb" and the search resumes at 3.
            if (crlf)
                for (std::size_t at = input.find('\n'); at != std::string::npos;
                     at = input.find('\n', at + 2))
                    input.insert(at, "\r");
            const PhraseTable table = PhraseTable::Parse(input);
            ASSERT_EQ(table.Size(), 2u);
            EXPECT_EQ(table.Text(RowB(7), 0), "tab\there");
            EXPECT_EQ(table.Text(RowB(7), 1), "two\n\rlines");
            EXPECT_EQ(table.Text(RowB(7), 2), "back\\slash\\n");
            EXPECT_EQ(table.Text(RowB(7), 9), "x9");
            EXPECT_EQ(table.Text(RowA(1), 5), "y5");
            // Only A1 counts toward part A, since B7 belongs to part B; no N rows were given.
            EXPECT_EQ(table.CountOf(PhrasePart::A), 1u);
            EXPECT_EQ(table.CountOf(PhrasePart::N), 0u);
        }
    }
}

TEST(PhraseTableParse, RejectsMalformedLines) {
    const std::string good = Line("A1", TenCells("t"));
    // Builds an A2 row with one column replaced. The messages name the column's language: 0
    // English, 1 Russian, 3 French, 5 Chinese, 9 Korean.
    auto withCell = [](int column, const std::string& cell) {
        std::vector<std::string> cells = TenCells("t");
        cells[static_cast<std::size_t>(column)] = cell;
        return Line("A2", cells);
    };
    std::vector<std::string> nine = TenCells("t");
    nine.pop_back();
    std::vector<std::string> eleven = TenCells("t");
    eleven.push_back("extra");
    struct Case {
        std::string text;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"", 1, "header line"},
        {good + "\n", 1, "header line"},
        {"row\tEnglish\tRussian\n" + good, 1, "header line"},
        {Header() + Line("A2", nine), 2, "expected 11 tab-separated fields, found 10"},
        {Header() + Line("A2", eleven), 2, "found 12"},
        {Header() + good + "\n\n" + Line("A3", TenCells("t")), 3, "found 1"},
        {Header() + good + "\n" + Line("B1", TenCells("t")) + "\n" + good, 4,
         "duplicate row A1 (first on line 2)"},
        {Header() + Line("A05", TenCells("t")), 2, "bad row name \"A05\""},
        {Header() + Line("A405", TenCells("t")), 2, "bad row name"},
        {Header() + Line("X1", TenCells("t")), 2, "bad row name"},
        {Header() + good + "\n" + withCell(3, ""), 3, "A2 French: empty text"},
        {Header() + withCell(1, "bad \\q escape"), 2, "A2 Russian: unknown escape \\q"},
        {Header() + withCell(9, "ends in \\"), 2, "A2 Korean: backslash at the end"},
        {Header() + withCell(5, "\xC3("), 2, "A2 Chinese: not valid UTF-8"},
        {Header() + withCell(5, "\xC0\xAF"), 2, "not valid UTF-8"},
        {Header() + withCell(5, "\xE4\xB8"), 2, "not valid UTF-8"},
        {Header() + withCell(5, "\xED\xA0\x80"), 2, "not valid UTF-8"},
        {Header() + withCell(0, "raw\rreturn"), 2, "A2 English: control character"},
    };
    // A call that returns without throwing is recorded as a failure. A thrown error must carry the
    // expected line and message fragment.
    for (const Case& c : cases) {
        try {
            PhraseTable::Parse(c.text);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const PhraseTableError& e) {
            EXPECT_EQ(e.Line(), c.line) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// EscapeCell must leave no tab, newline or carriage return in the cell, and UnescapeCell must give
// back the original text. A literal backslash before n gets its backslash doubled, so it is not
// read back as a line break.
TEST(CellEscapes, RoundTrip) {
    const std::vector<std::string> texts = {
        "plain", "a\tb",         "line\n\rnext", "back\\slash",         "\\n is not a line break",
        "\\\\",  "ends with \\", "\t\n\r\\",     "Čeština 中文 한국인",
    };
    std::vector<std::string> cells;
    for (const std::string& text : texts) {
        const std::string cell = EscapeCell(text);
        EXPECT_EQ(cell.find_first_of("\t\n\r"), std::string::npos) << cell;
        EXPECT_EQ(UnescapeCell(cell), text) << cell;
        cells.push_back(cell);
    }
    EXPECT_EQ(EscapeCell("a\\nb"), "a\\\\nb");
    // The same texts survive a trip through the table text.
    cells.resize(kLanguageCount, "filler");
    const PhraseTable table = PhraseTable::Parse(Header() + Line("N1", cells) + "\n");
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(table.Text(RowN(1), static_cast<int>(i)), texts[i]);
}

} // namespace
} // namespace quor
