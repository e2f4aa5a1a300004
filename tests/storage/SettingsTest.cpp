/*
 * Tests the 35-line settings file. SettingsLines writes a TSettings, and ParseSettings reads the
 * lines back, starting from the defaults. Parsing is forgiving: an out-of-range value keeps its
 * default, and a line that is too short or missing ends the parse, so every later field stays at
 * its default. LoadSettings and SaveSettings add the disk layer, where a missing or short file
 * yields the defaults. A last test covers the cipher used for stored service addresses.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "storage/ServiceCipher.h"
#include "storage/Settings.h"

namespace quor {
namespace {

// The lines of a file written from the defaults, with some lines replaced.
Lines DefaultLinesWith(std::initializer_list<std::pair<int, std::string>> changes) {
    // Line numbers in the changes are 1-based, matching the file's lines.
    Lines lines = SettingsLines(DefaultSettings());
    for (const auto& [n, text] : changes) lines[n - 1] = text;
    return lines;
}

// Many fields are set away from their defaults so that a round trip shows any field written or
// read wrongly.
TSettings Changed() {
    TSettings s = DefaultSettings();
    s.Language = 7;
    s.SoundOn = false;
    s.MusicOn = true;
    s.MenuAnimation = false;
    s.AnimateCards = false;
    s.RosterView = 2;
    s.NetGame = true;
    s.OwnCursor = false;
    s.Speed = 6;
    s.WindowMode = 5;
    s.ServiceRegistered = false;
    s.GameLiked = false;
    s.RadioListServerFirst = false;
    s.CaptionColour = 7;
    s.NewButtons = true;
    s.DialogTheme = true;
    s.DialogStyle = 3;
    s.MenuTheme = 1;
    s.TableTheme = 1;
    s.TouchButtons = true;
    s.TouchCards = true;
    s.Deck = 47;
    s.BackSet = 12;
    s.BackAlwaysOne = true;
    s.ShowCardsAtEnd = false;
    s.FontNames = {"DejaVu Sans", "Liberation Serif", "Terminus", "Курьер"};
    s.FontPercent = {50, 150, 75, 120};
    s.PeerAddress = "192.0.2.7";
    s.PeerPort = "26001";
    s.BackgroundPicture = 10;
    s.BackgroundColour = 6;
    s.PlayerName = "Ваня";
    s.OnlineNick = "Nick";
    s.OnlineCountry = "6-054";
    s.OnlineCity = "Прага";
    s.OnlineSex = "W";
    s.GifRecording = true;
    s.GifArea = 2;
    s.GifDelay = 5000;
    return s;
}

TEST(Settings, AFileWrittenReadsBackToTheSameSettings) {
    for (const TSettings& s : {DefaultSettings(), Changed()}) {
        const Lines lines = SettingsLines(s);
        ASSERT_EQ(lines.size(), 35u);
        EXPECT_EQ(ParseSettings(lines), s);
    }
    const Lines lines = SettingsLines(Changed());
    EXPECT_EQ(lines[1], "730021065##171131111");
    EXPECT_EQ(lines[5], "121");
    EXPECT_EQ(lines[7], "0#####");
    EXPECT_EQ(lines[21], "106");
    EXPECT_EQ(lines[23], "\xC2\xE0\xED\xFF"); // the name in the Cyrillic code page
    EXPECT_EQ(lines[32], "\xE8");
    EXPECT_EQ(SettingsLines(DefaultSettings())[21], "020");
    EXPECT_EQ(SettingsLines(DefaultSettings())[32], "\xEB");
}

TEST(Settings, ShortFlagsChangeOnlyWhatTheyHold) {
    const TSettings s = ParseSettings(DefaultLinesWith({{2, "1100"}}));
    EXPECT_EQ(s.Language, 1);
    EXPECT_TRUE(s.SoundOn);
    EXPECT_TRUE(s.MusicOn);
    EXPECT_FALSE(s.MenuAnimation);
    EXPECT_FALSE(s.AnimateCards);
    TSettings expected = DefaultSettings();
    expected.Language = 1, expected.MenuAnimation = false, expected.AnimateCards = false;
    EXPECT_EQ(s, expected);
}

TEST(Settings, ALineSixOfTwoCharactersStopsTheParsing) {
    const TSettings s = ParseSettings(DefaultLinesWith({{4, "5"}, {6, "05"}, {8, "0#####"}, {24, "Bob"}}));
    EXPECT_EQ(s.Deck, 5);
    EXPECT_EQ(s.BackSet, 0);
    EXPECT_TRUE(s.ShowCardsAtEnd); // after line 6: defaults
    EXPECT_EQ(s.PlayerName, "Mr.X");
}

TEST(Settings, TheCascadeEndsAtTheFirstMissingLine) {
    const TSettings s =
        ParseSettings(DefaultLinesWith({{19, "10.0.0.9"}, {20, ""}, {24, "Bob"}, {27, "Zed"}}));
    EXPECT_EQ(s.PeerAddress, "10.0.0.9");
    EXPECT_EQ(s.PlayerName, "Mr.X");
    EXPECT_EQ(s.OnlineNick, "Incognito");
    const TSettings fonts = ParseSettings(DefaultLinesWith({{11, "X"}, {19, "10.0.0.9"}}));
    EXPECT_EQ(fonts.FontNames[0], "Comic Sans MS"); // a one-character font name breaks the chain
    EXPECT_EQ(fonts.PeerAddress, "127.0.0.1");
}

TEST(Settings, OnlineProfileChecks) {
    struct Case {
        const char* country;
        bool valid;
    };
    // A country is a digit, a dash and three digits. The last number has an upper limit that
    // depends on the first digit (2-051 passes, 2-052 fails), and first digit 7 fails. Any refused
    // code falls back to "1-001".
    const Case cases[] = {{"1-001", true},  {"2-051", true},  {"2-052", false}, {"6-054", true},
                          {"7-001", false}, {"1_001", false}, {"1-01", false},  {"3-0x1", false},
                          {"4-014", true},  {"4-015", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(ValidOnlineCountry(c.country), c.valid) << c.country;
        const TSettings s = ParseSettings(DefaultLinesWith({{28, c.country}}));
        EXPECT_EQ(s.OnlineCountry, c.valid ? c.country : "1-001") << c.country;
    }
    const TSettings s =
        ParseSettings(DefaultLinesWith({{27, "ABCDEFGHIJKLMNOP"}, {29, "Llanfairpwllgwyngyll"}, {30, "X"}}));
    EXPECT_EQ(s.OnlineNick, "ABCDEFGHIJKL");
    EXPECT_EQ(s.OnlineCity, "Llanfairpwllgwy");
    EXPECT_EQ(s.OnlineSex, "M");
    EXPECT_FALSE(ParseSettings(DefaultLinesWith({{33, "\xEB"}})).GifRecording);
    EXPECT_FALSE(ParseSettings(DefaultLinesWith({{33, "1"}})).GifRecording);
}

TEST(Settings, OutOfRangeValuesKeepTheirDefaults) {
    // Only ten languages exist: "a".."k" are refused; other numbers out of range likewise.
    const TSettings s = ParseSettings(DefaultLinesWith({{2, "k01110176RL090040000"},
                                                        {4, "48"},
                                                        {6, "131"},
                                                        {14, "151"},
                                                        {15, "49"},
                                                        {16, "x"},
                                                        {22, "117"},
                                                        {34, "3"},
                                                        {35, "9"}}));
    // Every value in the changes is out of range, so each field compared must match the default.
    const TSettings d = DefaultSettings();
    EXPECT_EQ(s.Language, d.Language);
    EXPECT_EQ(s.Speed, d.Speed);           // "7"
    EXPECT_EQ(s.WindowMode, d.WindowMode); // "6"
    EXPECT_EQ(s.CaptionColour, d.CaptionColour);
    EXPECT_EQ(s.DialogStyle, d.DialogStyle);
    EXPECT_EQ(s.Deck, d.Deck);
    EXPECT_EQ(s.BackSet, d.BackSet);
    EXPECT_TRUE(s.BackAlwaysOne);
    EXPECT_EQ(s.FontPercent, d.FontPercent);
    EXPECT_EQ(s.BackgroundPicture, d.BackgroundPicture);
    EXPECT_EQ(s.GifArea, d.GifArea);
    EXPECT_EQ(s.GifDelay, d.GifDelay);
    EXPECT_FALSE(s.MusicOn); // "0": both off
}

// The test works in its own folder under the temp directory, which is cleared at the start and at
// the end.
TEST(Settings, FilesOnDisk) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quor-settings-test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path ini = dir / "Quor.ini";
    EXPECT_EQ(LoadSettings(ini), DefaultSettings()); // missing file
    // A blocked save must not create the file.
    EXPECT_EQ(SaveSettings(ini, Changed(), true), SaveResult::Blocked);
    EXPECT_FALSE(std::filesystem::exists(ini));
    EXPECT_EQ(SaveSettings(ini, Changed(), false), SaveResult::Saved);
    EXPECT_EQ(LoadSettings(ini), Changed());
    const std::string bytes = *ReadWholeFile(ini);
    // The file starts with its section header followed by CRLF.
    EXPECT_EQ(bytes.substr(0, 13), "<# General>\r\n");
    // A file of fewer than 35 lines gives the defaults.
    Lines shortFile = SettingsLines(Changed());
    // With 34 lines the whole file is refused and the defaults come back, not a partial parse.
    shortFile.resize(34);
    ASSERT_TRUE(WriteWholeFile(ini, JoinLines(shortFile)));
    EXPECT_EQ(LoadSettings(ini), DefaultSettings());
    // Saving into a folder that does not exist fails rather than creating the folder.
    EXPECT_EQ(SaveSettings(dir / "missing" / "Quor.ini", Changed(), false), SaveResult::Failed);
    std::filesystem::remove_all(dir);
}

TEST(ServiceCipher, StoredAddressesReadBack) {
    const std::string stored = EncipherAddress(kBuiltInRecordsAddress);
    // The stored form must not contain the plain address text, and strings that do not decipher
    // give no value.
    EXPECT_EQ(stored.find("127.0.0.1"), std::string::npos);
    EXPECT_EQ(DecipherAddress(stored), std::optional<std::string>(kBuiltInRecordsAddress));
    EXPECT_FALSE(DecipherAddress("ABC"));
    EXPECT_FALSE(DecipherAddress("zz"));
}

} // namespace
} // namespace quor
